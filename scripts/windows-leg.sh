#!/usr/bin/env bash
# The Windows leg: the core, turnova-cli and their tests cross-built with
# MinGW-w64 into build-windows/ and run under Wine, in a Wine prefix of their
# own inside the build folder. The Qt window, the benchmarks, the fuzz targets
# and the browser test are not part of it.
#   scripts/windows-leg.sh            install what is missing, build, test
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows

dir=build-windows
jobs=$(nproc 2>/dev/null || echo 2)
start=$SECONDS
echo "== $dir: MinGW-w64 and Wine"
# No debug information and light optimisation: some sixty programs are linked
# statically, and the leg is about behaviour, not speed.
# A part that does not build with MinGW is switched off here, by its option.
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DTURNOVA_GUI=OFF -DTURNOVA_TESTS=ON -DTURNOVA_BENCH=OFF -DTURNOVA_FUZZ=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build "$dir" -j"$jobs"

export WINEPREFIX=$PWD/$dir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer dialogs
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== $dir: a new Wine prefix"
  wineboot -i >/dev/null 2>&1
  wineserver -w # the prefix is written out when its server ends
fi
# One wineserver for the whole run, instead of one started and stopped per
# test, and Wine's own services started now: started by the first test, they
# would keep its output open and ctest would wait for them to end.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300
echo "== $dir: $((SECONDS - start)) s"
