#!/usr/bin/env bash
# Builds everything and runs the benchmarks, ending with the ratio table: every figure is set against
# baselines measured in the same run, repetitions interleaved at random, medians shown.
# Extra arguments go to Google Benchmark, e.g. --benchmark_filter=Engine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"

"${BUILD_DIR:-$root/build}/bench/TamberlowBench" \
  --benchmark_repetitions=10 \
  --benchmark_min_time=0.1 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true \
  "$@"
