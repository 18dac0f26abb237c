#!/usr/bin/env bash
# Pictures of every tab on a 1366x768 screen. Needs xvfb.
#   scripts/screenshots.sh            into docs/billeder/, where the user guide
#                                     (docs/brugervejledning.md) shows them
#   scripts/screenshots.sh FOLDER     into FOLDER, e.g. screenshots/ to look at a change
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs/billeder}
cmake -S . -B build -DTURNOVA_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target turnova_screenshots
mkdir -p "$folder"
rm -f "$folder"/*.png
xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb build/tests/ui/turnova_screenshots "$folder"
ls "$folder"
