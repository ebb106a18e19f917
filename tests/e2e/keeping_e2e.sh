#!/usr/bin/env bash
# End to end, what the game keeps in the profile's saves directory between runs: the
# options chosen for a match shown on the title at the next start; the match in play
# offered there ("Continuar", its button or the C key) after a close request and after
# kill -9, and coming back as the very screen it was left on; the statistics screen
# (key S) counting a match given up for a new one as abandoned, its "Borrar" asking
# first and clearing the figures back to those of a new profile.
# Usage: keeping_e2e.sh GAME_BINARY REPOSITORY CLOSE_REQUEST_BINARY
set -euo pipefail
game=$1
repo=$2
close_request=$3
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
bmps="$repo/resources/bmps"

# A profile of its own (as the game makes on a desktop), holds shortened.
mkdir -p "$work/profile/player"
printf 'player\n' >"$work/profile/activeexp"
printf 'lang=Spanish\nname=player\n' >"$work/profile/player/exp.cfg"
export MORLAVIA_EXP_DIR="$work/profile" MORLAVIA_HOLD_MS=3 MORLAVIA_SEED=11
saves="$work/profile/player/velmor_morlavia/saves"

# same SHOT OTHER: the two screenshots are the same picture.
same() {
  local diff
  diff=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "$diff" = 0 ]
}
# continue_offered SHOT: the "Continuar" button stands under "Jugar" (white text on it).
continue_offered() { [ "$(xdrive_count "$1" 225 191 76 11 255,255,255)" -gt 10 ]; }
# statistics_shown SHOT: the statistics screen's yellow heading, no title pictures.
statistics_shown() {
  [ "$(xdrive_count "$1" 4 3 60 10 255,255,0)" -gt 10 ] && ! xdrive_shows "$1" "$bmps/mjugar.bmp" 225 175
}
# figures SHOT: the part of the statistics screen that holds the figures.
figures() { convert "$1" -crop 320x150+0+40 +repage "$2"; }
# quiet_shot FILE: a screenshot once the sign-in's banner has gone (no green of its box
# left at the bottom of the screen), so that two shots of one table compare.
no_banner() { xdrive_shot "$1" && [ "$(xdrive_count "$1" 0 200 320 40 101,143,101)" -eq 0 ]; }
quiet_shot() { xdrive_wait "the banner to go" no_banner "$1" || true; }
start() {
  xdrive_start_game "$game" "$repo/resources"
}
ends_with_zero() {
  xdrive_wait_exit 60 || true
  xdrive_check "$1 ends the program with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0
}

xdrive_start_xvfb
start
xdrive_shot "$work/first-title.png"
xdrive_check "a new profile's title offers no match to continue" eval '! continue_offered "$work/first-title.png"'
xdrive_key s
xdrive_shot "$work/first-statistics.png"
xdrive_check "the S key opens the statistics screen" statistics_shown "$work/first-statistics.png"
xdrive_key Escape
xdrive_touch 150 85      # players: 3
xdrive_touch 150 110     # points: 11
xdrive_touch 150 135     # rules: complete
xdrive_touch 260 180     # Jugar
xdrive_idle
xdrive_check "the options are stored as the match starts" \
  grep -q 'players 3 target 11 rules 1 ' <(tr '\n' ' ' <"$saves/options")
xdrive_touch 139 232     # lays or takes with the first card
xdrive_idle
xdrive_check "the match in play is stored" test -s "$saves/match"
quiet_shot "$work/before-close.png"
"$close_request" "$XDRIVE_WINDOW"
ends_with_zero "the close request during the match"

start
xdrive_shot "$work/title-after-close.png"
xdrive_check "the options chosen show at the next start: 3 players" \
  xdrive_shows "$work/title-after-close.png" "$bmps/m3.bmp" 200 75
xdrive_check "11 points" xdrive_shows "$work/title-after-close.png" "$bmps/m11.bmp" 200 100
xdrive_check "complete rules" xdrive_shows "$work/title-after-close.png" "$bmps/mcompletas.bmp" 200 125
xdrive_check "the match left by a close request is offered" continue_offered "$work/title-after-close.png"
xdrive_key c
xdrive_idle
quiet_shot "$work/after-close.png"
xdrive_check "the C key brings back the very screen it was left on" same "$work/before-close.png" "$work/after-close.png"
xdrive_touch 172 232     # the next move
xdrive_idle
quiet_shot "$work/before-kill.png"
kill -KILL "$XDRIVE_GAME_PID"
wait "$XDRIVE_GAME_PID" 2>/dev/null || true
XDRIVE_GAME_PID=""

start
xdrive_shot "$work/title-after-kill.png"
xdrive_check "the match of a killed run is offered" continue_offered "$work/title-after-kill.png"
xdrive_touch 260 196     # Continuar
xdrive_idle
quiet_shot "$work/after-kill.png"
xdrive_check "the Continuar button brings back the screen as it was when the run was killed" \
  same "$work/before-kill.png" "$work/after-kill.png"

# Left for the title (Escape asks first; the second leaves), then given up for a new
# match (Jugar asks first; No keeps it, Sí gives it up): counted as abandoned.
xdrive_key Escape
xdrive_key Escape
xdrive_shot "$work/title-left.png"
xdrive_check "a match left by Escape is offered on the title" continue_offered "$work/title-left.png"
xdrive_touch 260 180     # Jugar: asks first whether to give the kept match up
xdrive_shot "$work/asked.png"
xdrive_check "Jugar with a match kept asks first" eval '! same "$work/title-left.png" "$work/asked.png"'
xdrive_touch 202 123     # No: the match stays kept
xdrive_shot "$work/title-no.png"
xdrive_check "and No keeps it offered" continue_offered "$work/title-no.png"
xdrive_check "with nothing counted" test ! -e "$saves/statistics"
xdrive_touch 260 180     # Jugar again,
xdrive_touch 118 123     # and Sí: a new match
xdrive_idle
xdrive_key Escape
xdrive_key Escape
xdrive_touch 160 196     # Estadísticas
xdrive_shot "$work/statistics.png"
xdrive_check "the Estadísticas button opens the statistics screen" statistics_shown "$work/statistics.png"
figures "$work/first-statistics.png" "$work/figures-none.png"
figures "$work/statistics.png" "$work/figures-one.png"
xdrive_check "the match given up shows in the figures" eval '! same "$work/figures-none.png" "$work/figures-one.png"'
xdrive_check "and is counted as played and abandoned for 3 players, complete rules" \
  grep -q '^3 complete 1 0 1 ' "$saves/statistics"
xdrive_key b
xdrive_shot "$work/asking.png"
xdrive_check "Borrar asks first" eval '! same "$work/asking.png" "$work/statistics.png"'
xdrive_check "and clears nothing yet" grep -q '^3 complete 1 0 1 ' "$saves/statistics"
xdrive_key Return
xdrive_shot "$work/cleared.png"
figures "$work/cleared.png" "$work/figures-cleared.png"
xdrive_check "yes clears the figures back to a new profile's" same "$work/figures-none.png" "$work/figures-cleared.png"
xdrive_check "in the file too" grep -q '^3 complete 0 0 0 ' "$saves/statistics"
xdrive_key Escape
xdrive_key Escape
ends_with_zero "Escape on the title"

[ "$XDRIVE_FAILURES" -eq 0 ]
