#!/usr/bin/env bash
# End to end: a whole two-player match to 11 points in the real program, its hands'
# summaries and its end. A hand's summary waits for the player: still there 5 s later
# (the game running meanwhile), its foot saying "Toca para seguir.", and a touch goes on.
# The last hand's summary names the winner (no "Nueva mano" line) and waits too; then
# the results: the winner's line, every side's total, and "Volver al título" back to the
# title with the options as chosen. Holds are shortened (MORLAVIA_HOLD_MS=3).
# Usage: match_end_e2e.sh GAME_BINARY REPOSITORY
set -euo pipefail
game=$1
repo=$2
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp" MORLAVIA_HOLD_MS=3 MORLAVIA_SEED=5
bmps="$repo/resources/bmps"

# The screen's places (draw/layout.h): the summary box's top edge at y 45 from x 22; the
# new-hand line's box around (100, 110), the winner line's around (100, 120), the foot's
# around (126, 136); the results' box top edge at y 56, the title picture above it.
edge="101,143,101" body="16,36,16" felt="0,128,0"
summary_shown() { [ "$(xdrive_count "$1" 30 45 200 1 "$edge")" -gt 150 ]; }
winner_line_shown() {
  [ "$(xdrive_count "$1" 97 121 3 3 "$body")" -ge 8 ] && [ "$(xdrive_count "$1" 100 120 80 9 255,255,255)" -gt 20 ]
}
no_new_hand_line() { [ "$(xdrive_count "$1" 97 110 3 3 "$felt")" -ge 8 ]; }
foot_shown() { [ "$(xdrive_count "$1" 123 137 3 3 "$body")" -ge 8 ] && [ "$(xdrive_count "$1" 126 136 68 9 255,255,255)" -gt 20 ]; }
results_shown() {
  xdrive_shows "$1" "$bmps/mtitulo.bmp" 26 6 && [ "$(xdrive_count "$1" 40 56 240 1 "$edge")" -gt 200 ]
}

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
xdrive_touch 150 110   # points: 11
xdrive_touch 260 180   # play

waited=false final=false
for round in $(seq 1 300); do
  for x in 139 172 205; do
    xdrive_touch "$x" 232
    xdrive_shot "$work/now.png"
    summary_shown "$work/now.png" || continue
    if winner_line_shown "$work/now.png"; then
      final=true
      break 2
    fi
    if ! $waited; then
      waited=true
      cp "$work/now.png" "$work/summary.png"
      passes=$(xdrive_passes)
      sleep 5
      xdrive_shot "$work/later.png"
      xdrive_check "a hand's summary is still there 5 s later" summary_shown "$work/later.png"
      xdrive_check "its foot says \"Toca para seguir.\"" foot_shown "$work/later.png"
      xdrive_check "the game ran meanwhile ($passes passes, then $(xdrive_passes))" test "$(xdrive_passes)" -gt "$passes"
      xdrive_touch 300 20
      xdrive_shot "$work/on.png"
      xdrive_check "a touch goes on from it" eval '! summary_shown "$work/on.png"'
    fi
  done
done
xdrive_check "a hand's summary showed before the last" $waited
xdrive_check "the last hand's summary shows with the winner's line on it" $final
cp "$work/now.png" "$work/final.png"
xdrive_check "no \"Nueva mano\" line on the match's last hand" no_new_hand_line "$work/final.png"
xdrive_check "it waits, its foot saying so" foot_shown "$work/final.png"
[ -n "${E2E_KEEP_SHOT:-}" ] && cp "$work/final.png" "$E2E_KEEP_SHOT"
xdrive_touch 300 20
xdrive_shot "$work/results.png"
xdrive_check "then the results show" results_shown "$work/results.png"
xdrive_check "with the winner's line" test "$(xdrive_count "$work/results.png" 40 78 240 9 255,255,255)" -gt 40
xdrive_touch 160 120    # on neither choice
xdrive_shot "$work/results-still.png"
xdrive_check "and wait for a choice" results_shown "$work/results-still.png"
xdrive_touch 89 193     # Volver al título
xdrive_shot "$work/title.png"
xdrive_check "\"Volver al título\" goes back to the title" xdrive_shows "$work/title.png" "$bmps/mjugar.bmp" 225 175
xdrive_check "with the options as chosen (11 points)" xdrive_shows "$work/title.png" "$bmps/m11.bmp" 200 100
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "Escape on the title ends the program (status $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0
[ "$XDRIVE_FAILURES" -eq 0 ]
