#!/usr/bin/env bash
# Self-play's review of a seat: the same matches get the same review line for line, every
# decision has its line, and the closing line's count, mean loss and grades are those of
# the lines.
#   check_review.sh SELFPLAY
# In a cross build MORLAVIA_EMULATOR holds the command that runs the binary (qemu-arm ...).
set -euo pipefail
selfplay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  ${MORLAVIA_EMULATOR:-} "$selfplay" --mode core --seed 21 --matches 3 --players 2 --target 11 --levels easy,normal \
    --review 0 --review-budget 3000 | grep '^review'
}
run >"$work/first"
run >"$work/second"
cmp "$work/first" "$work/second" || { echo "the same matches were reviewed differently"; exit 1; }
grep -q '^review match 1 hand 1: played ' "$work/first" || { echo "no decision lines"; exit 1; }
closing=$(grep '^review of seat 0: ' "$work/first") || { echo "no closing line"; exit 1; }
echo "$closing"
grep '^review match' "$work/first" | awk -v closing="$closing" '
  { for (i = 1; i < NF; i++) { if ($i == "loss") loss = $(i + 1); if ($i == "grade") grade = $(i + 1) } g[grade]++
    if (grade != "forced") { n++; s += loss } }
  END {
    want = sprintf("review of seat 0: %d decisions, mean loss %.3f; best %d, good %d, inexact %d, mistake %d, serious %d, forced %d",
                   n, s / n, g["best"], g["good"], g["inexact"], g["mistake"], g["serious"], g["forced"])
    if (want != closing) { print "the closing line should be: " want; exit 1 }
    if (g["best"] == 0 || g["best"] == n) { print "no choice of the easy player was told apart"; exit 1 } }'
