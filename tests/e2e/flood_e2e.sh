#!/usr/bin/env bash
# A flood of pointer motions while the screen is held for a computer player's move, then
# the window's close request: the motions must not fill SDL's event queue and push the
# close request out; the program ends.
# Usage: flood_e2e.sh GAME_BINARY REPOSITORY CLOSE_REQUEST_TOOL
set -euo pipefail
game=$1
repo=$2
close_request=$3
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
moves=()
for i in $(seq 1 500); do
  moves+=(mousemove --window "$XDRIVE_WINDOW" $((i % 300 + 10)) $((i % 200 + 20)))
done
xdotool "${moves[@]}"
"$close_request" "$XDRIVE_WINDOW"
xdrive_wait_exit 60 || true
xdrive_check "500 pointer motions, then a close request during a computer move: the program ends (status $XDRIVE_EXIT_STATUS)" \
  test "$XDRIVE_EXIT_STATUS" = 0
[ "$XDRIVE_FAILURES" -eq 0 ]
