#!/usr/bin/env bash
# Installs what is missing, builds and starts Turnova. Arguments go to the
# program (for example a TRM file to open). Without a display a headless
# demo reads the example files with turnova-cli instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

# A build folder that ./test.sh made (with the tests) is reused as it is.
if [[ -f build/CMakeCache.txt ]]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -DTURNOVA_TESTS=OFF >/dev/null
fi
echo "Bygger Turnova ..."
if ! cmake --build build -j"$(nproc 2>/dev/null || echo 2)" >build/build.log 2>&1; then
  cat build/build.log
  exit 1
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Ingen skærm fundet; viser i stedet en demo uden vindue med turnova-cli på eksempelfilerne."
  type=0
  for file in par-utf8-bom.txt enkeltmand.txt 2klubber-utf8.txt hold.txt 4mandsmix.txt; do
    echo
    echo "--- examples/$file (stævnetype $type) ---"
    build/src/cli/turnova-cli read-names "examples/$file" --type "$type" | cut -f1-7 | head -n 8
    type=$((type + 1))
  done
  exit 0
fi
exec build/src/app/turnova "$@"
