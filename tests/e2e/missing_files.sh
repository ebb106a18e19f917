#!/usr/bin/env bash
# The real program started in a directory that holds bmps/ and data/ (so that it looks
# no further), without its font or with a picture missing or broken: one message naming
# the file on stderr and exit status 1, before any frame is shown.
# Usage: missing_files.sh GAME_BINARY REPOSITORY
set -uo pipefail
game=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy MORLAVIA_EXP_DIR="$work/exp"
failures=0

# expect_failure DESCRIPTION FILE: runs the game in $work/run and checks it names FILE.
expect_failure() {
  local status
  (cd "$work/run" && timeout 20 "$game") >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -eq 1 ] && grep -q "$2" "$work/err" && [ "$(grep -c . "$work/err")" -eq 1 ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1 (status $status)"; cat "$work/err"
    failures=$((failures + 1))
  fi
}

mkdir -p "$work/run/data"
cp -r "$repo/resources/bmps" "$work/run/"
expect_failure "no font" "data/pixelberry.ttf"

cp -r "$repo/resources/data" "$work/run/"
rm "$work/run/bmps/sombra.bmp"
expect_failure "no selection shade" "bmps/sombra.bmp"

cp "$repo/resources/bmps/sombra.bmp" "$work/run/bmps/"
head -c 30 "$repo/resources/bmps/mjugar.bmp" >"$work/run/bmps/mjugar.bmp"
expect_failure "a truncated play button" "bmps/mjugar.bmp"

[ "$failures" -eq 0 ]
