#!/usr/bin/env bash
# Configures and builds a sanitizer build with clang, the JUCE modules instrumented too, in a build
# directory of its own so the normal build stays untouched:
#   address  AddressSanitizer + UndefinedBehaviorSanitizer, with libFuzzer coverage for the fuzzer
#            (build-asan, or $ASAN_BUILD_DIR)
#   thread   ThreadSanitizer (build-tsan, or $TSAN_BUILD_DIR)
# Usage: sanitizer-build.sh address|thread [target...]   (no target: everything)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:?usage: sanitizer-build.sh address|thread [target...]}"
shift

case "$mode" in
  address)
    build_dir="${ASAN_BUILD_DIR:-$root/build-asan}"
    options=(-DTAMBERLOW_SANITIZE=address,undefined -DTAMBERLOW_FUZZ=ON) ;;
  thread)
    build_dir="${TSAN_BUILD_DIR:-$root/build-tsan}"
    options=(-DTAMBERLOW_SANITIZE=thread) ;;
  *)
    echo "unknown sanitizer build: $mode" >&2
    exit 2 ;;
esac

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${options[@]}" >/dev/null

targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
