#!/usr/bin/env bash
# The manual page and the AppStream file as the build makes them: the page formats without
# a warning from groff or man and names every option that the program's --help shows; the
# AppStream file passes appstreamcli's validation, its id is the desktop entry's name and
# its release is the program's version.
# Usage: check_docs.sh GAME_BINARY BUILD_DIRECTORY APP_ID DESKTOP_ENTRY
set -uo pipefail
game=$1
build=$2
id=$3
entry=$4
page="$build/packaging/morlavia.6"
metainfo="$build/packaging/$id.metainfo.xml"
failures=0
check() {
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
quiet() {  # quiet COMMAND...: COMMAND succeeds and prints nothing on stderr
  local err
  err=$("$@" 2>&1 >/dev/null)
  local status=$?
  [ -n "$err" ] && echo "$err"
  [ $status = 0 ] && [ -z "$err" ]
}

check "groff -ww formats the manual page without a warning" quiet groff -ww -man -z "$page"
check "man --warnings formats it without a warning" quiet env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES KEYS "EXIT STATUS"; do
  check "the manual page has a $section section" grep -qx "$section" <<<"$text"
done
help=$("$game" --help)
for option in $(grep -o -- '--[a-z]*' <<<"$help" | sort -u); do
  check "the manual page tells of $option" grep -q -- "$option" <<<"$text"
done
for variable in $(grep -o 'MORLAVIA_[A-Z_]*' <<<"$help" | sort -u); do
  check "the manual page tells of $variable" grep -q -- "$variable" <<<"$text"
done
version=$("$game" --version)
check "the manual page's footer names the version ($version)" grep -q "$version" <<<"$text"

check "appstreamcli validates the AppStream file" appstreamcli validate --no-net "$metainfo"
check "its id is $id" grep -q "<id>$id</id>" "$metainfo"
check "it launches the desktop entry $id.desktop" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "its release is the program's version (${version#morlavia })" \
  grep -q "<release version=\"${version#morlavia }\"" "$metainfo"
check "the desktop entry is valid" desktop-file-validate "$entry"
[ $failures = 0 ]
