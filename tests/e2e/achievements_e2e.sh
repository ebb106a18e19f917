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
trap 'touch "$work/stop" 2>/dev/null; xdrive_stop; rm -rf "$work"' EXIT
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

# login_banner_shows: a screenshot now shows the banner.
login_banner_shows() {
  xdrive_shot "$work/login.png" && banner_shown "$work/login.png"
}

xdrive_start_xvfb
xdrive_start_game "$game" "$repo/resources"
xdrive_check "the login banner shows at the bottom of the first frames" \
  xdrive_wait "the login banner" login_banner_shows
xdrive_check "no achievement is unlocked at the start" test "$(od -An -v -tu4 -w16 "$dat" | awk '$4 == 1' | wc -l)" = 0

xdrive_touch 260 180  # play: two players, the human against one computer player
# The camera: screenshots taken one after another in the background, the newest kept,
# so that the banner (shown 4.6 s, whatever the game is doing) is caught however busy
# the machine is.
mkdir -p "$work/shots"
(
  i=0
  while [ ! -e "$work/stop" ]; do
    import -window "$XDRIVE_WINDOW" "$work/shots/$(printf %06d $i).png" 2>/dev/null || true
    rm -f "$work/shots/$(printf %06d $((i - 400))).png"
    i=$((i + 1))
  done
) &
camera=$!
# Lay cards only: touch the human's hand slots low, below the table's third row, so
# that no table card is ever selected and nothing is captured.
for round in $(seq 1 60); do
  for x in 139 172 205; do
    unlocked 11 || xdrive_touch "$x" 232
  done
  unlocked 11 && break
done
xdrive_check "a deal without any take unlocks 11 in exp.dat" unlocked 11
# banner_caught: one of the camera's shots shows the banner (the newest first, but for
# the one being written; each shot is looked at once).
declare -A looked=()
banner_caught() {
  local shot
  for shot in $(ls -r "$work"/shots/*.png 2>/dev/null | tail -n +2); do
    [ -n "${looked[$shot]:-}" ] && continue
    looked[$shot]=1
    [ -s "$shot" ] && banner_shown "$shot" 2>/dev/null && return 0
  done
  return 1
}
xdrive_check "its banner shows" xdrive_wait "the banner in a screenshot" banner_caught
touch "$work/stop"
wait "$camera" || true
xdrive_key Escape
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "the game ends with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0

cp "$dat" "$work/dat.before"
xdrive_start_game "$game" "$repo/resources"
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "a restart keeps the unlock and changes no record" cmp -s "$dat" "$work/dat.before"

[ "$XDRIVE_FAILURES" -eq 0 ]
