#!/usr/bin/env bash
# End to end: the real program in Xvfb, touched with xdotool. The title screen shows its
# pictures in place, the "Logros" button opens the achievements list and any touch closes
# it (the L key and Escape as well), touching the players row changes the value shown,
# the play button deals a match on the felt, and Escape returns to the title and then
# ends the program.
# Usage: title_e2e.sh GAME_BINARY REPOSITORY
set -euo pipefail
game=$1
repo=$2
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp"   # no profile: the game runs without achievements
bmps="$repo/resources/bmps"

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"

xdrive_shot "$work/title.png"
title_width=$(identify -format '%w' "$bmps/mtitulo.bmp")
xdrive_check "title picture centred at y 25" xdrive_shows "$work/title.png" "$bmps/mtitulo.bmp" $((160 - title_width / 2)) 25
xdrive_check "players label at (100, 75)" xdrive_shows "$work/title.png" "$bmps/mjugadores.bmp" 100 75
xdrive_check "2 players at (200, 75)" xdrive_shows "$work/title.png" "$bmps/m2.bmp" 200 75
xdrive_check "points label at (100, 100)" xdrive_shows "$work/title.png" "$bmps/mpuntos.bmp" 100 100
xdrive_check "31 points at (200, 100)" xdrive_shows "$work/title.png" "$bmps/m31.bmp" 200 100
xdrive_check "rules label at (100, 125)" xdrive_shows "$work/title.png" "$bmps/mreglas.bmp" 100 125
xdrive_check "simple rules at (200, 125)" xdrive_shows "$work/title.png" "$bmps/msencillas.bmp" 200 125
xdrive_check "exit button at (25, 175)" xdrive_shows "$work/title.png" "$bmps/msalir.bmp" 25 175
xdrive_check "play button at (225, 175)" xdrive_shows "$work/title.png" "$bmps/mjugar.bmp" 225 175
xdrive_check "achievements button at (127, 175)" xdrive_shows "$work/title.png" "$bmps/mlogros.bmp" 127 175

# The list, here without a profile: its yellow heading, the explanation, no title pictures.
list_shown() {
  [ "$(xdrive_count "$1" 4 3 30 9 255,255,0)" -gt 10 ] && [ "$(xdrive_count "$1" 20 60 200 60 255,255,255)" -gt 100 ] &&
    ! xdrive_shows "$1" "$bmps/mjugar.bmp" 225 175
}
xdrive_touch 160 180
xdrive_shot "$work/list.png"
xdrive_check "touching Logros opens the achievements list" list_shown "$work/list.png"
xdrive_touch 250 30
xdrive_shot "$work/closed.png"
xdrive_check "any touch on the list returns to the title" xdrive_shows "$work/closed.png" "$bmps/mjugar.bmp" 225 175
xdrive_check "and changes no option" xdrive_shows "$work/closed.png" "$bmps/m2.bmp" 200 75
xdrive_key l
xdrive_shot "$work/list-key.png"
xdrive_check "the L key opens the list" list_shown "$work/list-key.png"
xdrive_key Escape
xdrive_shot "$work/closed-key.png"
xdrive_check "Escape closes it without ending the program" xdrive_shows "$work/closed-key.png" "$bmps/mjugar.bmp" 225 175

xdrive_touch 150 85
xdrive_shot "$work/players.png"
xdrive_check "touching the players row shows 3 at (200, 75)" xdrive_shows "$work/players.png" "$bmps/m3.bmp" 200 75

xdrive_touch 260 180
xdrive_idle   # computer players who open before the human show their moves
xdrive_shot "$work/match.png"
felt=$(xdrive_pixel "$work/match.png" 55 65)
xdrive_check "a started match shows the felt at (50, 60) (pixel $felt)" test "$felt" = "0,130,0" -o "$felt" = "0,128,0"

xdrive_key Escape
xdrive_shot "$work/back.png"
xdrive_check "Escape in a match returns to the title" xdrive_shows "$work/back.png" "$bmps/m3.bmp" 200 75
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "Escape on the title ends the program with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = "0"

[ "$XDRIVE_FAILURES" -eq 0 ]
