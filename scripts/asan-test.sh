#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leak checking included) into build-asan/ and runs the
# whole test suite there. Not part of CI: a second full build is too slow for it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flags="-fsanitize=address -fno-omit-frame-pointer"

BUILD_DIR="$root/build-asan" bash "$root/scripts/build.sh" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address"

cd "$root/build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ctest --output-on-failure --parallel "$(nproc)"
