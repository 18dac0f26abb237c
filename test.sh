#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#   1. the whole program with its Qt tests            (build/)
#   2. the core and the CLI without Qt, and the benchmarks (build-nogui/)
#   3. everything again under AddressSanitizer and
#      UndefinedBehaviorSanitizer                      (build-sanitize/)
#   1b. the Debian package from build/, checked and started (scripts/package-test.sh)
#   4. when clang is there, each fuzz target for a short while, from its
#      corpus, with nothing to be found                (build-fuzz/)
#   5. the core, the CLI and their tests cross-built for Windows and run
#      under Wine                                      (build-windows/)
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

# The Debian package made from build/, unpacked and started as a user gets it.
echo "== package"
scripts/package-test.sh build

leg build-nogui -DTURNOVA_GUI=OFF -DTURNOVA_BENCH=ON
leg build-sanitize -DTURNOVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

# Seconds each fuzz target runs; FUZZ_SECONDS=0 leaves the leg out.
fuzz_seconds=${FUZZ_SECONDS:-75}
if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null && command -v clang >/dev/null; then
  echo "== build-fuzz: each target for ${fuzz_seconds}s"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTURNOVA_FUZZ=ON -DTURNOVA_GUI=OFF -DTURNOVA_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz -j"$jobs" --target fuzz_trm_reader fuzz_names_file fuzz_live_request
  # A fixed seed and a bounded number of runs make the leg repeatable: the
  # same inputs on every machine, cut short only by the time limit on a slow one.
  for target in trm:fuzz_trm_reader:15000 names:fuzz_names_file:1000000 live:fuzz_live_request:200000; do
    IFS=: read -r corpus name runs <<<"$target"
    program=build-fuzz/fuzz/$name
    # New inputs go to a scratch folder; the corpus in the sources stays as it is.
    found=$(mktemp -d)
    (cd build-fuzz && "../$program" -seed="${FUZZ_SEED:-1}" -runs="$runs" -max_total_time="$fuzz_seconds" \
      -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 "$found" "../fuzz/corpus/$corpus" 2>&1 | tail -n 12) ||
      { rm -rf "$found"; echo "The fuzz target $name found a fault; the input is in build-fuzz/."; exit 1; }
    rm -rf "$found"
  done
fi
# The Windows leg: MinGW-w64 and Wine. It runs when TURNOVA_WINDOWS=1 or the
# cross compiler is there (installed above); TURNOVA_WINDOWS=0 leaves it out.
if [ "${TURNOVA_WINDOWS:-}" = 1 ] ||
  { [ "${TURNOVA_WINDOWS:-}" != 0 ] && command -v x86_64-w64-mingw32-g++-posix >/dev/null; }; then
  scripts/windows-leg.sh
fi
echo "Alle tests bestået."
