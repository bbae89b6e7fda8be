# The two commands of the README, plus the benchmarks.
#   make play    build and run the game
#   make test    build and run the whole test suite
#   make bench   build and run the benchmarks
#   make crash-test  kill a saving game 1,000 times and check its saves (CRASH_ARGS to change)
#   make fuzz    build the fuzz targets with clang (build-fuzz/) and run each FUZZ_SECONDS (60)
#   make format  apply .clang-format; make format-check reports what differs
#   make soak    1,000 demo runs in one process: memory and the data folder must stay flat
#   make screens every screen in every language, as pictures under build/screens/
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

.PHONY: play test bench build setup clean format format-check crash-test fuzz sanitize monkey-sanitize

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

# The game and its tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-sanitize/; any report stops the program with a failing exit code.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

sanitize:
	@scripts/setup.sh harness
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

# Every screen in every language at 1280x720: build/screens/LANG/*.png, one scripted session per
# language, each failing on a text that runs past its box (its log is build/screens/LANG/session.log).
SCREEN_LANGS ?= en de es it ru zh
SCREENS_DIR = $(abspath $(BUILD_DIR))/screens
.PHONY: screens
screens: build
	@printf '%s\n' $(SCREEN_LANGS) | xargs -P 4 -I{} sh -c \
	  'rm -rf $(SCREENS_DIR)/{} && mkdir -p $(SCREENS_DIR)/{} && cd $(SCREENS_DIR)/{} && \
	   $(abspath $(BUILD_DIR))/tumblestick --headless --seed 1 --lang {} --data-dir data \
	     --script $(CURDIR)/tests/e2e/screens/every_screen.script > session.log 2>&1 \
	   || { echo "screens: {} failed, see $(SCREENS_DIR)/{}/session.log"; exit 1; }'
	@echo "screens: the pictures are in $(SCREENS_DIR)/LANG/"
