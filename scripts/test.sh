#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest, then the reliability stages: the
# suite again under AddressSanitizer + UndefinedBehaviorSanitizer, a minute of fuzzing the saved-state
# restore, and the concurrency stress test under ThreadSanitizer. Each stage has its own build
# directory. TAMBERLOW_QUICK=1 runs the normal suite only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

stage_start=$SECONDS
stage_done() { echo "== stage $1: $((SECONDS - stage_start)) s"; stage_start=$SECONDS; }

bash "$root/scripts/build.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure --parallel "$(nproc)")
stage_done "build and tests"

if [ "${TAMBERLOW_QUICK:-0}" = 1 ]; then
  exit 0
fi

bash "$root/scripts/sanitize.sh" address
stage_done "AddressSanitizer + UndefinedBehaviorSanitizer build and tests"

bash "$root/scripts/fuzz.sh" "${TAMBERLOW_FUZZ_SECONDS:-60}"
stage_done "saved-state fuzzing"

echo "== stage ThreadSanitizer build and stress test"
bash "$root/scripts/sanitize.sh" thread
