#!/usr/bin/env bash
# cmake --install of this (Release) build, with and without --strip: the same files, the
# plain program keeps its symbols, the stripped one has no symbol table or debugging
# sections left and still runs. Prints both sizes.
# Usage: install_strip.sh BUILD_DIRECTORY PROGRAM [EMULATOR...] (PROGRAM: its path in the prefix)
set -uo pipefail
build=$1
program=$2
emulator=("${@:3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
sections() { readelf -S -W "$1" | grep -Eo '\.(symtab|debug_[a-z]+)' | sort -u | tr '\n' ' '; }

check "cmake --install succeeds" cmake --install "$build" --prefix "$work/plain" >/dev/null
check "cmake --install --strip succeeds" cmake --install "$build" --prefix "$work/stripped" --strip >/dev/null
check "both install the same files" \
  diff <(cd "$work/plain" && find . | sort) <(cd "$work/stripped" && find . | sort)
plain="$work/plain/$program"
stripped="$work/stripped/$program"
echo "installed program: $(stat -c %s "$plain") bytes, stripped: $(stat -c %s "$stripped") bytes"
check "without --strip the program keeps its symbol table ($(sections "$plain"))" grep -q symtab <<<"$(sections "$plain")"
check "with --strip no symbol table or debugging section is left ($(sections "$stripped"))" test -z "$(sections "$stripped")"
check "the stripped program runs" grep -q '^morlavia ' <<<"$("${emulator[@]}" "$stripped" --version)"
[ $failures = 0 ]
