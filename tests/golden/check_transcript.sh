#!/usr/bin/env bash
# Plays the golden match again and compares its transcript with the one checked in, so
# that any change of a computer player's choice (or of the scoring) shows up. The match
# is played four times: by touches without any achievement profile, by touches signed
# in to a fresh one, which must not change a single move, by the rules alone, and by the
# rules alone with the match written to its saved file and read back at every turn.
# Usage: check_transcript.sh SELFPLAY_BINARY GOLDEN_FILE PLAYERS RULES SEED
# In a cross build MORLAVIA_EMULATOR holds the command that runs the binary (qemu-arm ...).
set -euo pipefail
selfplay=$1 golden=$2 players=$3 rules=$4 seed=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/none" "$work/profile/ana"
printf 'ana\n' >"$work/profile/activeexp"
printf 'lang=Spanish\nname=Ana\n' >"$work/profile/ana/exp.cfg"
for profile in none profile; do
  ${MORLAVIA_EMULATOR:-} "$selfplay" --seed "$seed" --matches 1 --players "$players" --rules "$rules" \
    --profile "$work/$profile" --transcript "$work/$profile.txt" >"$work/$profile.summary"
  if ! diff -u "$golden" "$work/$profile.txt"; then
    echo "The match ($profile) differs from $golden. If the change is intended, run scripts/regen-golden." >&2
    exit 1
  fi
done
${MORLAVIA_EMULATOR:-} "$selfplay" --seed "$seed" --matches 1 --players "$players" --rules "$rules" --mode core \
  --transcript "$work/core.txt" >"$work/core.summary"
if ! diff -u "$golden" "$work/core.txt"; then
  echo "The match played by the rules alone differs from $golden." >&2
  exit 1
fi
# Stopped at every turn of the human's seat, written as the saved match and read back
# (mid-deal and just before each hand's end among them), it plays on to the same end.
${MORLAVIA_EMULATOR:-} "$selfplay" --seed "$seed" --matches 1 --players "$players" --rules "$rules" --mode core \
  --reload 1 --transcript "$work/reload.txt" >"$work/reload.summary"
if ! diff -u "$golden" "$work/reload.txt"; then
  echo "The match read back from its saved file at every turn differs from $golden." >&2
  exit 1
fi
grep -q "achievements unlocked 0" "$work/none.summary"
test -f "$work/profile/ana/velmor_morlavia/exp.dat"
