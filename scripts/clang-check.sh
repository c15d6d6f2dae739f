#!/usr/bin/env bash
# Compiles the program with clang++ as well, the compiler of `make fuzz`
# (the clang that scripts/install-deps.sh fuzz installs), so that a source
# only g++ accepts fails here instead of first in `make fuzz`:
#   1. the fuzz harnesses are built in build/fuzz and each runs over its seed
#      inputs (scripts/fuzz.sh with FUZZ_SECONDS=0);
#   2. every other source file of the test build (build/test, which
#      `make test` has built) is compiled with clang++, syntax only, with the
#      test build's own flags: the windows, the tests, the benchmarks.
# Stops at the first step that fails, with the compiler's errors.
# Usage: scripts/clang-check.sh   (JOBS: processes at once, default: processors)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${JOBS:-$(nproc)}"
bash scripts/install-deps.sh fuzz
if [ ! -f build/test/build.ninja ]; then
  echo "clang-check: build/test is not a Ninja build made by make test"
  exit 1
fi

start=$SECONDS
if ! FUZZ_SECONDS=0 JOBS="$jobs" bash scripts/fuzz.sh; then
  echo "clang-check: the harnesses did not build with $(clang++ --version | head -1), or a seed failed"
  exit 1
fi
echo "clang-check: harnesses built and run over their seeds in $((SECONDS - start))s"

# The sources step 1 compiled.
mapfile -t harnesses < <(grep -v '^$' build/fuzz/fuzzers.txt)
compiled=build/fuzz/compiled-sources.txt
ninja -C build/fuzz -t commands "${harnesses[@]}" | sed -nE 's/^.* -c ([^ ]+)$/\1/p' | sort -u >"$compiled"

# Each remaining source of the test build with the flags of its first
# compile command, as "<source> <flags>" (a file built into several
# programs is checked once): the launcher, the compiler and what the
# command writes are left out.
start=$SECONDS
checks="$PWD/build/test/clang-syntax.txt"
ninja -C build/test -t commands |
  sed -nE 's/^([^ ]*ccache )?[^ ]+ (.*) -MD -MT [^ ]+ -MF [^ ]+ -o [^ ]+ -c ([^ ]+)$/\3 \2/p' |
  awk 'FILENAME == ARGV[1] { done[$1] = 1; next } !($1 in done) && !seen[$1]++' "$compiled" - >"$checks"
# A command line of a form not read above would leave nothing to check and
# pass unseen.
if [ ! -s "$compiled" ] || [ ! -s "$checks" ]; then
  echo "clang-check: no compile commands read from build/fuzz or build/test"
  exit 1
fi
echo "clang-check: $(wc -l <"$checks") more sources, syntax only"
# Commands run where the test build runs them; the flags are the build's
# own shell words. The first source that fails ends the check (xargs starts
# no other command once one exits with 255).
if ! (cd build/test && sed -E 's/^([^ ]+) (.*)$/clang++ -fsyntax-only \2 \1 || exit 255/' "$checks" |
      xargs -d '\n' -n 1 -P "$jobs" sh -c); then
  echo "clang-check: a source does not compile with $(clang++ --version | head -1)"
  exit 1
fi
echo "clang-check: every source compiles with clang++ ($((SECONDS - start))s for the syntax check)"
