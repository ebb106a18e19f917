#!/usr/bin/env bash
# The C++ sources are as .clang-format lays them out: clang-format's dry run over every
# tracked .cpp and .h file fails on the first line it would change, and names it.
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
[ "${#files[@]}" -gt 0 ] || { echo "no sources found under $1" >&2; exit 1; }
clang-format --dry-run -Werror "${files[@]}"
