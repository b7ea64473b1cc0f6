#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (1600 x 1200, 24-bit), on a display number picked at
# random from 100 up. Display :0 stays clear: JUCE falls back to it when DISPLAY is unset, so a server
# there would be found (and then lose its connection) by tests meant to run without one.
set -uo pipefail

folder="$(mktemp -d)"
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT

for _ in $(seq 50); do
  number=$((100 + RANDOM % 900))
  : >"$folder/display"
  # The server writes its display number once it is ready; it exits if the number is taken.
  Xvfb ":$number" -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
  server=$!

  while kill -0 "$server" 2>/dev/null && [ ! -s "$folder/display" ]; do
    sleep 0.05
  done

  if [ -s "$folder/display" ]; then
    DISPLAY=":$number" "$@"
    exit $?
  fi

  wait "$server" 2>/dev/null
  server=
done

echo "run-on-xvfb: Xvfb did not start:" >&2
cat "$folder/log" >&2
exit 1
