#!/usr/bin/env bash
# End to end, the program's start-up wherever and however it is started: from another
# directory (it finds the build tree's resources, and opens no audio device even where
# SDL could not open one); installed into a temporary prefix with cmake --install (the
# program, its pictures and font, a valid desktop entry and icons made from the game
# icon), started from / , making its own profile where a desktop has none; and every
# failure as one line on stderr with status 1: no resources anywhere, a dead DISPLAY (no
# falling back to drawing in the terminal), the X11 driver asked for without a display,
# a bad MORLAVIA_SCALE.
# Usage: startup_e2e.sh GAME_BINARY REPOSITORY BUILD_DIRECTORY
set -uo pipefail
game=$1
repo=$2
build=$3
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp"
mkdir -p "$work/exp"  # an empty base: no profile, and nothing said, as on a console without one
mkdir -p "$work/elsewhere" "$work/empty"

# runs_until_asked DESCRIPTION DIRECTORY: the game, started in DIRECTORY on SDL's dummy
# screen, runs (ten passes of its loop go by), ends with status 0 when asked to (SIGTERM
# is SDL's quit request) and has printed nothing.
runs_until_asked() {
  local status
  XDRIVE_COUNTS="$work/counts"
  rm -f "$XDRIVE_COUNTS"
  (cd "$2" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver MORLAVIA_LOOP_COUNTS="$XDRIVE_COUNTS" \
    "$game") >"$work/out" 2>"$work/err" &
  XDRIVE_GAME_PID=$!
  xdrive_wait "ten passes of the game's loop" xdrive_passes_reach 10 || true
  kill -TERM "$XDRIVE_GAME_PID" 2>/dev/null
  wait "$XDRIVE_GAME_PID"
  status=$?
  XDRIVE_GAME_PID=""
  xdrive_check "$1: runs, then ends with status 0 (got $status) and prints nothing" \
    test "$status" = 0 -a ! -s "$work/err" -a ! -s "$work/out"
  cat "$work/err"
}

# fails_with DESCRIPTION PATTERN COMMAND...: COMMAND ends with status 1 and prints exactly
# one line on stderr, matching PATTERN (an extended regular expression). A game that
# runs instead is stopped after a minute (status 124), and the check fails.
fails_with() {
  local status line
  timeout 60 "${@:3}" </dev/null >"$work/out" 2>"$work/err"
  status=$?
  line=$(head -n1 "$work/err")
  xdrive_check "$1: status 1 (got $status), one line: $line" \
    test "$status" = 1 -a "$(grep -c . "$work/err")" = 1
  xdrive_check "$1: the line tells $2" grep -Eq "$2" "$work/err"
}

runs_until_asked "started from another directory" "$work/elsewhere"

# Installed into a temporary prefix, started from the root directory.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
xdrive_check "cmake --install succeeds" test $? = 0
xdrive_check "the program is in bin/" test -x "$prefix/bin/morlavia"
xdrive_check "the pictures and the font are in share/morlavia" \
  test -f "$prefix/share/morlavia/bmps/mjugar.bmp" -a -f "$prefix/share/morlavia/data/pixelberry.ttf"
xdrive_check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/org.morlavia.morlavia.desktop"
xdrive_check "the desktop entry starts morlavia with its icon" \
  grep -qx 'Exec=morlavia' "$prefix/share/applications/org.morlavia.morlavia.desktop"
for scale in 2 4 8; do
  size=$((24 * scale))
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/morlavia.png"
  xdrive_check "a ${size}x${size} icon" test "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}"
  diff=$(convert "$icon" -background black -flatten "(" "$repo/resources/bmps/exp.icon.bmp" -sample "${size}x${size}" ")" \
         -metric AE -compare -format '%[distortion]' info: 2>&1)
  xdrive_check "the ${size}x${size} icon is the game icon enlarged (differing pixels: $diff)" test "$diff" = 0
done
runs_until_asked "installed, started from /" /
xdrive_start_xvfb
xdrive_start_game "$prefix/bin/morlavia" /
xdrive_shot "$work/installed.png"
xdrive_check "installed, its window shows the title screen's pictures" \
  xdrive_shows "$work/installed.png" "$repo/resources/bmps/mjugar.bmp" 225 175
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "and Escape ends it with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0

# Installed, on a desktop with no profile anywhere (no MORLAVIA_EXP_DIR, no console's
# card): the first start makes the desktop profile in the user's data directory, signs
# in to it, and a match started there has its options kept in the game's saves.
if [ ! -d /mnt/sd/exp ]; then
  saved_exp=$MORLAVIA_EXP_DIR saved_home=${HOME:-} saved_data=${XDG_DATA_HOME-unset}
  unset MORLAVIA_EXP_DIR XDG_DATA_HOME
  export HOME="$work/home"
  mkdir -p "$HOME/.local/share"  # the data directory is the user's; the game makes nothing above its own
  base="$HOME/.local/share/morlavia/exp"
  xdrive_start_game "$prefix/bin/morlavia" /
  user=$(cat "$base/activeexp" 2>/dev/null || true)
  xdrive_check "the installed game makes the desktop profile, activeexp naming the user's directory ($user)" \
    test -n "$user" -a -d "$base/$user"
  xdrive_check "whose exp.cfg holds the language and the login name" \
    test "$(cat "$base/$user/exp.cfg" 2>/dev/null)" = "$(printf 'lang=Spanish\nname=%s' "$(id -un)")"
  xdrive_touch 260 180    # Jugar
  xdrive_key Escape
  xdrive_key Escape
  xdrive_wait_exit 60 || true
  xdrive_check "it signs in there and keeps the options of the match begun" \
    test -f "$base/$user"/*/exp.title -a -f "$base/$user"/*/saves/options
  export MORLAVIA_EXP_DIR=$saved_exp HOME=$saved_home
  [ "$saved_data" = unset ] || export XDG_DATA_HOME=$saved_data
fi
xdrive_stop

# Failures.
mkdir -p "$work/lonely"
cp "$game" "$work/lonely/morlavia"
fails_with "no resources anywhere" "bmps/ and data/.*$work/empty, $work/lonely/resources, $work/share/morlavia" \
  env -C "$work/empty" SDL_VIDEODRIVER=dummy "$work/lonely/morlavia"
fails_with "a dead DISPLAY" "cannot open a window.*terminal.*DISPLAY :9876" \
  env -u SDL_VIDEODRIVER DISPLAY=:9876 "$game"
fails_with "no DISPLAY at all" "cannot open a window.*DISPLAY not set" \
  env -u SDL_VIDEODRIVER -u DISPLAY "$game"
fails_with "the X11 driver asked for, its display dead" "cannot start SDL's video: .+ \(DISPLAY :9876\)" \
  env SDL_VIDEODRIVER=x11 DISPLAY=:9876 "$game"
# A desktop's setting: said so, since on a machine with a console's card (/mnt/sd) and
# SDL's dummy screen (no size) the game would take itself for the handheld.
fails_with "a bad MORLAVIA_SCALE" "MORLAVIA_SCALE must be a whole number from 1 to 16, not \"big\"" \
  env SDL_VIDEODRIVER=dummy MORLAVIA_DEVICE=desktop MORLAVIA_SCALE=big "$game"

[ "$XDRIVE_FAILURES" -eq 0 ]
