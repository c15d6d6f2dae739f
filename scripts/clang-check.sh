#!/usr/bin/env bash
# Compiles the program with clang++ as well, the compiler of `make fuzz`
# (the clang that scripts/install-deps.sh fuzz installs), so that a source
# only g++ accepts fails here instead of first in `make fuzz`:
#   1. the fuzz harnesses are built in build/fuzz-check, unoptimised (the
#      front end that accepts or refuses a source is the same at every
#      optimisation level, and `make fuzz` keeps its optimised build/fuzz),
#      and each runs over its seed inputs (scripts/fuzz.sh with
#      FUZZ_SECONDS=0);
#   2. every other source file of the test build (build/test, which
#      `make test` has built) is compiled with clang++, syntax only, with the
#      test build's own flags: the windows, the tests, the benchmarks; the
#      test build's precompiled headers are made again with clang++ first.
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
fuzz_build=build/fuzz-check
if ! FUZZ_SECONDS=0 FUZZ_BUILD="$fuzz_build" FUZZ_BUILD_TYPE=Debug JOBS="$jobs" bash scripts/fuzz.sh; then
  echo "clang-check: the harnesses did not build with $(clang++ --version | head -1), or a seed failed"
  exit 1
fi
echo "clang-check: harnesses built and run over their seeds in $((SECONDS - start))s"

# The sources step 1 compiled.
mapfile -t harnesses < <(grep -v '^$' "$fuzz_build/fuzzers.txt")
compiled="$fuzz_build/compiled-sources.txt"
ninja -C "$fuzz_build" -t commands "${harnesses[@]}" | sed -nE 's/^.* -c ([^ ]+)$/\1/p' | sort -u >"$compiled"

# Each remaining source of the test build with the flags of its first
# compile command, as "<source> <flags>" (a file built into several
# programs is checked once): the launcher, the compiler and what the
# command writes are left out. The commands that build the test build's
# precompiled headers (cmake_pch.hxx.cxx) go to a list of their own.
start=$SECONDS
checks="$PWD/build/test/clang-syntax.txt"
headers="$PWD/build/test/clang-pch.txt"
ninja -C build/test -t commands |
  sed -nE 's/^([^ ]*ccache )?[^ ]+ (.*) -MD -MT [^ ]+ -MF [^ ]+ -o [^ ]+ -c ([^ ]+)$/\3 \2/p' |
  awk 'FILENAME == ARGV[1] { done[$1] = 1; next } !($1 in done) && !seen[$1]++' "$compiled" - >"$checks.all"
grep -E '^[^ ]*/cmake_pch\.hxx\.cxx ' "$checks.all" >"$headers" || true
grep -vE '^[^ ]*/cmake_pch\.hxx\.cxx ' "$checks.all" >"$checks" || true
# A command line of a form not read above would leave nothing to check and
# pass unseen.
if [ ! -s "$compiled" ] || [ ! -s "$checks" ]; then
  echo "clang-check: no compile commands read from $fuzz_build or build/test"
  exit 1
fi

# The test build's precompiled headers are g++'s; each is made again with
# clang++ from the same header and flags, into build/test/clang-pch, and the
# sources of its target read that one instead ("-include <header>" becomes
# "-include-pch <clang's>"): clang++ parses each header set once, as g++ does.
pch_dir="$PWD/build/test/clang-pch"
rm -rf "$pch_dir" && mkdir -p "$pch_dir"
pch_rewrites="$pch_dir/rewrites.sed"
: >"$pch_rewrites"
pch_commands="$pch_dir/commands.txt"
: >"$pch_commands"
n=0
while read -r source flags; do
  header="${source%.cxx}"
  out="$pch_dir/$n.pch"
  n=$((n + 1))
  # The flags name the header as "-include <header>"; built as the header
  # itself, with clang's own output.
  # (CMake's header opens with "#pragma GCC system_header", which clang++
  # notes, harmlessly, when the header is compiled as a file of its own.)
  echo "clang++ ${flags/-include $header/} -Wno-pragma-system-header-outside-header -o $out -c $header || exit 255" >>"$pch_commands"
  printf 's#-include %s( |$)#-include-pch %s\\1#\n' "$header" "$out" >>"$pch_rewrites"
done <"$headers"
if [ -s "$pch_commands" ] && ! (cd build/test && xargs -d '\n' -n 1 -P "$jobs" sh -c <"$pch_commands"); then
  echo "clang-check: a precompiled header does not compile with $(clang++ --version | head -1)"
  exit 1
fi
sed -i -E -f "$pch_rewrites" "$checks"
# A source left naming g++'s header would have clang++ try g++'s
# precompiled file beside it.
if grep -q -- '-include [^ ]*/cmake_pch\.hxx\( \|$\)' "$checks"; then
  echo "clang-check: a source's precompiled header was not made with clang++"
  exit 1
fi
echo "clang-check: $n precompiled headers made with clang++ in $((SECONDS - start))s"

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
