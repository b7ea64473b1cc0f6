#!/usr/bin/env bash
# The main job: builds the plug-in and installs Tamberlow.vst3 into ~/.vst3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"

bundle="$root/build/Tamberlow_artefacts/Release/VST3/Tamberlow.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Tamberlow.vst3"
cp -r "$bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Tamberlow.vst3"
