#!/usr/bin/env bash
# The null platform without any display: a whole match played from a script to its
# results, the same twice over with one seed (frames and kept files alike) and counted
# in the profile's statistics as the game on the screen counts it; cards that move, frame
# after frame, during the deal and a computer's move; and a script line it
# cannot read ends the run with status 2 and one line naming it, nothing played.
# Usage: null_platform.sh GAME_BINARY
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
unset DISPLAY

profile() {  # profile DIR: a fresh achievement profile of its own
  mkdir -p "$1/ana"
  printf 'ana\n' >"$1/activeexp"
  printf 'lang=Spanish\nname=ana\n' >"$1/ana/exp.cfg"
}

# Two players to 11 points; the human lays its cards one by one (a touch on a hand card
# with nothing selected lays it; at a hand's summary the touch goes on), until the match
# is over and its results wait for a choice. Then the results' frame.
{
  echo "touch 150 110"
  echo "touch 260 180"
  for _ in $(seq 300); do
    printf 'wait\ntouch 139 215\nwait\ntouch 172 215\nwait\ntouch 205 215\n'
  done
  echo "wait"
  echo "frame results.ppm"
} >"$work/match.txt"
play() {  # play RUN: the script from a fresh profile in $work/RUN
  mkdir -p "$work/$1"
  profile "$work/$1/profile"
  (cd "$work/$1" && "$game" --platform null --input "$work/match.txt" --seed 5 --profile profile 2>"$work/$1/err")
}
# The statistics kept, but for the id of the last match counted (each match has its own).
statistics() { grep -v "^counted " "$work/$1/profile/ana/velmor_morlavia/saves/statistics"; }
check "a whole match plays from the script (status 0)" play first
check "and again, from a fresh profile" play second
check "the same seed plays the same: the same results frame" cmp -s "$work/first/results.ppm" "$work/second/results.ppm"
check "and the same statistics" test "$(statistics first)" = "$(statistics second)"
check "the match is counted as played, won or lost, in the 2-player simple column" \
  grep -qE '^2 simple 1 [01] 0 [1-9]' <(statistics first)
check "no match is left to continue" test ! -e "$work/first/profile/ana/velmor_morlavia/saves/match"
check "the results frame is a 320x240 PPM" test "$(head -c 15 "$work/first/results.ppm" | tr '\n' ' ')" = "P6 320 240 255 "
check "nothing said on stderr but the sign-in" test -z "$(grep -v 'signed in\|sesi' "$work/first/err" || true)"

# Cards that move, frame by frame on the script's clock: a frame every 50 ms for 4 s from
# the start of a match (seed 5: the deal, 1.5 s; the human dealer's sweep, 1 s; then the
# rival's first move, a card laid, 1.5 s). Every frame of the deal differs from the others,
# and so do the frames of the rival's card on its way to the table.
{
  echo "touch 260 180"
  for i in $(seq 80); do printf 'ticks 50\nframe moving-%02d.ppm\n' "$i"; done
} >"$work/moving.txt"
mkdir -p "$work/moving"
(cd "$work/moving" && "$game" --platform null --input "$work/moving.txt" --seed 5 --profile none 2>/dev/null)
distinct() {  # distinct FIRST LAST: how many different frames among moving-FIRST..LAST
  local i
  for i in $(seq -f %02g "$1" "$2"); do md5sum <"$work/moving/moving-$i.ppm"; done | sort -u | wc -l
}
check "the deal moves: its 30 frames all differ ($(distinct 1 30))" test "$(distinct 1 30)" = 30
check "the rival's move moves: 5 different frames of its card's flight ($(distinct 50 54))" test "$(distinct 50 54)" = 5
check "then the move rests on the table: the same frame ($(distinct 56 78))" test "$(distinct 56 78)" = 1

# Lines it cannot read: status 2, the file and line named, nothing written (an empty card
# for a profile: nothing else to say).
mkdir -p "$work/card"
bad_line() {  # bad_line LINE: the script "frame a.ppm", LINE, "frame b.ppm"
  mkdir -p "$work/none"  # a profile with no user: nothing to say about it
  printf 'frame a.ppm\n%s\nframe b.ppm\n' "$1" >"$work/bad.txt"
  local status=0
  (cd "$work" && rm -f a.ppm b.ppm && "$game" --platform null --input bad.txt --profile "$work/card" 2>"$work/said") || status=$?
  [ "$status" = 2 ] && grep -q "bad.txt:2: cannot read" "$work/said" && [ "$(wc -l <"$work/said")" = 1 ] &&
    [ ! -e "$work/a.ppm" ] && [ ! -e "$work/b.ppm" ]
}
for line in "jump 3" "key" "key Hyper" "key Return Escape" "touch 320 10" "touch 5" "touch -1 4" "touch 1e2 3" \
            "ticks" "ticks -5" "ticks 99999999999" "wait now" "frame" "frame a b" "quit please"; do
  check "\"$line\" ends the run with status 2 naming line 2" bad_line "$line"
done
status=0
"$game" --platform null --input "$work/none.txt" 2>"$work/said" || status=$?
check "a missing input ends with status 2 and says so (status $status)" \
  test "$status" = 2 -a "$(grep -c 'cannot read the input' "$work/said")" = 1

[ "$failures" -eq 0 ]
