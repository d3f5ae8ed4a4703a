# make run  — install what is missing, build, start the program
# make test — install what is missing, build, run every test (then once more
#             with AddressSanitizer and UndefinedBehaviorSanitizer)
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

# Every test runs once, in both passes: a failure fails the run, so a green run
# means that every test passed the first time. A whole-program test that loses a
# step now and then is a fault of that test, to be mended where it happens.
CTEST_FLAGS = --output-on-failure -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) $(CTEST_FLAGS)
	@$(MAKE) --no-print-directory test-sanitize

# make test-sanitize — the whole suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in its own folder (make test ends with it). The
# whole-program tests under Xvfb run too: the real program's paths are the ones
# the window tests cannot reach, and they add only about a minute.
SAN_BUILD ?= build-asan
# ASAN_OPTIONS: leak checking stays on; the one-time allocations that system
#   libraries keep until exit are listed in tests/quality/lsan.supp. Static
#   initialisation order and stack use after return are checked as well.
# UBSAN_OPTIONS: print the stack of the first fault; the build already stops at
#   it (-fno-sanitize-recover=undefined), so a fault fails its test.
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/quality/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
.PHONY: test-sanitize
test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOTORAN_SANITIZE=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(SAN_BUILD) $(CTEST_FLAGS)

# make bench — build the benchmarks optimised, in their own build folder, and run them
BENCH_BUILD ?= build-bench
.PHONY: bench
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOTORAN_BUILD_BENCH=ON -DPOTORAN_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target run_benchmarks

# make fuzz — each fuzz target for a bounded time (FUZZ_SECONDS each) from the
# seed corpus in tests/data/fuzz, FUZZ_JOBS targets at a time; a finding fails
# and leaves its input in build-fuzz/findings.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
.PHONY: fuzz
fuzz: deps
	@tools/run-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# make package — build the Debian package build/potoran_<version>_<arch>.deb
# (install it with: sudo apt install ./build/potoran_*.deb)
.PHONY: package
package: build
	@cmake --build $(BUILD) --target package
