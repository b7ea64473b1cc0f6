#!/usr/bin/env bash
# Fuzzes restoring saved state (libFuzzer, with AddressSanitizer + UndefinedBehaviorSanitizer) for the
# given number of seconds, 600 by default. Starts from the committed seeds in fuzz/corpus; inputs it
# finds go to build-asan/fuzz-corpus and any failing input to build-asan/fuzz-artifacts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
source "$root/scripts/sanitizer-env.sh"

build_dir="${ASAN_BUILD_DIR:-$root/build-asan}"
bash "$root/scripts/sanitizer-build.sh" address TamberlowStateFuzzer

mkdir -p "$build_dir/fuzz-corpus" "$build_dir/fuzz-artifacts"
log="$build_dir/fuzz.log"

status=0
"$build_dir/fuzz/TamberlowStateFuzzer" "$build_dir/fuzz-corpus" "$root/fuzz/corpus" \
  -dict="$root/fuzz/state.dict" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build_dir/fuzz-artifacts/" >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "fuzz: FAILED (exit $status); the failing input is in $build_dir/fuzz-artifacts, the log in $log"
  exit "$status"
fi

runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
corpus="$(ls "$build_dir/fuzz-corpus" | wc -l)"
echo "fuzz: ${runs} inputs in ${seconds} s (${rate} inputs/s), no failure; ${corpus} inputs in the working corpus"
