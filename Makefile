# The two commands of the README, plus the benchmarks.
#   make play    build and run the game
#   make test    build and run the whole test suite
#   make bench   build and run the benchmarks
#   make format  apply .clang-format; make format-check reports what differs
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

.PHONY: play test bench build setup clean format format-check sanitize monkey-sanitize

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

format: setup
	@scripts/check_format.sh --fix

format-check: setup
	@scripts/check_format.sh

clean:
	rm -rf $(BUILD_DIR)

# The game and its tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-sanitize/; any report stops the program with a failing exit code.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

sanitize: setup
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) $(if $(SANITIZE_TARGET),--target $(SANITIZE_TARGET))

# Random input on the sanitizer build: MONKEY_EVENTS events for each seed of MONKEY_SEEDS, run
# MONKEY_JOBS at a time, each on saved data of its own; any crash or report fails the target.
MONKEY_EVENTS ?= 50000
MONKEY_SEEDS ?= 1 2 3 4 5 6 7 8 9 10
MONKEY_JOBS ?= 4

monkey-sanitize:
	@$(MAKE) --no-print-directory sanitize SANITIZE_TARGET=tumblestick
	@mkdir -p $(SANITIZE_DIR)/monkey
	@printf '%s\n' $(MONKEY_SEEDS) | xargs -P $(MONKEY_JOBS) -I{} sh -c \
	  'rm -rf $(SANITIZE_DIR)/monkey/data-{} && $(SANITIZE_DIR)/tumblestick --monkey $(MONKEY_EVENTS) --seed {} --data-dir $(SANITIZE_DIR)/monkey/data-{} \
	    > $(SANITIZE_DIR)/monkey/seed-{}.json 2> $(SANITIZE_DIR)/monkey/seed-{}.log \
	    || { echo "monkey: seed {} failed, see $(SANITIZE_DIR)/monkey/seed-{}.log"; exit 255; }'
	@cat $(SANITIZE_DIR)/monkey/seed-*.json
