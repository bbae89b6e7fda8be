#!/usr/bin/env bash
# The soak: many demo runs in one process on a fresh data folder, checking that neither the
# resident memory nor the data folder grows without end.
#   scripts/soak.sh [--runs N] [--binary PATH] [--warmup RUN] [--tolerance PERCENT] [--data-cap BYTES]
# The resident memory after the last run must lie within PERCENT (default 5) of the figure
# after run RUN (default 100, the warm-up), and the data folder must stay under BYTES (default
# 5 MiB: while the game runs, the preference store's write-ahead log grows to about 4 MB before
# SQLite folds it back at 1,000 pages, and it goes on a clean exit). Prints each
# sampled line, the data folder's files at the end and a summary; exits 1 when a bound fails.
set -euo pipefail

runs=1000 binary=build/tumblestick warmup=100 tolerance=5 cap=$((5 * 1024 * 1024))
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --binary) binary=$2; shift 2 ;;
        --warmup) warmup=$2; shift 2 ;;
        --tolerance) tolerance=$2; shift 2 ;;
        --data-cap) cap=$2; shift 2 ;;
        *) echo "soak: unknown option '$1'" >&2; exit 2 ;;
    esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tumblestick-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"

start=$(date +%s%N)
status=0
"$binary" --demo --headless --runs "$runs" --seed 1 --data-dir "$work/data" \
    >"$work/tallies" 2>"$work/log" || status=$?
end=$(date +%s%N)

grep '^demo runs: ' "$work/log" || true
if [ "$status" -ne 0 ]; then
    echo "soak: the binary exited $status" >&2
    tail -n 20 "$work/log" >&2
    exit 1
fi

echo "data folder after $runs runs:"
(cd "$work/data" && find . -type f -printf '  %p %s bytes\n' | sort)

awk -v runs="$runs" -v warmup="$warmup" -v tolerance="$tolerance" -v cap="$cap" \
    -v seconds="$(((end - start) / 1000000))e-3" -v tallies="$(grep -c '"total":' "$work/tallies" || true)" '
    /^demo runs: run / {
        run = $4; rss = $8; data = $12
        sub(":", "", run)
        if (run + 0 == warmup + 0) { warmRss = rss; warmData = data }
        lastRun = run; lastRss = rss; lastData = data
    }
    END {
        fail = 0
        if (tallies + 0 != runs + 0) { printf "soak: %d tallies for %d runs\n", tallies, runs; fail = 1 }
        if (warmRss == "") { printf "soak: no sample at the warm-up run %d\n", warmup; exit 1 }
        growth = (lastRss - warmRss) * 100.0 / warmRss
        perRun = lastRun > warmup ? (lastData - warmData) / (lastRun - warmup) : 0
        printf "soak: %d runs in %.1f s (%.0f ms a run); resident %d KiB after run %d, %d KiB after run %d (%+.1f %%); data folder %d bytes, %+.0f bytes a run since run %d\n",
               runs, seconds, seconds * 1000 / runs, warmRss, warmup, lastRss, lastRun, growth, lastData, perRun, warmup
        if (growth > tolerance || growth < -tolerance) {
            printf "soak: resident memory moved %+.1f %% after the warm-up (bound %s %%)\n", growth, tolerance
            fail = 1
        }
        if (lastData + 0 > cap + 0) { printf "soak: the data folder holds %d bytes (bound %d)\n", lastData, cap; fail = 1 }
        exit fail
    }' "$work/log"
