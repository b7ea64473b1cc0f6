#!/usr/bin/env bash
# Installs every Debian package that building and testing Tamberlow needs.
# WINDOWS_DEPS=1: the packages of the Windows cross build instead.
# Idempotent: does nothing (not even `apt-get update`) when all packages are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  juce-modules-source
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev libxinerama-dev
  libxrandr-dev libxcursor-dev libgl-dev libpng-dev libjpeg-dev zlib1g-dev
  fonts-dejavu-core
  xvfb xauth x11-utils libxtst-dev
  clang libclang-rt-14-dev clang-format
  python3
)

# The Windows cross build (scripts/windows.sh): compiler, zlib, Wine, resource tools, apt-get source.
if [ "${WINDOWS_DEPS:-0}" = 1 ]; then
  packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
    wine64 icoutils dpkg-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
