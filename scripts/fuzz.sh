#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in build/fuzz, writes
# each harness's seed corpus from the program's own builders, then runs
# every harness for FUZZ_SECONDS seconds (default 60). Stops at the first
# finding; libFuzzer leaves the input that caused it in build/fuzz/findings.
# Usage: scripts/fuzz.sh [harness ...]   (default: every harness)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"
build=build/fuzz
generator=$(command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

cmake -S . -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCARVELLE_FUZZ=ON \
  -DCARVELLE_TESTS=OFF -DCARVELLE_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then
  harnesses=("$@")
else
  mapfile -t harnesses < <(grep -v '^$' "$build/fuzzers.txt")
fi
echo "building ${harnesses[*]} in $build"
if ! cmake --build "$build" -j "$jobs" --target "${harnesses[@]}" >"$build/build.log" 2>&1; then
  tail -40 "$build/build.log"
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings"
for h in "${harnesses[@]}"; do
  corpus="$build/corpus/$h"
  log="$build/findings/$h.log"
  mkdir -p "$corpus"
  # Writes the seeds and exits; with no seeds to write it would fuzz forever.
  if ! CARVELLE_FUZZ_SEEDS="$corpus" timeout 300 "$build/fuzz/$h" >/dev/null 2>&1; then
    echo "$h: could not write its seeds (does it include FuzzSupport.h and define Seeds()?)"
    exit 1
  fi
  echo "== $h: ${seconds}s"
  status=0
  "$build/fuzz/$h" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$h-" "$corpus" >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|invariant broken|SUMMARY)" "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "$h: finding (exit $status); see $log and $build/findings"
    exit 1
  fi
done
echo "fuzz: every harness ran ${seconds}s with no finding"
