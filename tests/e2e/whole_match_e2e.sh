#!/usr/bin/env bash
# End to end: a whole match to 11 points in the real program against one, two or three
# computer players, the human's cards laid by touches (which also go on from every hand's
# summary), until the results; then back to the title. With two players the results'
# other choice first: "Jugar otra vez" starts a match with the same options, played to
# its end as well. Held screens are shortened (MORLAVIA_HOLD_MS=1) so that a match takes
# seconds.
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

results_shown() { xdrive_shows "$1" "$bmps/mtitulo.bmp" 26 6 && [ "$(xdrive_count "$1" 40 56 240 1 101,143,101)" -gt 200 ]; }
# The seats of a match of PLAYERS: the right seat's panel with three or four, the left's
# with four (the panels' green or red at their free corners).
seats_shown() {
  local right left
  right=$(convert "$1" -format "%[fx:p{316,175}.g > 0.1 || p{316,175}.r > 0.3 ? 1 : 0]" info:)
  left=$(convert "$1" -format "%[fx:p{3,236}.g > 0.1 || p{3,236}.r > 0.3 ? 1 : 0]" info:)
  [ "$right" = "$([ "$players" -ge 3 ] && echo 1 || echo 0)" ] && [ "$left" = "$([ "$players" -eq 4 ] && echo 1 || echo 0)" ]
}

# play_to_the_results: lays the hand's cards, touch after touch, until the results show.
play_to_the_results() {
  local round x
  for round in $(seq 1 200); do
    for x in 139 172 205; do
      xdrive_touch "$x" 232
    done
    xdrive_shot "$work/now.png"
    if results_shown "$work/now.png"; then
      echo "ok: the match ended and its results show (after $round rounds of touches)"
      return 0
    fi
  done
  echo "FAILED: no results"
  exit 1
}

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
for n in $(seq 3 "$players"); do
  xdrive_touch 150 85  # players: 3, then 4
done
xdrive_touch 150 110   # points: 11
xdrive_touch 260 180   # play
xdrive_idle
xdrive_shot "$work/first.png"
xdrive_check "a match of $players players: its seats" seats_shown "$work/first.png"
play_to_the_results
if [ "$players" = 2 ]; then
  xdrive_touch 231 193   # Jugar otra vez
  xdrive_idle
  xdrive_shot "$work/again.png"
  xdrive_check "\"Jugar otra vez\" starts a match" test "$(xdrive_count "$work/again.png" 55 65 200 100 0,128,0)" -gt 5000
  xdrive_check "with the same seats" seats_shown "$work/again.png"
  play_to_the_results
fi
xdrive_touch 89 193      # Volver al título
xdrive_shot "$work/title.png"
xdrive_check "\"Volver al título\": the title screen is back" xdrive_shows "$work/title.png" "$bmps/mjugar.bmp" 225 175
xdrive_check "the options are as chosen" xdrive_shows "$work/title.png" "$bmps/m11.bmp" 200 100
xdrive_check "the players as chosen" xdrive_shows "$work/title.png" "$bmps/m$players.bmp" 200 75
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "Escape ends the program (status $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0
[ "$XDRIVE_FAILURES" -eq 0 ]
