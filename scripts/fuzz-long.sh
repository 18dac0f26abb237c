#!/usr/bin/env bash
# Runs one fuzz target for a given amount of CPU time (not wall time, so a
# busy machine does not shorten the run), outside the test suite:
#   scripts/fuzz-long.sh trm|names|live [cpu-seconds, default 3600]
# New inputs are merged into fuzz/corpus/<target>/ afterwards (only those that
# add coverage); a crash leaves its input in build-fuzz/ and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?trm, names or live}
cpu_limit=${2:-3600}
case $target in
  trm) name=fuzz_trm_reader ;;
  names) name=fuzz_names_file ;;
  live) name=fuzz_live_request ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTURNOVA_FUZZ=ON -DTURNOVA_GUI=OFF -DTURNOVA_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target "$name" >/dev/null
work=build-fuzz/long-$target
mkdir -p "$work/found"
log=$work/fuzz.log
(cd build-fuzz && exec nice -n 19 "fuzz/$name" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  "long-$target/found" "../fuzz/corpus/$target") >"$log" 2>&1 &
pid=$!
ticks=$(getconf CLK_TCK)
while kill -0 "$pid" 2>/dev/null; do
  sleep 10
  [ -r "/proc/$pid/stat" ] || break
  used=$(awk -v t="$ticks" '{ print int(($14 + $15) / t) }' "/proc/$pid/stat")
  if [ "$used" -ge "$cpu_limit" ]; then
    kill -INT "$pid"
    break
  fi
done
status=0
wait "$pid" || status=$?
grep -E '^#[0-9]+' "$log" | tail -n 1
grep -E 'stat::|Done [0-9]+ runs' "$log" || true
if grep -qE 'ERROR: libFuzzer|SUMMARY: .*Sanitizer|deadly signal' "$log"; then
  echo "The target $name found a fault; see $log"
  exit 1
fi
build-fuzz/fuzz/$name -merge=1 "fuzz/corpus/$target" "$work/found" >"$work/merge.log" 2>&1
echo "corpus: $(ls "fuzz/corpus/$target" | wc -l) inputs (exit $status)"
