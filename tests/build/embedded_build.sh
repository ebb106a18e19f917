#!/usr/bin/env bash
# Morlavia added to another CMake project with add_subdirectory: it configures, its
# libraries and the game build there (every include root found in Morlavia's own tree),
# and the other project's program plays a match with the rules.
# Usage: embedded_build.sh REPOSITORY WORK_DIRECTORY
set -euo pipefail
repo=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cmake -S "$repo/tests/build/host" -B "$work" -DMORLAVIA_SOURCE="$repo" -DCMAKE_BUILD_TYPE=Debug >"$work/configure.log"
cmake --build "$work" -j2 --target host morlavia >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
"$work/host"
test -x "$work/morlavia/morlavia"
echo "ok: the game and the other project's program built with Morlavia added by add_subdirectory"
