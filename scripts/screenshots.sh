#!/usr/bin/env bash
# Pictures of every tab on a 1366x768 screen, in screenshots/. Needs xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DTURNOVA_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target turnova_screenshots
rm -rf screenshots
xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb build/tests/ui/turnova_screenshots screenshots
ls screenshots
