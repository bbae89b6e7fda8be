#!/bin/sh
# Writes the game's synthesised sounds as WAV files for listening: scripts/dump_sounds.sh DIR [NAME ...]
# (every clip, or only the named ones, as DIR/NAME.wav). Builds the tool into build/ first.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: scripts/dump_sounds.sh DIR [NAME ...]" >&2
    exit 2
fi
dir=$1
shift
case $dir in /*) ;; *) dir="$(pwd)/$dir" ;; esac
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-4}" --target tumblestick_wavdump >/dev/null
exec "./$BUILD_DIR/tumblestick_wavdump" "$dir" "$@"
