#!/usr/bin/env bash
# Key presses or the pointer crossing the window's edge while a computer player's move is
# shown, then the window's close request: however many came, the close request is not
# lost (SDL's queue holds 128 events; the game takes every event at every pass and keeps
# the crossings out of it), and the program ends.
# Usage: input_flood_e2e.sh GAME_BINARY REPOSITORY CLOSE_REQUEST_TOOL keys|crossings
set -euo pipefail
game=$1
repo=$2
close_request=$3
kind=$4
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp"

xdrive_start_xvfb
# Real play's held steps; no leak scan at exit, which takes a while of its own.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 MORLAVIA_HOLD_MS= xdrive_start_game "$game" "$repo/resources"
xdrive_touch 160 80
xdrive_touch 160 80     # players: 4
xdrive_touch 260 180    # Jugar
xdrive_idle             # the computer players who open before the human (1.5 s a move)
xdrive_press 139 232    # the human lays a card; three computer moves follow, 1.5 s each
xdrive_holding
if [ "$kind" = keys ]; then
  # 80 presses of a key the match screen does not use: 160 events with their releases.
  xdotool windowfocus --sync "$XDRIVE_WINDOW" 2>/dev/null || true
  keys=()
  for i in $(seq 1 80); do keys+=(a); done
  xdotool key --delay 5 "${keys[@]}"
else
  # 100 times out of the window and back, in ten bursts: 200 crossings of its edge.
  for burst in $(seq 1 10); do
    moves=()
    for i in $(seq 1 10); do
      moves+=(mousemove --window "$XDRIVE_WINDOW" 400 300 mousemove --window "$XDRIVE_WINDOW" $((i * 20 + 10)) $((i * 10 + 20)))
    done
    xdotool "${moves[@]}"
  done
fi
"$close_request" "$XDRIVE_WINDOW"
xdrive_wait_exit 15 || true
xdrive_check "a flood of $kind, then a close request during a computer move: the program ends (status $XDRIVE_EXIT_STATUS)" \
  test "$XDRIVE_EXIT_STATUS" = 0
[ "$XDRIVE_FAILURES" -eq 0 ]
