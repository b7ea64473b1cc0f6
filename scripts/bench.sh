#!/usr/bin/env bash
# Builds everything and runs the benchmarks, ending with the ratio table: every figure is set against
# baselines measured in the same run, repetitions interleaved at random, medians shown.
# Extra arguments go to Google Benchmark, e.g. --benchmark_filter=Engine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"

# Painting into an image needs no display, but JUCE connects to one whenever it can (the default
# DISPLAY is :0). On a shared machine that may be another job's X server, which can vanish mid-run
# and end the process: give the run its own server when xvfb-run is there.
run=()
if command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a -s "-screen 0 1600x1200x24")
fi

"${run[@]}" "${BUILD_DIR:-$root/build}/bench/TamberlowBench" \
  --benchmark_repetitions=10 \
  --benchmark_min_time=0.1 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true \
  "$@"
