#!/usr/bin/env bash
# Runs a host's editor-sizes command and answers each first paint of the editor with what the Linux
# host reads off the X screen there; prints the command's report.
#   read-editor-sizes.sh LINUX_HOST COMMAND...
# COMMAND... is the whole editor-sizes command of any host (the Linux one, or the Windows one under
# Wine); --hand-off is added, with a folder made in the working folder (a relative path serves both
# hosts). Needs DISPLAY: both hosts must show on the same X server.
set -euo pipefail
reader="$1"
shift

folder="$(mktemp -d -p . hand-off.XXXXXX)"
host=
trap '[ -n "$host" ] && kill "$host" 2>/dev/null; rm -rf "$folder"' EXIT

"$@" --hand-off "$folder" >"$folder/report" &
host=$!

# The host writes view-N.area after the Nth first paint and waits for view-N.colours.
for opening in 1 2; do
  area="$folder/view-$opening.area"
  while [ ! -f "$area" ] && kill -0 "$host" 2>/dev/null; do
    sleep 0.1
  done
  [ -f "$area" ] || break
  "$reader" view-colours --area "$(cat "$area")" >"$folder/colours"
  mv "$folder/colours" "$folder/view-$opening.colours"
done

status=0
wait "$host" || status=$?
host=
tr -d '\r' <"$folder/report"
exit "$status"
