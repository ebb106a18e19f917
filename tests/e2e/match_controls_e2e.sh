#!/usr/bin/env bash
# End to end: the match screen's new controls in the real program. The labels ("Tu
# turno" in the human's panel), the hint's control (the capture's table cards shaded,
# its hand card framed in gold, then played), a capture tried with cards that do not make
# fifteen ("No suman quince.", the selection kept), Escape once then a touch elsewhere
# (the match as it was), Escape twice (the title), and the pace: with "Rápida" the deal
# and a computer player's move are held half as long as with "Normal" (the lengths the
# program gives its held screens and motions, and the held steps of its loop, fewer);
# the deal's cards move (shots taken while it lasts differ).
# Usage: match_controls_e2e.sh GAME_BINARY REPOSITORY
set -euo pipefail
game=$1
repo=$2
. "$repo/scripts/xdrive.sh"
work=$(mktemp -d)
trap 'xdrive_stop; rm -rf "$work"' EXIT
export MORLAVIA_EXP_DIR="$work/exp"
bmps="$repo/resources/bmps"
# A seed whose two-player match the computer opens, leaving the human a capture of the
# 2 of cups with the three 3s and the 4 on the table; a 3 and a king make 13.
export MORLAVIA_SEED=4

gold="246,200,56" body="16,36,16" yellow_label="255,230,80"
# The hint's frame: the gold columns left and right of a hand card (x 123, 157, 191).
framed() { # SHOT SLOT
  local x=$((123 + 34 * $2))
  [ "$(xdrive_count "$1" $((x - 2)) 190 2 50 "$gold")" -ge 90 ] && [ "$(xdrive_count "$1" $((x + 32)) 190 2 50 "$gold")" -ge 90 ]
}
no_frame() { ! framed "$1" 0 && ! framed "$1" 1 && ! framed "$1" 2; }
# A message's dark box at its place (draw/layout.h), white text on it.
message_at() { # SHOT X Y
  [ "$(xdrive_count "$1" $(($2 - 3)) $(($3 + 1)) 2 3 "$body")" -ge 5 ] && [ "$(xdrive_count "$1" "$2" "$3" 60 9 255,255,255)" -gt 20 ]
}
question_shown() { [ "$(xdrive_count "$1" 64 92 190 40 "$body")" -gt 3000 ]; }
your_turn() { [ "$(xdrive_count "$1" 54 189 32 8 "$yellow_label")" -gt 20 ]; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
differ() { ! same "$1" "$2"; }
# Pixels that differ between two shots within a rectangle.
differing() { # SHOT SHOT X Y W H
  compare -metric AE "$1[${5}x${6}+${3}+${4}]" "$2[${5}x${6}+${3}+${4}]" null: 2>&1 || true
}

# The pace, measured twice on the same match: Normal, then Rápida. The computer opens and
# moves (one held screen), then the human lays a card: the human's own move and the
# computer's answer are held. The program counts how long the held screens it showed
# were to last, and its loop's held steps.
hold_counts() { # SPEED_TOUCHES FILE: writes "HELD_MS_AT_START HELD_MS_AFTER_A_ROUND HELD_STEPS_OF_THE_ROUND"
  MORLAVIA_HOLD_MS=10 xdrive_start_game "$game" "$repo/resources"
  local i
  for i in $(seq 1 "$1"); do xdrive_touch 60 160; done  # the speed's half row
  xdrive_touch 260 180
  xdrive_idle
  local p0 h0 m0 p1 h1 m1
  read -r p0 h0 m0 < <(xdrive_counts)
  xdrive_touch 139 232   # the first hand card, low: laid
  xdrive_idle
  read -r p1 h1 m1 < <(xdrive_counts)
  echo "$m0 $m1 $((h1 - h0))" >"$2"
  kill "$XDRIVE_GAME_PID" 2>/dev/null || true
  wait "$XDRIVE_GAME_PID" 2>/dev/null || true
  XDRIVE_GAME_PID=""
}

xdrive_start_xvfb
hold_counts 0 "$work/normal"
hold_counts 1 "$work/fast"   # one touch: Normal becomes Rápida
read -r normal_start normal_round normal_steps <"$work/normal"
read -r fast_start fast_round fast_steps <"$work/fast"
# The deal's 1.5 s and the computer's opening move's 1.5 s.
xdrive_check "Normal: the deal and the computer's opening move take 3000 ms (got $normal_start)" \
  test "$normal_start" = 3000
xdrive_check "Rápida: half as long ($fast_start against $normal_start)" test $((2 * fast_start)) = "$normal_start"
normal_delta=$((normal_round - normal_start)) fast_delta=$((fast_round - fast_start))
xdrive_check "Rápida: the human's move and the answer held half as long ($fast_delta ms against $normal_delta ms)" \
  test $((2 * fast_delta)) = "$normal_delta" -a "$normal_delta" -gt 0
xdrive_check "and the loop ran fewer held steps ($fast_steps against $normal_steps)" test "$fast_steps" -lt "$normal_steps"

# The controls, with short holds but long enough to catch a message (100 steps of 30 ms).
MORLAVIA_HOLD_MS=30 xdrive_start_game "$game" "$repo/resources"
# The deal (4.5 s at 30 ms steps): its cards fly from the dealer's deck, so that shots
# taken while it lasts, twenty passes of the loop apart, differ.
xdrive_press 260 180
xdrive_holding
for shot in 1 2 3; do
  steps=$(xdrive_held_steps)
  xdrive_shot "$work/dealing-$shot.png"
  xdrive_wait "twenty passes of the deal" xdrive_held_steps_beyond $((steps + 20))
done
xdrive_check "the deal's cards move: three shots, three frames" \
  eval 'differ "$work/dealing-1.png" "$work/dealing-2.png" && differ "$work/dealing-2.png" "$work/dealing-3.png"'
xdrive_idle
xdrive_shot "$work/turn.png"
xdrive_check "the human's panel says \"Tu turno\"" your_turn "$work/turn.png"
xdrive_check "no hand card framed before the hint" no_frame "$work/turn.png"

xdrive_touch 68 231     # Pista
xdrive_shot "$work/hint.png"
xdrive_check "the hint's control frames the hand card to play (the 2, in the middle)" framed "$work/hint.png" 1
xdrive_check "and shades the table cards" test "$(differing "$work/hint.png" "$work/turn.png" 62 70 200 50)" -gt 400
xdrive_touch 172 232    # the framed card: the capture
xdrive_idle
xdrive_shot "$work/captured.png"
xdrive_check "the capture played the framed card (the hand's middle is bare)" \
  test "$(xdrive_count "$work/captured.png" 160 195 26 40 128,32,32)" -gt 900
xdrive_check "the frame went with the card played" no_frame "$work/captured.png"

# A capture that does not make fifteen: a table card and a hand card worth something else.
xdrive_touch 78 80      # table slot 0
xdrive_shot "$work/selected.png"
xdrive_press 139 232    # hand card 0
xdrive_holding
xdrive_shot "$work/no-fifteen.png"
xdrive_check "\"No suman quince.\" shows on its box" message_at "$work/no-fifteen.png" 128 110
xdrive_idle
xdrive_shot "$work/after-no-fifteen.png"
xdrive_check "the card is back in the hand and the selection stays" same "$work/after-no-fifteen.png" "$work/selected.png"

# Escape once, then a touch elsewhere: the match as it was.
xdrive_key Escape
xdrive_shot "$work/question.png"
xdrive_check "Escape asks \"¿Abandonar la partida?\"" question_shown "$work/question.png"
xdrive_touch 160 30     # not on "Sí"
xdrive_shot "$work/kept.png"
xdrive_check "a touch elsewhere goes back to the match as it was" same "$work/kept.png" "$work/selected.png"
# Escape twice: the title.
xdrive_key Escape
xdrive_key Escape
xdrive_shot "$work/left.png"
xdrive_check "Escape twice leaves the match for the title" xdrive_shows "$work/left.png" "$bmps/mjugar.bmp" 225 175
xdrive_key Escape
xdrive_wait_exit 60 || true
xdrive_check "Escape on the title ends the program with status 0 (got $XDRIVE_EXIT_STATUS)" test "$XDRIVE_EXIT_STATUS" = 0
[ "$XDRIVE_FAILURES" -eq 0 ]
