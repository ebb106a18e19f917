#!/usr/bin/env bash
# The code's layering: app -> draw -> game and app -> achievements, nothing the other way;
# storage/ (keeping files safely) is the bottom layer beside game/: the service, the view
# and the shell may use it, it uses nothing of ours, and the rules never touch files
# through it. The rules in game/ and storage/ include no SDL; the rules hold no text for a
# player (no string at all: the program chooses every text from the rules' events); and no
# include cycle between the files of one folder (a .cpp and its .h count as one module).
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
    storage) echo "storage" ;;
    draw) echo "draw game storage" ;;
    platform) echo "platform draw storage" ;;
    app) echo "app platform draw game achievements storage" ;;
    achievements) echo "achievements storage" ;;
  esac
}

for folder in game storage draw platform app achievements; do
  while IFS=: read -r file _ target; do
    target_folder=${target%%/*}
    if ! [[ " $(allowed "$folder") " == *" $target_folder "* ]]; then
      echo "$file includes $target: $folder/ may not depend on $target_folder/"
      failures=$((failures + 1))
    fi
  done < <(grep -rHoE '^#include "[a-z]+/[^"]+"' "$folder" | sed 's/#include "\(.*\)"/\1/; s/:/::/')
done

for folder in game storage; do
  if grep -rnE '^#include\s*<SDL' "$folder"; then
    echo "$folder/ includes SDL"
    failures=$((failures + 1))
  fi
done

# SDL's window, event, timer and delay calls belong to the SDL back end alone (the null
# and browser back ends open SDL's dummy video for their canvas, nothing more).
platform_calls='SDL_(GetTicks|Delay|PollEvent|PushEvent|PeepEvents|WaitEvent|SetVideoMode|Flip|UpdateRects?|WM_[A-Za-z]+|GetMouseState|ShowCursor|Init|InitSubSystem|Joystick[A-Za-z]*|SetEventFilter|GetVideoInfo|VideoInit)[[:space:]]*\('
if grep -rnE "$platform_calls" game storage draw app achievements; then
  echo "SDL's window, event, timer or delay calls outside platform/"
  failures=$((failures + 1))
fi
if grep -rnE "$platform_calls" platform | grep -vE '^platform/(sdl[a-z_]*|null|browser)\.cpp:'; then
  echo "SDL's window, event, timer or delay calls outside the SDL back end"
  failures=$((failures + 1))
fi
if grep -nE "$platform_calls" platform/null.cpp platform/browser.cpp | grep -vE 'SDL_(Init|SetVideoMode)[[:space:]]*\('; then
  echo "the null or browser back end calls SDL for more than its dummy canvas"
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
for folder in game storage draw platform app; do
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
