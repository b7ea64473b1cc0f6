#!/usr/bin/env bash
# Builds everything, checks that every C++ file is as clang-format makes it (.clang-format) and runs
# the whole test suite through ctest, then the reliability stages: the Windows x64 cross build with
# its checks under Wine, the suite again under AddressSanitizer + UndefinedBehaviorSanitizer, a minute
# of fuzzing the saved-state restore, and the concurrency stress test under ThreadSanitizer. Each
# stage has its own build directory. TAMBERLOW_QUICK=1 runs the normal suite only; SKIP_WINDOWS=1
# leaves the Windows stage out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

stage_start=$SECONDS
stage_done() { echo "== stage $1: $((SECONDS - stage_start)) s"; stage_start=$SECONDS; }

bash "$root/scripts/build.sh"
bash "$root/scripts/check-format.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure --parallel "$(nproc)")
stage_done "build, format check and tests"

if [ "${TAMBERLOW_QUICK:-0}" = 1 ]; then
  exit 0
fi

# The Windows x64 cross build, its module checks and its run under Wine against this build
# (scripts/windows.sh).
if [ "${SKIP_WINDOWS:-0}" != 1 ]; then
  BUILD_DIR="${BUILD_DIR:-$root/build}" bash "$root/scripts/windows.sh"
  stage_done "Windows x64 cross build and Wine checks"
fi

bash "$root/scripts/sanitize.sh" address
stage_done "AddressSanitizer + UndefinedBehaviorSanitizer build and tests"

bash "$root/scripts/fuzz.sh" "${TAMBERLOW_FUZZ_SECONDS:-60}"
stage_done "saved-state fuzzing"

bash "$root/scripts/sanitize.sh" thread
stage_done "ThreadSanitizer build and stress test"
