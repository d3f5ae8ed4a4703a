# make run  — install what is missing, build, start the program
# make test — install what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/potoran

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
