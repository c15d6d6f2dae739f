#!/bin/sh
# Lists the program's mutable objects of static storage duration (namespace
# scope, static members and function-local statics) and fails when one is
# not in the list of known ones.
#
#   check-mutable-state.sh <known-list> <library.a>...
#   check-mutable-state.sh --write <known-list> <library.a>...   (rewrites the list)
#
# An object counts as mutable when the compiler placed it in a writable data
# section (.bss, .data, .data.rel, .data.rel.local, .tbss, .tdata; not
# .data.rel.ro). A const object with a constructor that runs at start-up
# lands there too: make it constexpr, or a function returning the value.
# The known list holds demangled names (lambdas without their number, which
# changes with unrelated edits), one a line, sorted; it only ever shrinks. A name in the list that the libraries no longer define is
# reported so that the list can be trimmed, without failing.
set -eu

write=0
if [ "${1:-}" = "--write" ]; then
  write=1
  shift
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 [--write] <known-list> <library.a>..." >&2
  exit 2
fi
known=$1
shift

found=$(mktemp)
trap 'rm -f "$found" "$found.new" "$found.gone"' EXIT

objdump -t "$@" | awk '
  /^[0-9a-f]+ / {
    if ($0 !~ / O /) next
    section = ""
    for (i = 1; i <= NF; i++) if ($i ~ /^\./) { section = $i; break }
    if (section !~ /^\.(bss|data|tbss|tdata)/ || section ~ /^\.data\.rel\.ro/) next
    name = $NF
    # Guard variables of function-local statics, the toolchain own data.
    if (name ~ /^(_ZGV|DW\.ref\.|__asan|___asan|__odr_asan|__sancov|__ubsan|\.L)/) next
    print name
  }' | c++filt |
  # Qt's own registries of meta types, made by its templates in our objects.
  grep -v -e '^QtPrivate::QMetaTypeInterfaceWrapper<' -e '^QMetaTypeId[A-Za-z]*<' |
  sed 's/{lambda(\([^)]*\))#[0-9]*}/{lambda(\1)}/g' | LC_ALL=C sort -u >"$found"

if [ "$write" -eq 1 ]; then
  cp "$found" "$known"
  echo "wrote $(wc -l <"$known") names to $known"
  exit 0
fi

LC_ALL=C comm -23 "$found" "$known" >"$found.new"
LC_ALL=C comm -13 "$found" "$known" >"$found.gone"
if [ -s "$found.gone" ]; then
  echo "No longer defined; remove from $known:"
  sed 's/^/  /' "$found.gone"
fi
if [ -s "$found.new" ]; then
  echo "New mutable state outside the session (make it a member of what owns it, or constexpr):"
  sed 's/^/  /' "$found.new"
  exit 1
fi
echo "mutable objects: $(wc -l <"$found") (none new)"
