#!/usr/bin/env bash
# The rules library and its tests build and pass on their own, where pkg-config finds no
# SDL at all (MORLAVIA_RULES_ONLY), and no SDL is on any of their command lines.
# Usage: rules_alone.sh REPOSITORY WORK_DIRECTORY
set -euo pipefail
repo=$1
work=$2
rm -rf "$work"
mkdir -p "$work/no-pkgconfig"
export PKG_CONFIG_LIBDIR="$work/no-pkgconfig" PKG_CONFIG_PATH=""
cmake -S "$repo" -B "$work/build" -DMORLAVIA_RULES_ONLY=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log"
cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
if grep -i "sdl" "$work/build/compile_commands.json"; then
  echo "FAILED: SDL on a compile command of the rules"
  exit 1
fi
(cd "$work/build" && ctest -j2 --output-on-failure >"$work/test.log" 2>&1) || { tail -40 "$work/test.log"; exit 1; }
grep -E "tests passed" "$work/test.log"
echo "ok: the rules and their tests, without SDL"
