#!/usr/bin/env bash
# End to end: the help in the real program. Opened from the title by its Ayuda button
# and by F1, its pages turned by touch and by the arrow keys, closed by a touch outside
# its controls and by Escape; opened from a match by F1 and by the Ayuda control in the
# human's panel while a computer player's move is held: the match stands still under it
# (the game runs passes but no held steps), and once the help is closed the same move
# shows again and its hold goes on.
# Usage: help_e2e.sh GAME_BINARY REPOSITORY
set -euo pipefail
game=$1
repo=$2
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp"
bmps="$repo/resources/bmps"
# Held steps of 20 ms, the pace Lenta: a computer player's move stands 4.5 s, time
# enough to catch it and open the help over it however busy the machine is.
export MORLAVIA_HOLD_MS=20 MORLAVIA_SEED=4

help_shown() { # SHOT PAGE: the help's dark green ground and its page number in yellow
  [ "$(xdrive_count "$1" 0 100 320 10 12,28,12)" -gt 1500 ] && [ "$(xdrive_count "$1" 290 4 26 9 255,212,56)" -gt 8 ]
}
title_shown() { xdrive_shows "$1" "$bmps/mjugar.bmp" 225 175; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
differ() { ! same "$1" "$2"; }

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
xdrive_shot "$work/title.png"
xdrive_touch 50 195     # Ayuda
xdrive_shot "$work/page1.png"
xdrive_check "the Ayuda button opens the help" help_shown "$work/page1.png"
xdrive_touch 290 228    # ">"
xdrive_shot "$work/page2.png"
xdrive_check "\">\" turns the page" differ "$work/page2.png" "$work/page1.png"
xdrive_check "and it is still the help" help_shown "$work/page2.png"
xdrive_key Right
xdrive_shot "$work/page3.png"
xdrive_check "the Right key turns the page" differ "$work/page3.png" "$work/page2.png"
xdrive_key Left
xdrive_shot "$work/page2-again.png"
xdrive_check "the Left key turns it back" same "$work/page2-again.png" "$work/page2.png"
xdrive_touch 25 228     # "<"
xdrive_shot "$work/page1-again.png"
xdrive_check "\"<\" turns it back again" same "$work/page1-again.png" "$work/page1.png"
xdrive_touch 160 120    # outside the controls
xdrive_shot "$work/title-again.png"
xdrive_check "a touch outside the controls goes back to the title" same "$work/title-again.png" "$work/title.png"
xdrive_key F1
xdrive_shot "$work/f1.png"
xdrive_check "F1 opens the help on the title" help_shown "$work/f1.png"
xdrive_key Escape
xdrive_shot "$work/title-escape.png"
xdrive_check "Escape closes it, the program still running" same "$work/title-escape.png" "$work/title.png"

# From a match: four players, the pace Lenta (two touches: Normal, Rápida, Lenta), and
# "Animaciones: No", so that a computer player's move is one held screen that stands still.
xdrive_touch 160 80
xdrive_touch 160 80
xdrive_touch 60 160
xdrive_touch 60 160
xdrive_touch 60 225
xdrive_touch 260 180
xdrive_idle
xdrive_shot "$work/match.png"
xdrive_key F1
xdrive_shot "$work/match-f1.png"
xdrive_check "F1 opens the help in a match" help_shown "$work/match-f1.png"
xdrive_key Escape
xdrive_shot "$work/match-back.png"
xdrive_check "Escape goes back to the match as it was" same "$work/match-back.png" "$work/match.png"

xdrive_press 139 232    # the human lays a card; three computer moves follow
xdrive_holding
xdrive_shot "$work/held.png"
xdrive_press 104 231    # the Ayuda control, during a computer player's move
xdrive_wait "the help over the match" eval 'xdrive_shot "$work/held-help.png" && help_shown "$work/held-help.png"'
xdrive_check "the Ayuda control opens the help while a move is held" help_shown "$work/held-help.png"
held=$(xdrive_held_steps)
passes=$(xdrive_passes)
# 300 passes: at least five seconds (the loop runs at most 60 a second), more than the
# move's whole hold.
xdrive_wait "300 passes under the help" xdrive_passes_reach $((passes + 300))
xdrive_check "under the help the match stands still (held steps $held, then $(xdrive_held_steps))" \
  test "$(xdrive_held_steps)" = "$held"
xdrive_press 160 120    # outside the controls: back to the match
xdrive_wait "the match again" eval '! { xdrive_shot "$work/held-again.png" && help_shown "$work/held-again.png"; }'
xdrive_check "back in the match, the move held when the help opened shows again" same "$work/held-again.png" "$work/held.png"
xdrive_check "and its hold goes on" xdrive_holding
xdrive_idle
xdrive_shot "$work/after.png"
xdrive_check "then the human's turn comes" test "$(xdrive_count "$work/after.png" 54 189 32 8 255,230,80)" -gt 20
xdrive_key Escape
xdrive_key Escape
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "Escape three times leaves the match and the program (status $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0
[ "$XDRIVE_FAILURES" -eq 0 ]
