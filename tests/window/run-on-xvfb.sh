#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (1600 x 1200, 24-bit). The server picks a free
# display number itself, so any number of these can run side by side.
set -uo pipefail

folder="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT

for _ in $(seq 200); do
  [ -s "$folder/display" ] && break
  sleep 0.05
done

if [ ! -s "$folder/display" ]; then
  echo "run-on-xvfb: Xvfb did not start:" >&2
  cat "$folder/log" >&2
  exit 1
fi

DISPLAY=":$(head -n 1 "$folder/display")" "$@"
