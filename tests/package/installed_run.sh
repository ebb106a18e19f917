#!/usr/bin/env bash
# The package unpacked into a scratch root (dpkg -x) and its program started from / in a
# virtual X server: it finds its pictures beside its bin/, opens a window at the scale its
# option asks for (over MORLAVIA_SCALE), shows the title screen, keeps its achievements in
# the profile named on the command line (a relative one too), starts in the full screen
# when asked, answers --help and --version, refuses a bad option with status 2, and ends
# with status 0 on Escape. Run over sdl12-compat (SDL 1.2 on SDL 2, as a device with only
# SDL 2 runs it), its title is the same picture at the screen's 16-bit colour.
# Usage: installed_run.sh PACKAGE.deb SOURCE_DIRECTORY PROGRAM (its installed path)
set -uo pipefail
deb=$1
source=$2
work=$(mktemp -d)
xvfb=""
game=""
stop() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
failures=0
check() {
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
# until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds (true) or SECONDS
# have passed (false).
until_true() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}
running() { kill -0 "$game" 2>/dev/null; }
# ended_with STATUS SECONDS: the game ends within SECONDS with STATUS.
ended_with() {
  until_true "$2" eval '! running' || return 1
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" = "$1" ]
}
# A fresh profile under DIRECTORY: "activeexp" naming the player's directory.
make_profile() {
  mkdir -p "$1/player"
  printf 'player\n' >"$1/activeexp"
  printf 'lang=Spanish\nname=player\n' >"$1/player/exp.cfg"
}

root="$work/root"
check "dpkg -x unpacks the package" dpkg -x "$deb" "$root"
program="$root$3"
unset MORLAVIA_SCALE MORLAVIA_DEVICE MORLAVIA_EXP_DIR MORLAVIA_SEED MORLAVIA_HOLD_MS

version=$(dpkg-deb --field "$deb" Version)
check "--version says morlavia $version" test "$("$program" --version)" = "morlavia $version"
check "--help shows the usage on stdout" grep -q '^Usage: morlavia' <<<"$("$program" --help 2>/dev/null)"
"$program" --scale 99 >"$work/out" 2>"$work/err"
status=$?
check "a bad value ends with status 2 (got $status), nothing on stdout" test "$status" = 2 -a ! -s "$work/out"
check "one line says why, then the usage" \
  test "$(head -n1 "$work/err")" = 'morlavia: --scale must be a whole number from 1 to 16, not "99"' -a \
       "$(sed -n 2p "$work/err")" = "Usage: morlavia [OPTION]..."

# A relative profile, started from the directory holding it, on SDL's dummy screen: the
# program moves to its share/morlavia and still signs in there.
make_profile "$work/relative"
(cd "$work" && SDL_VIDEODRIVER=dummy exec "$program" --profile relative) &
game=$!
check "a relative --profile is the one signed in to" until_true 60 test -d "$work/relative/player/velmor_morlavia/saves"
kill -TERM "$game" 2>/dev/null
check "and the game ends with status 0 when asked to" ended_with 0 30

# The virtual X server; -noreset keeps it alive between the game's connections.
fdfile="$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 800x600x24 3>"$fdfile" 2>/dev/null &
xvfb=$!
until_true 30 test -s "$fdfile"
export DISPLAY=":$(head -n1 "$fdfile")"
check "Xvfb answers on $DISPLAY" until_true 30 xdotool getdisplaygeometry

window=""
find_window() { window=$(xdotool search --name '^Morlavia$' 2>/dev/null | head -n1); [ -n "$window" ]; }
geometry() { xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/ *Geometry: //p'; }
shows_title() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  local diff
  diff=$(convert "$work/shot.png" -crop "$(identify -format '%wx%h' "$source/resources/bmps/mjugar.bmp")+225+175" +repage \
         "$source/resources/bmps/mjugar.bmp" -fuzz 4% -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
  [ "${diff%%.*}" = 0 ]
}

make_profile "$work/exp"
(cd / && MORLAVIA_SCALE=3 SDL_VIDEODRIVER=x11 exec "$program" --scale 1 --profile "$work/exp" --seed 7) &
game=$!
check "installed, started from /, its window opens" until_true 60 find_window
until_true 30 eval '[ "$(geometry)" = 320x240 ]'
check "at the scale of --scale 1, not MORLAVIA_SCALE=3 (got $(geometry))" test "$(geometry)" = 320x240
check "it shows the title screen" until_true 60 shows_title
check "it signed in to the profile given by --profile" test -d "$work/exp/player/velmor_morlavia/saves"
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" Escape
check "Escape on the title screen ends it with status 0" ended_with 0 30

# The title through sdl12-compat's libSDL-1.2 (Debian's libsdl1.2-compat keeps it in a
# directory of its own) beside the title on SDL 1.2, both without a profile (so without
# the sign-in banner), compared at 16-bit colour: SDL 2 widens the screen's 16-bit colours
# to 24 bits with other low bits.
compat=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/sdl12-compat
rgb_lines() { convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w3; }
same_at_16_bits() {
  [ "$(identify -format '%wx%h' "$1")" = "$(identify -format '%wx%h' "$2")" ] &&
    paste <(rgb_lines "$1") <(rgb_lines "$2") |
    awk '{ if (int($1 / 8) != int($4 / 8) || int($2 / 4) != int($5 / 4) || int($3 / 8) != int($6 / 8)) n++ }
         END { if (n) print n " pixels differ"; exit n > 0 }'
}
# title_on LIBRARY_PATH PICTURE: the title as the program shows it with LD_LIBRARY_PATH
# set to LIBRARY_PATH, written to PICTURE.
title_on() {
  (cd / && LD_LIBRARY_PATH=$1 SDL_VIDEODRIVER=x11 exec "$program" --scale 1 --profile "$work/no-profile") &
  game=$!
  until_true 60 find_window && until_true 60 shows_title && cp "$work/shot.png" "$2"
  local shown=$?
  [ -z "$1" ] || grep -q "$1/libSDL-1.2" "/proc/$game/maps" || { echo "not run on $1"; shown=1; }
  kill -TERM "$game" 2>/dev/null
  ended_with 0 30 && return $shown
}
check "the title on SDL 1.2" title_on "" "$work/title-sdl12.png"
check "the title over sdl12-compat ($compat), on its libSDL-1.2" title_on "$compat" "$work/title-compat.png"
check "the same picture, pixel for pixel at 16-bit colour" same_at_16_bits "$work/title-sdl12.png" "$work/title-compat.png"

(cd / && SDL_VIDEODRIVER=x11 exec "$program" --fullscreen --profile "$work/exp") &
game=$!
check "with --fullscreen its window opens" until_true 60 find_window
until_true 30 eval '[ "$(geometry)" = 800x600 ]'
check "and covers the whole 800x600 screen (got $(geometry))" test "$(geometry)" = 800x600
kill -TERM "$game" 2>/dev/null
check "and it ends with status 0 when asked to" ended_with 0 30
[ $failures = 0 ]
