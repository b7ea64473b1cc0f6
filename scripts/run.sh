#!/usr/bin/env bash
# The main job: builds the plug-in, installs Tamberlow.vst3 into ~/.vst3, renders a short demo through
# the installed copy with the headless host (build/demo/ducked.wav), and takes screenshots of its
# editor open in a host window while audio plays (build/demo/editor-*.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"

build_dir="${BUILD_DIR:-$root/build}"
bundle="$build_dir/Tamberlow_artefacts/Release/VST3/Tamberlow.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Tamberlow.vst3"
cp -r "$bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Tamberlow.vst3"

# Eight seconds of a generated chord, ducked on every eighth note at 128 bpm.
mkdir -p "$build_dir/demo"
"$build_dir/tamberlow-host" render --plugin "$HOME/.vst3/Tamberlow.vst3" \
    --bpm 128 --rate 1/8 --depth 0.9 --seconds 8 --out "$build_dir/demo/ducked.wav"

# The editor in both themes, at its first and its largest size; on a virtual X server when there is no
# display.
shots=("$build_dir/tamberlow-host" screenshot --plugin "$HOME/.vst3/Tamberlow.vst3" --bpm 128 --out-dir "$build_dir/demo")
if [ -n "${DISPLAY:-}" ]; then
  "${shots[@]}"
else
  xvfb-run -a -s "-screen 0 1600x1200x24" "${shots[@]}"
fi
