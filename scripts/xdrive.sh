# Driving the real game in a virtual X server: start Xvfb and the game, touch the
# screen with xdotool, take screenshots with ImageMagick. Sourced by scripts/play and
# by the end-to-end tests.

XDRIVE_XVFB_PID=""
XDRIVE_GAME_PID=""
XDRIVE_WINDOW=""

# xdrive_start_xvfb [WIDTHxHEIGHT]: starts Xvfb (640x480 unless told) on a free display
# and exports DISPLAY.
xdrive_start_xvfb() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-640x480}x24" -nolisten tcp 3>"$fdfile" 2>/dev/null &
  XDRIVE_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  for i in $(seq 1 100); do  # until the server answers a client
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
  done
}

# xdrive_start_game BINARY RESOURCES: runs the game with RESOURCES as its working
# directory and waits for its window. A busy X server now and then refuses a new
# client; a game that ends before its window appears is therefore started once more.
xdrive_start_game() {
  local attempt
  for attempt in 1 2 3; do
    xdrive_try_start_game "$1" "$2" && return 0
    [ -n "$XDRIVE_GAME_PID" ] && return 1  # still running without a window: no retry
  done
  return 1
}

xdrive_try_start_game() {
  # The video driver is X11 only, so that a refused connection ends the game at once.
  # The window's scale is 1 (the handheld's pixels) unless MORLAVIA_SCALE is set; set
  # but empty, the game chooses it for the screen.
  (cd "$2" && SDL_VIDEODRIVER=x11 MORLAVIA_SCALE=${MORLAVIA_SCALE-1} exec "$1") &
  XDRIVE_GAME_PID=$!
  local i
  for i in $(seq 1 300); do
    XDRIVE_WINDOW=$(xdotool search --name '^Morlavia$' 2>/dev/null | head -n1 || true)
    [ -n "$XDRIVE_WINDOW" ] && break
    kill -0 "$XDRIVE_GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$XDRIVE_WINDOW" ]; then
    if kill -0 "$XDRIVE_GAME_PID" 2>/dev/null; then
      echo "the game's window did not appear on $DISPLAY" >&2
    else
      local status=0
      wait "$XDRIVE_GAME_PID" || status=$?
      XDRIVE_GAME_PID=""
      echo "the game ended with status $status before its window appeared on $DISPLAY" >&2
    fi
    return 1
  fi
  sleep 0.5
}

# xdrive_touch X Y: moves the pointer to (X, Y) of the game's screen, pauses, clicks.
xdrive_touch() {
  xdotool mousemove --window "$XDRIVE_WINDOW" "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}

# xdrive_key KEY: presses and releases a key in the game's window.
xdrive_key() {
  xdotool windowfocus --sync "$XDRIVE_WINDOW" 2>/dev/null || true
  xdotool key "$1"
  sleep 0.3
}

# xdrive_shot FILE: a PNG of the game's window (320x240 at scale 1).
xdrive_shot() {
  import -window "$XDRIVE_WINDOW" "$1"
}

# xdrive_pixel FILE X Y: the colour of one pixel as "r,g,b".
xdrive_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# xdrive_shows SHOT PICTURE X Y: true when SHOT holds PICTURE with its top-left corner
# at (X, Y), allowing for the 16-bit screen's coarser colours.
xdrive_shows() {
  local size diff
  size=$(identify -format '%wx%h' "$2")
  diff=$(convert "$1" -crop "${size}+$3+$4" +repage "$2" -fuzz 4% -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
  [ "${diff%%.*}" = "0" ]
}

# xdrive_wait_exit SECONDS: waits for the game to end and sets XDRIVE_EXIT_STATUS to its
# exit status, or to "timeout".
xdrive_wait_exit() {
  local i
  XDRIVE_EXIT_STATUS=timeout
  for i in $(seq 1 $(($1 * 10))); do
    kill -0 "$XDRIVE_GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$XDRIVE_GAME_PID" 2>/dev/null && return 1
  XDRIVE_EXIT_STATUS=0
  wait "$XDRIVE_GAME_PID" || XDRIVE_EXIT_STATUS=$?
  XDRIVE_GAME_PID=""
}

# xdrive_check DESCRIPTION COMMAND...: runs COMMAND and reports "ok:" or "FAILED:" with
# DESCRIPTION; failures are counted in XDRIVE_FAILURES.
XDRIVE_FAILURES=0
xdrive_check() {
  if "${@:2}"; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    XDRIVE_FAILURES=$((XDRIVE_FAILURES + 1))
  fi
}

# xdrive_stop: ends the game (if still running) and the X server.
xdrive_stop() {
  if [ -n "$XDRIVE_GAME_PID" ]; then kill "$XDRIVE_GAME_PID" 2>/dev/null || true; fi
  if [ -n "$XDRIVE_XVFB_PID" ]; then kill "$XDRIVE_XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}

# xdrive_count SHOT X Y W H R,G,B: how many pixels of the rectangle show the colour
# (within the 16-bit screen's rounding).
xdrive_count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fuzz 5% -fill black +opaque "rgb($6)" \
    -fill white -opaque "rgb($6)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
