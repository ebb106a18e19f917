#!/usr/bin/env bash
# End to end on a 1280x800 desktop (Xvfb), the window scale left to the game (3 there):
# the window is 960x720; touches at (3x, 3y) act as at (x, y) on the handheld's screen,
# so that one seeded visit (options, "Jugar", two cards played) shows, scaled down by 3,
# the very frames the same visit shows at scale 1; F11 and Alt+Enter show the frame full
# screen, centred on black, and touches there land as well; a resized window centres
# the frame too; the window's close request ends the program at once during a computer
# player's move; as a handheld (MORLAVIA_DEVICE) the window is the handheld's 320x240
# screen whatever the desktop's size; and the null platform, playing the same visit from
# a script without any display, draws the very frames of the window.
# Usage: desktop_e2e.sh GAME_BINARY REPOSITORY CLOSE_REQUEST_TOOL
set -euo pipefail
game=$1
repo=$2
close_request=$3
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp" MORLAVIA_SEED=7 MORLAVIA_HOLD_MS=1
mkdir "$work/cwd"  # started here, the game finds its pictures and font by itself

geometry() { xdotool getwindowgeometry "$XDRIVE_WINDOW" | awk '/Geometry/ { print $2 }'; }
# same A B [CROP]: A (cropped to CROP, then scaled down to 320x240) equals B pixel for pixel.
same() {
  local diff
  diff=$(convert "$1" ${3:+-crop "$3" +repage} -sample 320x240 "$2" -metric AE -compare -format '%[distortion]' info: 2>&1)
  [ "$diff" = 0 ]
}
differ() { ! compare -metric AE "$1" "$2" null: 2>/dev/null; }
# black_around SHOT FRAME: everything of SHOT outside the rectangle FRAME (x0,y0 x1,y1) is black.
black_around() {
  [ "$(convert "$1" -fill black -draw "rectangle $2" -format '%[max]' info:)" = 0 ]
}
# settled FILE [root]: a screenshot of the window (or of the whole screen) once the game
# stands waiting for the human (no computer move or message held, passes running).
settled() {
  xdrive_idle
  if [ "${2:-}" = root ]; then import -window root "$1"; else import -window "$XDRIVE_WINDOW" "$1"; fi
}
# tap X Y: a touch at (X, Y) of the screen (the full screen has no window of its own to
# aim at), once the game has taken it.
tap() {
  xdotool mousemove --sync "$1" "$2"
  xdotool click 1
  xdrive_caught_up
}

xdrive_start_xvfb 1280x800

# The seeded visit at scale 1 (the handheld's pixels): the reference frames.
MORLAVIA_SCALE=1 xdrive_start_game "$game" "$work/cwd"
xdrive_shot "$work/1-start.png"
xdrive_touch 150 85     # players: 3
xdrive_touch 150 110    # points: 11
xdrive_shot "$work/1-options.png"
xdrive_touch 260 180    # Jugar
settled "$work/1-match.png"
xdrive_touch 139 215    # the first card of the hand
settled "$work/1-card.png"
xdrive_touch 172 215    # the second
settled "$work/1-card2.png"
xdrive_key Escape       # asks whether to leave the match
xdrive_key Escape       # leaves it
xdrive_key Escape       # and the title ends the program
xdrive_wait_exit 60 || true
xdrive_check "options shown as touched (3 players)" xdrive_shows "$work/1-options.png" "$repo/resources/bmps/m3.bmp" 200 75
xdrive_check "the touched card was played" differ "$work/1-match.png" "$work/1-card.png"

# The same visit on the null platform, without any display: its frames are the window's.
cat >"$work/visit.txt" <<'VISIT'
frame null-start.ppm
touch 150 85
touch 150 110
frame null-options.ppm
touch 260 180
wait
frame null-match.ppm
touch 139 215
wait
frame null-card.ppm
touch 172 215
wait
frame null-card2.ppm
VISIT
(cd "$work" && env -u DISPLAY "$game" --platform null --input visit.txt)
for shot in start options match card card2; do
  xdrive_check "the null platform's $shot frame equals the window's" same "$work/1-$shot.png" "$work/null-$shot.ppm"
done

# The same visit at the scale the game chooses, touched at three times the positions.
MORLAVIA_SCALE= xdrive_start_game "$game" "$work/cwd"
xdrive_check "the window is 960x720 on a 1280x800 screen (got $(geometry))" test "$(geometry)" = 960x720
xdrive_shot "$work/3-start.png"
xdrive_touch 450 255
xdrive_touch 450 330
xdrive_shot "$work/3-options.png"
xdrive_touch 780 540
settled "$work/3-match.png"
xdrive_touch 417 645
settled "$work/3-card.png"
for shot in start options match card; do
  xdrive_check "$shot: scaled down by 3, the frame equals the scale-1 frame" same "$work/3-$shot.png" "$work/1-$shot.png"
done

xdrive_key F11
settled "$work/full.png" root
xdrive_check "F11: the frame fills the screen's middle at scale 3" same "$work/full.png" "$work/1-card.png" 960x720+160+40
xdrive_check "F11: black all around the frame" black_around "$work/full.png" "160,40 1119,759"
tap $((160 + 3 * 172)) $((40 + 3 * 215))  # the second card, touched on the full screen
settled "$work/full-card2.png" root
xdrive_check "a touch on the full screen lands where it would on the handheld" same "$work/full-card2.png" "$work/1-card2.png" 960x720+160+40
xdrive_key F11
xdrive_check "F11 again: back to the 960x720 window (got $(geometry))" test "$(geometry)" = 960x720
xdrive_shot "$work/window-again.png"
xdrive_check "the window shows the frame again" same "$work/window-again.png" "$work/1-card2.png"
xdrive_key alt+Return
settled "$work/alt.png" root
xdrive_check "Alt+Enter: full screen" same "$work/alt.png" "$work/1-card2.png" 960x720+160+40
xdrive_key alt+Return
xdrive_check "Alt+Enter again: the window (got $(geometry))" test "$(geometry)" = 960x720

xdotool windowsize "$XDRIVE_WINDOW" 1000 800
settled "$work/resized.png"
xdrive_check "a resized window (got $(geometry)) centres the frame at scale 3" same "$work/resized.png" "$work/1-card2.png" 960x720+20+40
xdrive_check "black around it" black_around "$work/resized.png" "20,40 979,759"
xdrive_key Escape       # asks whether to leave the match
xdrive_key Escape       # leaves it
xdrive_key Escape       # and the title ends the program
xdrive_wait_exit 60 || true
xdrive_check "Escape three times: the program ends with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0

# The close request during a computer player's move, with the held steps of real play:
# the game is stopped, its counts read and the request sent, then it goes on. It must
# end (status 0) within 5 s and within a few passes of its loop and held steps: a hold
# cut short at its next step, the pass ending, one more pass taking the request. A
# sanitized build's leak check at exit takes a while of its own: it is left out of this
# one run (every other run here checks for leaks).
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 MORLAVIA_HOLD_MS= MORLAVIA_SCALE= \
  xdrive_start_game "$game" "$work/cwd"
xdrive_touch 450 255
xdrive_touch 450 255    # players: 4
xdrive_touch 780 540    # Jugar
xdrive_idle             # the computer players who open before the human
xdrive_press 417 645    # the human plays; three computer moves follow, 1.5 s each
xdrive_holding
kill -STOP "$XDRIVE_GAME_PID"
read -r passes held _ < <(xdrive_counts)
"$close_request" "$XDRIVE_WINDOW"
kill -CONT "$XDRIVE_GAME_PID"
start=$SECONDS
xdrive_wait_exit 60 || true
elapsed=$((SECONDS - start))
read -r passes_after held_after _ < <(xdrive_counts)
more=$((passes_after - passes + held_after - held))
xdrive_check "the close request during a computer move ends the program (status $XDRIVE_EXIT_STATUS)" \
  test "$XDRIVE_EXIT_STATUS" = 0
xdrive_check "within 5 s (${elapsed} s) and a few passes and held steps ($((passes_after - passes)) and $((held_after - held)))" \
  test "$elapsed" -le 5 -a "$more" -le 5

# As the handheld: the 320x240 screen drawn as it is.
MORLAVIA_DEVICE=handheld MORLAVIA_SCALE= xdrive_start_game "$game" "$work/cwd"
xdrive_check "as a handheld the window is 320x240 (got $(geometry))" test "$(geometry)" = 320x240
xdrive_shot "$work/handheld.png"
xdrive_check "and shows the same title frame" same "$work/handheld.png" "$work/1-start.png"
xdrive_key Escape
xdrive_wait_exit 60 || true

[ "$XDRIVE_FAILURES" -eq 0 ]
