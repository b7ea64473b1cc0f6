#!/usr/bin/env bash
# Runs tests under sanitizers; any report fails the run.
#   address  the whole test suite with AddressSanitizer + UndefinedBehaviorSanitizer (build-asan)
#   thread   the concurrency stress test with ThreadSanitizer (build-tsan)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:?usage: sanitize.sh address|thread}"
source "$root/scripts/sanitizer-env.sh"

# ThreadSanitizer's shadow memory needs the standard address layout; without address randomisation it
# also works on kernels with more mmap entropy than this clang release expects.
run=()
if [ "$mode" = thread ] && setarch "$(uname -m)" -R true 2>/dev/null; then
  run=(setarch "$(uname -m)" -R)
fi

case "$mode" in
  address)
    build_dir="${ASAN_BUILD_DIR:-$root/build-asan}"
    "${run[@]}" bash "$root/scripts/sanitizer-build.sh" address
    cd "$build_dir"
    "${run[@]}" ctest --output-on-failure --parallel "$(nproc)" ;;
  thread)
    build_dir="${TSAN_BUILD_DIR:-$root/build-tsan}"
    "${run[@]}" bash "$root/scripts/sanitizer-build.sh" thread TamberlowStressTests
    cd "$build_dir"
    "${run[@]}" ctest --output-on-failure -L concurrency ;;
  *)
    echo "unknown sanitizer: $mode" >&2
    exit 2 ;;
esac
