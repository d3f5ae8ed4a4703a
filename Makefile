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

# make bench — build the benchmarks optimised, in their own build folder, and run them
BENCH_BUILD ?= build-bench
.PHONY: bench
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOTORAN_BUILD_BENCH=ON -DPOTORAN_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target run_benchmarks

# make package — build the Debian package build/potoran_<version>_<arch>.deb
# (install it with: sudo apt install ./build/potoran_*.deb)
.PHONY: package
package: build
	@cmake --build $(BUILD) --target package
