#!/usr/bin/env bash
# Plays the golden match again and compares its transcript with the one checked in, so
# that any change of a computer player's choice (or of the scoring) shows up.
# Usage: check_transcript.sh SELFPLAY_BINARY GOLDEN_FILE PLAYERS RULES SEED
set -euo pipefail
selfplay=$1 golden=$2 players=$3 rules=$4 seed=$5
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$selfplay" --seed "$seed" --matches 1 --players "$players" --rules "$rules" --transcript "$actual" >/dev/null
if ! diff -u "$golden" "$actual"; then
  echo "The match differs from $golden. If the change is intended, run scripts/regen-golden." >&2
  exit 1
fi
