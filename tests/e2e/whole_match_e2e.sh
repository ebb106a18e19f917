#!/usr/bin/env bash
# End to end: a whole match to 11 points in the real program against one, two or three
# computer players, the human's cards laid by touches, until the winner's line and the
# return to the title screen. Held screens are shortened (MORLAVIA_HOLD_MS=1) so that
# the match takes seconds.
# Usage: whole_match_e2e.sh GAME_BINARY REPOSITORY PLAYERS
set -euo pipefail
game=$1
repo=$2
players=$3
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp" MORLAVIA_HOLD_MS=1
bmps="$repo/resources/bmps"

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
for n in $(seq 3 "$players"); do
  xdrive_touch 150 85  # players: 3, then 4
done
xdrive_touch 150 110   # points: 11
xdrive_touch 260 180   # play
for round in $(seq 1 150); do
  for x in 139 172 205; do
    xdrive_touch "$x" 232
  done
  xdrive_shot "$work/now.png"
  if xdrive_shows "$work/now.png" "$bmps/mjugar.bmp" 225 175; then
    echo "ok: the match ended and the title screen is back (after $round rounds of touches)"
    if xdrive_shows "$work/now.png" "$bmps/m11.bmp" 200 100 && xdrive_shows "$work/now.png" "$bmps/m$players.bmp" 200 75; then
      echo "ok: the options are as chosen"
    else
      echo "FAILED: the options changed"
      exit 1
    fi
    xdrive_key Escape
    xdrive_wait_exit 60 || true
    [ "$XDRIVE_EXIT_STATUS" = 0 ] && echo "ok: Escape ends the program" && exit 0
    echo "FAILED: the program did not end with status 0 ($XDRIVE_EXIT_STATUS)"
    exit 1
  fi
done
echo "FAILED: no return to the title screen"
exit 1
