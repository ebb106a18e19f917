#!/usr/bin/env bash
# End to end with a temporary achievement profile: the login banner shows at the bottom
# of the first frames; then a match is played by touches that only ever lay cards, until
# a deal without any take unlocks "100 por 100 legal." (11), whose banner shows and which
# "exp.dat" keeps. A restart then unlocks nothing twice.
# Usage: achievements_e2e.sh GAME_BINARY REPOSITORY
set -euo pipefail
game=$1
repo=$2
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp"
mkdir -p "$work/exp/ana"
printf 'ana\n' >"$work/exp/activeexp"
printf 'lang=Spanish\nname=Ana\n' >"$work/exp/ana/exp.cfg"
dat="$work/exp/ana/velmor_morlavia/exp.dat"

# banner_shown SHOT: the banner's green box (101, 143, 101) fills most of the strip
# x 60-280 at y 231, below its texts (the box spans y 210-233).
banner_shown() {
  local greens
  greens=$(convert "$1" -crop 220x1+60+231 +repage -fuzz 6% -fill black +opaque "rgb(101,143,101)" \
           -fill white -opaque "rgb(101,143,101)" -format '%[fx:int(mean*w*h+0.5)]' info:)
  [ "$greens" -gt 150 ]
}

# unlocked NUMBER: exp.dat marks that achievement unlocked (16-byte records: number,
# points, tag, unlocked).
unlocked() {
  [ -f "$dat" ] && od -An -v -tu4 -w16 "$dat" | awk -v n="$1" '$1 == n && $4 == 1 { found = 1 } END { exit !found }'
}

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
# The greeting lasts 2.65 s from the first frame, which comes once sign-in has stored
# its files: look until it shows (on a busy machine the first frame comes late).
login=false
for i in $(seq 1 40); do
  xdrive_shot "$work/login.png"
  if banner_shown "$work/login.png"; then login=true; break; fi
  sleep 0.25
done
xdrive_check "the login banner shows at the bottom of the first frames" $login
xdrive_check "no achievement is unlocked at the start" test "$(od -An -v -tu4 -w16 "$dat" | awk '$4 == 1' | wc -l)" = 0

xdrive_touch 260 180  # play: two players, the human against one computer player
# Lay cards only: touch the human's hand slots low, below the table's third row, so
# that no table card is ever selected and nothing is captured.
for round in $(seq 1 60); do
  unlocked 11 && break
  for x in 139 172 205; do
    xdrive_touch "$x" 232
  done
  sleep 0.5
done
xdrive_check "a deal without any take unlocks 11 in exp.dat" unlocked 11
shown=false
for i in $(seq 1 8); do
  xdrive_shot "$work/banner.png"
  if banner_shown "$work/banner.png"; then shown=true; break; fi
  sleep 0.4
done
xdrive_check "its banner shows" $shown
xdrive_key Escape
xdrive_key Escape
xdrive_wait_exit 30 || true
xdrive_check "the game ends with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0

cp "$dat" "$work/dat.before"
xdrive_start_game "$game" "$repo/resources"
sleep 1
xdrive_key Escape
xdrive_wait_exit 30 || true
xdrive_check "a restart keeps the unlock and changes no record" cmp -s "$dat" "$work/dat.before"

[ "$XDRIVE_FAILURES" -eq 0 ]
