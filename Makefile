# The two commands of the README, plus the benchmarks.
#   make play    build and run the game
#   make test    build and run the whole test suite
#   make bench   build and run the benchmarks
#   make crash-test  kill a saving game 1,000 times and check its saves (CRASH_ARGS to change)
#   make fuzz    build the fuzz targets with clang (build-fuzz/) and run each FUZZ_SECONDS (60)
#   make format  apply .clang-format; make format-check reports what differs
#   make soak    1,000 demo runs in one process: memory and the data folder must stay flat
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

.PHONY: play test bench build setup clean format format-check crash-test fuzz

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	./$(BUILD_DIR)/tumblestick $(PLAY_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/tumblestick_bench $(BENCH_ARGS)

CRASH_ARGS ?= --kills 1000
crash-test: build
	./$(BUILD_DIR)/tumblestick_crashtest $(CRASH_ARGS)

fuzz:
	@scripts/setup.sh harness
	FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_TARGETS)

format: setup
	@scripts/check_format.sh --fix

format-check: setup
	@scripts/check_format.sh

clean:
	rm -rf $(BUILD_DIR)

# The soak: 1,000 demo runs in one process (a short one runs in make test).
.PHONY: soak
soak: build
	scripts/soak.sh --runs 1000 --binary $(BUILD_DIR)/tumblestick
