#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in build/fuzz, writes
# each harness's seed corpus from the program's own builders, then runs
# every harness for FUZZ_SECONDS seconds (default 60; 0: over its seeds
# only, once each), up to JOBS of them at once (default: the number of
# processors), each one process with its own log in
# build/fuzz/findings/<harness>.log. Stops at the first finding (the
# harnesses still running are ended); libFuzzer leaves the input that caused
# it in build/fuzz/findings. Ends with a line per harness: its state, inputs
# run and inputs a second.
# Usage: scripts/fuzz.sh [harness ...]   (default: every harness)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"
# FUZZ_BUILD and FUZZ_BUILD_TYPE: another build folder and CMake build type
# (scripts/clang-check.sh builds unoptimised, in build/fuzz-check).
build="${FUZZ_BUILD:-build/fuzz}"
build_type="${FUZZ_BUILD_TYPE:-RelWithDebInfo}"
generator=$(command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

cmake -S . -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE="$build_type" \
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
  mkdir -p "$corpus"
  # Writes the seeds and exits; with no seeds to write it would fuzz forever.
  if ! CARVELLE_FUZZ_SEEDS="$corpus" timeout 300 "$build/fuzz/$h" >/dev/null 2>&1; then
    echo "$h: could not write its seeds (does it include FuzzSupport.h and define Seeds()?)"
    exit 1
  fi
done

declare -A running=()   # pid -> harness
declare -A state=()     # harness -> ok, finding (exit N), stopped
finding=""

stop_running() {
  local pid
  for pid in "${!running[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${!running[@]}"; do
    wait "$pid" 2>/dev/null || true
    state[${running[$pid]}]=stopped
  done
  running=()
}
trap 'stop_running; exit 130' INT TERM

# Waits for one harness to end and notes how it ended.
reap_one() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  local h=${running[$pid]}
  unset "running[$pid]"
  if [ "$status" -eq 0 ]; then
    state[$h]=ok
  else
    state[$h]="finding (exit $status)"
    [ -n "$finding" ] || finding=$h
  fi
}

# libFuzzer's -runs=0 runs the seeds and stops before the first generated
# input (a time of 0 would mean no limit).
if [ "$seconds" -eq 0 ]; then
  length=(-runs=0)
  what="over its seeds"
else
  length=(-max_total_time="$seconds")
  what="${seconds}s"
fi
for h in "${harnesses[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ] && [ -z "$finding" ]; do reap_one; done
  [ -z "$finding" ] || break
  echo "== $h: $what"
  "$build/fuzz/$h" "${length[@]}" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$h-" "$build/corpus/$h" >"$build/findings/$h.log" 2>&1 &
  running[$!]=$h
done
while [ "${#running[@]}" -gt 0 ] && [ -z "$finding" ]; do reap_one; done
stop_running

printf '%-28s %-20s %12s %10s\n' harness state inputs "inputs/s"
for h in "${harnesses[@]}"; do
  log="$build/findings/$h.log"
  units="" rate=""
  if [ -n "${state[$h]:-}" ] && [ -f "$log" ]; then
    units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  fi
  printf '%-28s %-20s %12s %10s\n' "$h" "${state[$h]:-not run}" "${units:--}" "${rate:--}"
done
if [ -n "$finding" ]; then
  grep -E "^(invariant broken|SUMMARY)" "$build/findings/$finding.log" || true
  echo "$finding: finding; see $build/findings/$finding.log and $build/findings"
  exit 1
fi
echo "fuzz: every harness ran $what with no finding"
