#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for
# FUZZ_SECONDS (default 60), starting from its seed corpus fuzz/corpus/<target>/ (and the
# dictionary fuzz/<target>.dict where there is one).
# What a run learns stays in build-fuzz/corpus/<target>/; an input that breaks the game is
# written to build-fuzz/crashes/<target>/ and the script fails, naming it. Each one found
# belongs, once fixed, in tests/fuzz_regressions/<target>/, which `make test` replays.
#   FUZZ_SECONDS=300 scripts/fuzz.sh            every target, five minutes each
#   scripts/fuzz.sh stored_text script          only those targets
set -eu

SECONDS_EACH=${FUZZ_SECONDS:-60}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-4}
# Every target by default: each has its corpus folder (the regression test makes sure of it).
TARGETS=${*:-$(ls fuzz/corpus)}

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTS_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzz_targets

failed=""
for t in $TARGETS; do
    mkdir -p "$BUILD/corpus/$t" "$BUILD/crashes/$t"
    echo "fuzz: $t for ${SECONDS_EACH}s"
    kept=""
    [ -d "tests/fuzz_regressions/$t" ] && kept="tests/fuzz_regressions/$t"
    dict=""
    [ -f "fuzz/$t.dict" ] && dict="-dict=fuzz/$t.dict"
    # shellcheck disable=SC2086
    if ! "$BUILD/fuzz_$t" $dict -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$BUILD/crashes/$t/" \
        "$BUILD/corpus/$t" "fuzz/corpus/$t" $kept 2>"$BUILD/fuzz_$t.log"; then
        failed="$failed $t"
        grep -E "ERROR|fault:|SUMMARY|Test unit written" "$BUILD/fuzz_$t.log" || true
    fi
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$BUILD/fuzz_$t.log" || true
done

if [ -n "$failed" ]; then
    echo "fuzz: faults found in:$failed (inputs in $BUILD/crashes/, logs in $BUILD/fuzz_*.log)" >&2
    exit 1
fi
echo "fuzz: no faults in ${SECONDS_EACH}s per target"
