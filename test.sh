#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#   1. the whole program with its Qt tests            (build/)
#   2. the core and the CLI without Qt, and the benchmarks (build-nogui/)
#   3. everything again under AddressSanitizer and
#      UndefinedBehaviorSanitizer                      (build-sanitize/)
# and checks that the sources are formatted with .clang-format.
# A second run reuses the build folders.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

leg() {
  local dir=$1
  shift
  echo "== $dir: $*"
  cmake -S . -B "$dir" -DTURNOVA_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

if command -v clang-format >/dev/null; then
  echo "== formatting"
  git ls-files '*.cpp' '*.h' 2>/dev/null | xargs -r clang-format --dry-run --Werror
fi

leg build
leg build-nogui -DTURNOVA_GUI=OFF -DTURNOVA_BENCH=ON
leg build-sanitize -DTURNOVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "Alle tests bestået."
