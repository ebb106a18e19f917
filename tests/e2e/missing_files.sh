#!/usr/bin/env bash
# The real program started in a directory that holds bmps/ and data/ (so that it looks
# no further), without its font or with a picture missing, broken, of the wrong size or
# a pipe that nobody writes to (never waited on: each run has 20 s): one message naming
# the file on stderr and exit status 1, before any frame is shown. A window icon that is
# a pipe is said in one line and start-up goes on.
# Usage: missing_files.sh GAME_BINARY REPOSITORY
set -uo pipefail
game=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy MORLAVIA_EXP_DIR="$work/exp"
mkdir -p "$work/exp"  # an empty base: no profile, and nothing said, as on a console without one
failures=0

# expect_failure DESCRIPTION FILE [LINES]: runs the game in $work/run and checks it names
# FILE in the last of LINES (default 1) lines on stderr.
expect_failure() {
  local status
  (cd "$work/run" && timeout 60 "$game") >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -eq 1 ] && tail -n 1 "$work/err" | grep -q "$2" && [ "$(grep -c . "$work/err")" -eq "${3:-1}" ]; then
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

cp "$repo/resources/bmps/mjugar.bmp" "$work/run/bmps/"
convert "$repo/resources/bmps/dorso.bmp" -resize 40x50! BMP3:"$work/run/bmps/dorso.bmp"
expect_failure "a card back of 40x50" "bmps/dorso.bmp: it is 40x50, not 32x50"

cp "$repo/resources/bmps/dorso.bmp" "$work/run/bmps/"
convert "$repo/resources/bmps/msalir.bmp" -resize 90x11! BMP3:"$work/run/bmps/msalir.bmp"
expect_failure "an exit button wider than its touch area" "bmps/msalir.bmp: it is 90x11, larger than"

# A header whose height is the most negative 32-bit number (bytes 22-25: 00 00 00 80).
cp "$repo/resources/bmps/msalir.bmp" "$work/run/bmps/"
cp "$repo/resources/bmps/12.bmp" "$work/run/bmps/12.bmp"
printf '\x00\x00\x00\x80' | dd of="$work/run/bmps/12.bmp" bs=1 seek=22 conv=notrunc status=none
expect_failure "a card face of height INT_MIN" "bmps/12.bmp: its header declares no picture"

# Pipes in place of the font, a card face and the title picture.
cp "$repo/resources/bmps/12.bmp" "$work/run/bmps/12.bmp"
rm "$work/run/data/pixelberry.ttf" && mkfifo "$work/run/data/pixelberry.ttf"
expect_failure "a pipe as the font" "data/pixelberry.ttf: not a regular file but a pipe (FIFO)"
rm "$work/run/data/pixelberry.ttf" && cp "$repo/resources/data/pixelberry.ttf" "$work/run/data/"
for picture in 17.bmp mtitulo.bmp; do
  rm "$work/run/bmps/$picture" && mkfifo "$work/run/bmps/$picture"
  expect_failure "a pipe as bmps/$picture" "bmps/$picture: not a regular file but a pipe (FIFO)"
  rm "$work/run/bmps/$picture" && cp "$repo/resources/bmps/$picture" "$work/run/bmps/"
done

# A pipe as the window icon: said, and start-up goes on to the pictures (one missing,
# so that the run ends there).
rm "$work/run/bmps/exp.icon.bmp" "$work/run/bmps/mjugar.bmp" && mkfifo "$work/run/bmps/exp.icon.bmp"
expect_failure "a pipe as the window icon, then a missing picture" "bmps/mjugar.bmp" 2
if ! grep -q "cannot use the window icon bmps/exp.icon.bmp: not a regular file but a pipe (FIFO)" "$work/err"; then
  echo "FAILED: the window icon's pipe is not said"; cat "$work/err"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
