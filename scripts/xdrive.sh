# Driving the real game in a virtual X server: start Xvfb and the game, touch the
# screen with xdotool, take screenshots with ImageMagick. Sourced by scripts/play and
# by the end-to-end tests.
#
# Nothing here waits a fixed time for the game: the game writes how many passes of its
# main loop and how many held steps it has run (MORLAVIA_LOOP_COUNTS), and every touch
# or key waits until the game has run the passes that take it and show its frame; a
# busy machine makes the waits longer, not the checks wrong. Every wait has a generous
# deadline (XDRIVE_DEADLINE seconds, 120 unless set) and says so when it runs out.

XDRIVE_XVFB_PID=""
XDRIVE_GAME_PID=""
XDRIVE_WINDOW=""
XDRIVE_COUNTS=""
XDRIVE_DEADLINE=${XDRIVE_DEADLINE:-120}

# xdrive_start_xvfb [WIDTHxHEIGHT]: starts Xvfb (640x480 unless told) on a free display
# and exports DISPLAY. The server keeps running when its last client leaves
# (-noreset): SDL's first connection, a probe, is closed before its window opens, and a
# server that resets then refuses the next one.
xdrive_start_xvfb() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-640x480}x24" -nolisten tcp 3>"$fdfile" 2>/dev/null &
  XDRIVE_XVFB_PID=$!
  xdrive_wait "Xvfb to name its display" test -s "$fdfile" || true
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  xdrive_wait "Xvfb on $DISPLAY to answer" xdotool getdisplaygeometry || true
}

# xdrive_wait DESCRIPTION COMMAND...: runs COMMAND (quietly) until it succeeds; false,
# after a line naming DESCRIPTION, when XDRIVE_DEADLINE seconds pass first.
xdrive_wait() {
  local description=$1 end=$((SECONDS + XDRIVE_DEADLINE))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "gave up waiting for $description after $XDRIVE_DEADLINE s" >&2
      return 1
    fi
    sleep 0.05
  done
}

# xdrive_counts: the game's "PASSES HELD_STEPS" (0 0 before its first pass).
xdrive_counts() {
  local counts=""
  [ -n "$XDRIVE_COUNTS" ] && counts=$(cat "$XDRIVE_COUNTS" 2>/dev/null)
  echo "${counts:-0 0}"
}
xdrive_passes() { local c; c=$(xdrive_counts); echo "${c%% *}"; }
xdrive_held_steps() { local c; c=$(xdrive_counts); echo "${c##* }"; }

# xdrive_passes_reach N: true once the game has run N passes (or has ended).
xdrive_passes_reach() {
  [ "$(xdrive_passes)" -ge "$1" ] || ! kill -0 "$XDRIVE_GAME_PID" 2>/dev/null
}

# xdrive_caught_up: waits until the game has taken whatever was sent to it so far and
# shown the frame that follows: three more passes of its loop (the next pass takes the
# input, the one after shows nothing older than it). During a held screen passes stop,
# so this also waits for the hold to end.
xdrive_caught_up() {
  local target=$(($(xdrive_passes) + 3))
  xdrive_wait "the game to run pass $target" xdrive_passes_reach "$target"
}

# xdrive_idle: waits until the game stands waiting for the human: five passes in a row
# with no held step among them (the computer players' moves and the messages are over).
xdrive_idle() {
  local end=$((SECONDS + XDRIVE_DEADLINE)) counts passes held
  counts=$(xdrive_counts)
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$XDRIVE_GAME_PID" 2>/dev/null || return 0
    sleep 0.1
    local now
    now=$(xdrive_counts)
    passes=$((${now%% *} - ${counts%% *}))
    held=$((${now##* } - ${counts##* }))
    if [ "$held" -ne 0 ]; then
      counts=$now  # still holding: start over
    elif [ "$passes" -ge 5 ]; then
      return 0
    fi
  done
  echo "gave up waiting for the game to stand idle after $XDRIVE_DEADLINE s" >&2
  return 1
}

# xdrive_holding: waits until the game is holding a screen (its held steps are counting).
xdrive_holding() {
  local before
  before=$(xdrive_held_steps)
  xdrive_wait "the game to hold a screen" xdrive_held_steps_beyond "$before"
}
xdrive_held_steps_beyond() { [ "$(xdrive_held_steps)" -gt "$1" ]; }

# xdrive_start_game BINARY RESOURCES: runs the game with RESOURCES as its working
# directory, waits for its window and its first frame. A start that fails (the game
# ends before its window appears) is tried once more, and said so.
xdrive_start_game() {
  xdrive_try_start_game "$1" "$2" && return 0
  [ -n "$XDRIVE_GAME_PID" ] && return 1  # still running without a window: no retry
  echo "the game's start failed; starting it once more"
  xdrive_try_start_game "$1" "$2"
}

xdrive_try_start_game() {
  # The video driver is X11 only, so that a refused connection ends the game at once.
  # The window's scale is 1 (the handheld's pixels) unless MORLAVIA_SCALE is set; set
  # but empty, the game chooses it for the screen. A desktop, unless the caller says.
  XDRIVE_COUNTS=$(mktemp)
  rm -f "$XDRIVE_COUNTS"
  (cd "$2" && SDL_VIDEODRIVER=x11 MORLAVIA_SCALE=${MORLAVIA_SCALE-1} MORLAVIA_DEVICE=${MORLAVIA_DEVICE:-desktop} \
    MORLAVIA_LOOP_COUNTS="$XDRIVE_COUNTS" exec "$1") &
  XDRIVE_GAME_PID=$!
  xdrive_wait "the game's window on $DISPLAY" xdrive_window_found || true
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
  xdrive_wait "the game's first frame" xdrive_passes_reach 2
}

# True once the game's window exists (XDRIVE_WINDOW set), or the game has ended.
xdrive_window_found() {
  XDRIVE_WINDOW=$(xdotool search --name '^Morlavia$' 2>/dev/null | head -n1 || true)
  [ -n "$XDRIVE_WINDOW" ] || ! kill -0 "$XDRIVE_GAME_PID" 2>/dev/null
}

# xdrive_touch X Y: moves the pointer to (X, Y) of the game's screen, clicks, and waits
# until the game has taken the touch and shown what follows.
xdrive_touch() {
  xdrive_press "$1" "$2"
  xdrive_caught_up
}

# xdrive_press X Y: the same touch, without waiting for the game to take it.
xdrive_press() {
  xdotool mousemove --sync --window "$XDRIVE_WINDOW" "$1" "$2"
  xdotool click 1
}

# xdrive_key KEY: presses and releases a key in the game's window, and waits until the
# game has taken it.
xdrive_key() {
  xdotool windowfocus --sync "$XDRIVE_WINDOW" 2>/dev/null || true
  xdotool key "$1"
  xdrive_caught_up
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
  local end=$((SECONDS + $1))
  XDRIVE_EXIT_STATUS=timeout
  while kill -0 "$XDRIVE_GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.05
  done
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
  [ -n "$XDRIVE_COUNTS" ] && rm -f "$XDRIVE_COUNTS" "$XDRIVE_COUNTS.new"
  return 0
}

# xdrive_count SHOT X Y W H R,G,B: how many pixels of the rectangle show the colour
# (within the 16-bit screen's rounding).
xdrive_count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fuzz 5% -fill black +opaque "rgb($6)" \
    -fill white -opaque "rgb($6)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
