#!/usr/bin/env bash
# Cross-builds Tamberlow.vst3 for 64-bit Windows with Debian's mingw-w64 into build-windows/ (or
# $WINDOWS_BUILD_DIR), then checks it:
#   bash scripts/windows.sh          build, check the module, run it under Wine against the Linux build
#   bash scripts/windows.sh build    only build (module and Windows host)
# The Wine checks compare with the Linux build in build/ (or $BUILD_DIR), built first if missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${WINDOWS_BUILD_DIR:-$root/build-windows}"
linux_build="${BUILD_DIR:-$root/build}"
what="${1:-all}"
jobs="$(nproc)"
python=/usr/bin/python3

bash "$root/scripts/install-deps.sh"
WINDOWS_DEPS=1 bash "$root/scripts/install-deps.sh"

deps="$out/deps"
prefix="$deps/prefix"
toolchain="$root/cmake/mingw-w64.cmake"

# libpng and libjpeg-turbo have no mingw-w64 packages in Debian: build static ones from Debian's own
# source packages, fetched from the archive the machine's apt is set to use (its deb entries turned
# into deb-src ones). The deb-src list and its index stay in the build folder.
build_image_libraries() {
  [ -f "$prefix/lib/libpng.a" ] && [ -f "$prefix/lib/libjpeg.a" ] && return 0
  rm -rf "$deps"
  mkdir -p "$deps/lists/partial" "$deps/src" "$prefix/include" "$prefix/lib"
  "$python" "$root/scripts/deb-src-list.py" "$deps" >/dev/null
  local apt=(-o "Dir::Etc::SourceList=$deps/sources.list" -o "Dir::Etc::SourceParts=$deps/sources.list.d"
             -o "Dir::State::Lists=$deps/lists" -o Debug::NoLocking=1)
  apt-get "${apt[@]}" update -qq
  (cd "$deps/src" && apt-get "${apt[@]}" source -qq libpng1.6 libjpeg-turbo >"$deps/source.log" 2>&1) \
    || { echo "windows.sh: apt-get source failed, see $deps/source.log" >&2; exit 1; }

  local png_src jpeg_src
  png_src="$(echo "$deps"/src/libpng1.6-*/)"
  jpeg_src="$(echo "$deps"/src/libjpeg-turbo-*/)"

  cmake -S "$jpeg_src" -B "$deps/jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >"$deps/jpeg.log"
  cmake --build "$deps/jpeg" --target jpeg-static --parallel "$jobs" >>"$deps/jpeg.log"
  cmake -S "$png_src" -B "$deps/png" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF >"$deps/png.log"
  cmake --build "$deps/png" --target png_static --parallel "$jobs" >>"$deps/png.log"

  cp "$deps/jpeg/libjpeg.a" "$prefix/lib/libjpeg.a"
  cp "$deps/jpeg/jconfig.h" "$jpeg_src"/{jpeglib.h,jmorecfg.h,jerror.h,jpegint.h} "$prefix/include/"
  # JUCE includes jpeglib.h inside a namespace of its own, after windows.h has declared `boolean`
  # globally: the namespace needs its own declaration too.
  sed -i 's|^#ifndef __RPCNDR_H__ .*|#if !defined(__RPCNDR_H__) \|\| defined(__cplusplus)|' "$prefix/include/jconfig.h"
  grep -q 'defined(__cplusplus)' "$prefix/include/jconfig.h"
  cp "$deps/png/libpng16.a" "$prefix/lib/libpng.a"
  cp "$png_src"/{png.h,pngconf.h} "$deps/png/pnglibconf.h" "$prefix/include/"
}

build_windows() {
  build_image_libraries
  # JUCE's VST3 post-build step calls Windows' attrib; cmake/build-tools has a stand-in.
  PATH="$root/cmake/build-tools:$PATH" cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTAMBERLOW_WINDOWS_DEPS="$prefix" \
    -DTAMBERLOW_BUILD_TESTS=OFF -DTAMBERLOW_BUILD_BENCH=OFF >/dev/null
  PATH="$root/cmake/build-tools:$PATH" cmake --build "$out" --parallel "$jobs"
}

build_windows
[ "$what" = build ] && exit 0

module="$out/Tamberlow_artefacts/Release/VST3/Tamberlow.vst3/Contents/x86_64-win/Tamberlow.vst3"
host="$out/tamberlow-host.exe"
failed=0

check() { # what, expected, got
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"; diff <(echo "$2") <(echo "$3") || true
    failed=1
  fi
}

# The module: exactly the three VST3 entry points, only Windows' own DLLs, the version resource, icons.
echo "== Windows module: $module"
exports="$(x86_64-w64-mingw32-objdump -p "$module" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' \
  | awk '/^[ \t]+\[ *[0-9]+\]/ {print $NF}' | sort)"
check "exports" "$(printf '%s\n' ExitDll GetPluginFactory InitDll)" "$exports"

system_dlls="advapi32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32 version
  wininet winmm ws2_32 wsock32"
for binary in "$module" "$host"; do
  imports="$(x86_64-w64-mingw32-objdump -p "$binary" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)"
  foreign="$(for dll in $imports; do grep -qw "${dll%.dll}" <<<"$system_dlls" || echo "$dll"; done)"
  check "$(basename "$binary") imports only Windows system DLLs ($(echo $imports))" "" "$foreign"
done

check "version resource and icon groups" "FixedFileVersion 1.0.0.0
FixedProductVersion 0.0.0.0
StringTable 040904E4
CompanyName Quorvane
FileDescription Tamberlow
FileVersion 1.0.0
ProductName Tamberlow
ProductVersion 1.0.0
Translation 0409/1252
IconGroup IDI_ICON1 16 32 48 256
IconGroup IDI_ICON2 16 32 48 256" "$("$python" "$root/scripts/windows-resources.py" "$module")"

# The Windows host under Wine against the Linux host, on the same inputs.
echo "== Under Wine: the Windows host and module against the Linux build in $linux_build"
[ -x "$linux_build/tamberlow-host" ] || BUILD_DIR="$linux_build" bash "$root/scripts/build.sh"
linux_host="$linux_build/tamberlow-host"

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX="$out/wine-prefix" WINEDEBUG=-all
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1

work="$out/wine-check"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# Paths relative to the working folder serve both hosts; Wine sees the Linux tree as drive Z:.
windows_module="$(realpath --relative-to="$work" "$module")"

on_windows() { "$wine" "$(realpath --relative-to="$work" "$host")" "$@" --plugin "$windows_module" | tr -d '\r'; }
on_linux() { "$linux_host" "$@"; }

# Identity and the seven parameters, as each host sees them.
linux_report="$(on_linux describe)"
windows_report="$(on_windows describe)"
check "identity and parameters equal" "$linux_report" "$windows_report"
check "seven parameters on Windows" "parameters 7" "$(grep '^parameters' <<<"$windows_report")"
check "identity on Windows" 'name "Tamberlow"
manufacturer "Quorvane"
version 1.0.0' "$(grep -E '^(name|manufacturer|version) ' <<<"$windows_report")"

# Rendered audio, 32-bit float in and out: the same bits from both builds, and not just the input.
"$python" "$root/scripts/float-wav.py" stereo.wav 2 6
"$python" "$root/scripts/float-wav.py" mono.wav 1 3 44100
render_case() { # name, input, options...
  local name="$1" input="$2"
  shift 2
  on_linux render --in "$input" --out "linux-$name.wav" "$@" >/dev/null
  on_windows render --in "$input" --out "windows-$name.wav" "$@" >/dev/null
  check "render $name: bit-exact" "" "$(cmp "linux-$name.wav" "windows-$name.wav" 2>&1)"
  check "render $name: the plug-in changed the audio" "differ" "$(cmp -s "$input" "windows-$name.wav" || echo differ)"
}
render_case stereo stereo.wav --bpm 128 --rate 1/8 --depth 0.9 --attack 5 --release 60 --shape 0.3
render_case mono mono.wav --bpm 93

# A state saved by one build restored by the other, both ways: the parameters come back equal.
linux_saved="$(on_linux describe --rate 1/16 --depth 0.35 --attack 7.5 --release 20 --shape 0.6 --save-state linux.state)"
windows_saved="$(on_windows describe --rate 1/2 --depth 0.6 --attack 1 --release 80 --shape -0.9 --save-state windows.state)"
parameters() { grep '^parameter '; }
check "Linux state restored on Windows" "$(parameters <<<"$linux_saved")" \
  "$(on_windows describe --load-state linux.state | parameters)"
check "Windows state restored on Linux" "$(parameters <<<"$windows_saved")" \
  "$(on_linux describe --load-state windows.state | parameters)"

# The editor, in each host's window on a virtual X server of its own: opened twice in one process, the
# size it opens at and the sizes a table of resize requests settles at, and the fills of each first
# paint as the Linux host reads them off the X screen. JUCE 7 on Windows repaints on the display's
# vertical blank, which Wine on a virtual X server never delivers: only first paints reach the screen
# there, so they are all that is read.
# Wine's server from the checks above, started without a display, ends before the editor opens.
"$wineserver" -w
read_sizes=(bash "$root/scripts/read-editor-sizes.sh" "$linux_host")
editor_home="$(mktemp -d)" # the Linux plug-in keeps its theme setting under HOME: none stored
linux_editor="$(HOME="$editor_home" "$root/scripts/run-on-xvfb.sh" "${read_sizes[@]}" "$linux_host" editor-sizes)"
rm -rf "$editor_home"
# Wine's own processes (its desktop among them) end before their X server does.
windows_editor="$("$root/scripts/run-on-xvfb.sh" bash -c '"$@" && "$0" -w' "$wineserver" "${read_sizes[@]}" \
  "$wine" "$(realpath --relative-to="$work" "$host")" editor-sizes --plugin "$windows_module")"
opening() { sed -n "/^opening $1:/,/^  closed/p" | sed "s/^opening $1:/opening:/"; }
check "editor sizes and first paints equal" "$linux_editor" "$windows_editor"
check "editor on Windows: opens at 629 x 435 in the dark palette, the message strip empty" "opening 1: 629 x 435
  window background #323e44
  curve view panel #202036
  controls panel #202036
  message strip #202036
  depth knob body #3a3a5c
  message strip text none" "$(head -n 7 <<<"$windows_editor")"
check "editor on Windows: the second opening as the first" "$(opening 1 <<<"$windows_editor")" \
  "$(opening 2 <<<"$windows_editor")"

exit "$failed"
