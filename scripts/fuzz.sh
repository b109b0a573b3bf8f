#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*.cpp) with clang, libFuzzer, ASan and UBSan into build-fuzz/
# (or $DS_FUZZ_BUILD_DIR) and runs them side by side for $DS_FUZZ_SECONDS seconds each (20),
# starting from seeds made of content/ and tests/fixtures.
#   fuzz.sh                      every target
#   fuzz.sh tables [options]     one target ("all": every one); further arguments go to libFuzzer
# Exits non-zero when a target finds a fault; the input is kept in <build>/crashes/<target>/
# and the run's output in <build>/logs/<target>.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DS_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${DS_FUZZ_SECONDS:-20}"

targets=()
if [ $# -gt 0 ] && [ "$1" != all ]; then
  targets=("$1")
  [ -f "$root/fuzz/${targets[0]}.cpp" ] || { echo "fuzz: no target fuzz/${targets[0]}.cpp" >&2; exit 2; }
else
  for f in "$root"/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
[ $# -gt 0 ] && shift

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDS_FUZZ=ON -DDS_WERROR=ON -DDS_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

bash "$root/fuzz/seeds.sh" "$build/seeds"
# Scratch files of the targets (a crashed run leaves its own), cleared on every run.
rm -rf "$build/tmp" && mkdir -p "$build/tmp"
export TMPDIR="$build/tmp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t" "$build/logs"
  # The first folder takes what the run learns, so a later run goes on from there.
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t/" "$@" "$build/corpus/$t" "$build/seeds/$t" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    execs="$(grep -o '^#[0-9][0-9]*' "$build/logs/$t.log" | tail -n 1 | tr -d '#')"
    echo "fuzz: $t: no findings in ${seconds}s ($execs runs)"
  else
    failed=1
    echo "fuzz: $t: FOUND A FAULT, input kept in $build/crashes/$t/ (whole output: $build/logs/$t.log):"
    grep -E "what\(\)|ERROR:|SUMMARY:|fuzz: broken|runtime error|Test unit written" "$build/logs/$t.log" | head -n 20
  fi
done
exit "$failed"
