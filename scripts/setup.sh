#!/bin/sh
# Installs the Debian packages that the build, the tests and the benchmarks need,
# only the ones that are missing. Safe to run again and again.
#   scripts/setup.sh            what make play and make test need
#   scripts/setup.sh harness    also clang, for the fuzz targets and the sanitizer build
set -eu

PACKAGES="build-essential cmake pkg-config git
libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format
fonts-dejavu-core fonts-wqy-microhei"
if [ "${1:-}" = "harness" ]; then
    PACKAGES="$PACKAGES clang"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "setup: installing$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "setup: need root or sudo to install:$missing" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
