#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest, then the Windows stage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"

cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"

# The Windows x64 cross build, its module checks and its run under Wine against this build
# (scripts/windows.sh). SKIP_WINDOWS=1 leaves this stage out.
if [ "${SKIP_WINDOWS:-0}" != 1 ]; then
  BUILD_DIR="$root/build" bash "$root/scripts/windows.sh"
fi
