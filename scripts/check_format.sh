#!/bin/sh
# Checks that every C++ file in the repository follows .clang-format.
# Prints the files that differ and exits 1 if there are any.
# scripts/check_format.sh --fix rewrites them in place instead.
set -eu
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    # shellcheck disable=SC2086
    clang-format -i $files
    exit 0
fi
bad=""
for f in $files; do
    if ! clang-format "$f" | cmp -s - "$f"; then
        bad="$bad $f"
    fi
done
if [ -n "$bad" ]; then
    echo "format: these files differ from .clang-format (scripts/check_format.sh --fix):"
    for f in $bad; do echo "  $f"; done
    exit 1
fi
echo "format: all C++ files follow .clang-format"
