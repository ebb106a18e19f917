#!/usr/bin/env bash
# The code's layering: app -> draw -> game and app -> achievements, nothing the other way;
# the rules in game/ include no SDL and hold no text for a player (no string at all: the
# program chooses every text from the rules' events); and no include cycle between the
# files of one folder (a .cpp and its .h count as one module).
# Usage: check_layers.sh REPOSITORY
set -euo pipefail
cd "$1"
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# allowed FOLDER: the folders that FOLDER's files may include.
allowed() {
  case $1 in
    game) echo "game" ;;
    draw) echo "draw game" ;;
    app) echo "app draw game achievements" ;;
    achievements) echo "achievements" ;;
  esac
}

for folder in game draw app achievements; do
  while IFS=: read -r file _ target; do
    target_folder=${target%%/*}
    if ! [[ " $(allowed "$folder") " == *" $target_folder "* ]]; then
      echo "$file includes $target: $folder/ may not depend on $target_folder/"
      failures=$((failures + 1))
    fi
  done < <(grep -rHoE '^#include "[a-z]+/[^"]+"' "$folder" | sed 's/#include "\(.*\)"/\1/; s/:/::/')
done

if grep -rnE '^#include\s*<SDL' game; then
  echo "the rules include SDL"
  failures=$((failures + 1))
fi

# Any string literal in the rules, comments and includes aside.
texts=$(grep -rnE '"' game --include='*.h' --include='*.cpp' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#include' |
        sed -E 's|^([^:]+:[0-9]+:)(.*)$|\1 \2|; s|//.*$||' | grep '"' || true)
if [ -n "$texts" ]; then
  echo "the rules hold text (the program's presentation chooses every text):"
  printf '%s\n' "$texts"
  failures=$((failures + 1))
fi

# Module-level include edges inside each folder, checked for cycles by tsort.
for folder in game draw app; do
  edges=$(grep -rHoE "^#include \"$folder/[^\"]+\"" "$folder" |
          sed -E "s|^$folder/([^.]+)\.[a-z]+:#include \"$folder/([^.]+)\.h\"|\1 \2|" |
          awk '$1 != $2')
  if [ -n "$edges" ] && ! printf '%s\n' "$edges" | tsort >/dev/null 2>"$errors" ; then
    echo "an include cycle among the files of $folder/:"
    cat "$errors"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "layers: ok"
[ "$failures" -eq 0 ]
