#!/usr/bin/env bash
# End to end: a whole two-player match to 11 points in the real program, its last hand
# caught on screen. Screenshots are taken all along in the background; once the title
# screen is back, the last ones must show the final summary of points with the winner's
# line on it, and no "Nueva mano" line. Holds are shortened (MORLAVIA_HOLD_MS=3: the
# summary and the winner's line each stay 450 ms).
# Usage: final_summary_e2e.sh GAME_BINARY REPOSITORY
set -euo pipefail
game=$1
repo=$2
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
shooter=""
trap '[ -n "$shooter" ] && kill "$shooter" 2>/dev/null; xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp" MORLAVIA_HOLD_MS=3
bmps="$repo/resources/bmps"
mkdir -p "$work/shots"

# The screen's places (draw/layout.h): the summary box's top edge at y 56 from x 22;
# the new-hand line's box around (100, 110), the winner line's around (100, 120).
edge="101,143,101" body="16,36,16" felt="0,128,0"
summary_shown() { [ "$(xdrive_count "$1" 30 56 200 1 "$edge")" -gt 150 ]; }
winner_line_shown() {
  [ "$(xdrive_count "$1" 97 121 3 3 "$body")" -ge 8 ] && [ "$(xdrive_count "$1" 100 120 80 9 255,255,255)" -gt 20 ]
}
no_new_hand_line() { [ "$(xdrive_count "$1" 97 110 3 3 "$felt")" -ge 8 ]; }

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
xdrive_touch 150 110   # points: 11
xdrive_touch 260 180   # play

# The background camera: the newest 60 screenshots (several seconds) are kept.
(
  i=0
  while [ ! -e "$work/stop" ]; do
    import -window "$XDRIVE_WINDOW" "$work/shots/$(printf %06d $i).png" 2>/dev/null || true
    rm -f "$work/shots/$(printf %06d $((i - 60))).png"
    i=$((i + 1))
  done
) &
shooter=$!

back=false
for round in $(seq 1 200); do
  for x in 139 172 205; do
    xdrive_touch "$x" 232
  done
  xdrive_shot "$work/now.png"
  if xdrive_shows "$work/now.png" "$bmps/mjugar.bmp" 225 175; then back=true; break; fi
done
touch "$work/stop"
wait "$shooter" || true
shooter=""
xdrive_check "the match ended and the title screen is back" $back

final=""
for shot in "$work"/shots/*.png; do
  if summary_shown "$shot" && winner_line_shown "$shot"; then final=$shot; fi
done
xdrive_check "the last hand's summary shows with the winner's line on it" test -n "$final"
if [ -n "$final" ]; then
  xdrive_check "no \"Nueva mano\" line on the match's last hand" no_new_hand_line "$final"
  [ -n "${E2E_KEEP_SHOT:-}" ] && cp "$final" "$E2E_KEEP_SHOT"
fi
[ "$XDRIVE_FAILURES" -eq 0 ]
