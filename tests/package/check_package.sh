#!/usr/bin/env bash
# A Debian package of the game, checked from the outside: its control fields (name,
# version, architecture, section, maintainer, description), a dependency for every shared
# library the program loads, exactly the expected files under /usr owned by root, the
# program built for the package's architecture and stripped, valid desktop and AppStream
# files, and checksums that match.
# Usage: check_package.sh PACKAGE.deb ARCHITECTURE VERSION APP_ID SOURCE_DIRECTORY PROGRAM
# (PROGRAM: the installed program's path, /usr/games/morlavia)
set -uo pipefail
deb=$1
arch=$2
version=$3
id=$4
source=$5
installed=${6#/}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
field() { dpkg-deb --field "$deb" "$1"; }

check "dpkg-deb reads the package" dpkg-deb --info "$deb" >/dev/null
check "it is named morlavia_${version}_$arch.deb" test "$(basename "$deb")" = "morlavia_${version}_$arch.deb"
check "Package: morlavia" test "$(field Package)" = morlavia
check "Version: $version" test "$(field Version)" = "$version"
check "Architecture: $arch" test "$(field Architecture)" = "$arch"
check "Section: games" test "$(field Section)" = games
check "a Maintainer with an address ($(field Maintainer))" grep -Eq '^[^<]+ <[^@ ]+@[^> ]+\.[^> ]+>$' <<<"$(field Maintainer)"
description=$(field Description)
check "a one-line summary and a longer description" test "$(wc -l <<<"$description")" -ge 5
echo "Depends: $(field Depends)"

# Every path is under /usr, owned by root; exactly these files.
dpkg-deb --contents "$deb" >"$work/contents"
check "every entry is owned by root:root" test -z "$(awk '$2 != "root/root"' "$work/contents")"
check "every entry is under /usr" test -z "$(awk '$6 != "./" && $6 !~ /^\.\/usr\//' "$work/contents")"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort >"$work/files"
{
  echo "$installed"
  (cd "$source/resources" && find bmps data -type f) | sed 's|^|usr/share/morlavia/|'
  echo "usr/share/applications/$id.desktop"
  for size in 48 96 192; do echo "usr/share/icons/hicolor/${size}x$size/apps/morlavia.png"; done
  echo "usr/share/metainfo/$id.metainfo.xml"
  echo usr/share/man/man6/morlavia.6.gz
  echo usr/share/doc/morlavia/copyright
  echo usr/share/doc/morlavia/changelog.gz
} | sort >"$work/expected"
check "it holds exactly the program, pictures, font, licence, desktop entry, icons, AppStream file, manual page, copyright and changelog" \
  diff "$work/expected" "$work/files"

# The unpacked files.
root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$work/control"
check "the checksums in md5sums match the files" sh -c "cd '$root' && md5sum --quiet -c '$work/control/md5sums'"
program="$root/$installed"
description=$(file -b "$program")
echo "$installed: $description"
case "$arch" in
  amd64) machine='x86-64' ;;
  armel) machine='ARM, EABI5' ;;
  arm64) machine='ARM aarch64' ;;
  *) machine="unknown architecture $arch" ;;
esac
check "the program is built for $arch" grep -q "ELF.*$machine" <<<"$description"
check "the program is stripped" grep -q ', stripped' <<<"$description"
if [ "$arch" = armel ]; then
  check "the program uses the soft-float calling convention (no FPU needed)" \
    grep -q 'soft-float ABI' <<<"$(readelf -h "$program")"
fi

# Each shared library the program asks for is brought by a package it depends on.
declare -A provider=([libc.so.6]=libc6 [libm.so.6]=libc6 [ld-linux.so.3]=libc6 [ld-linux-aarch64.so.1]=libc6
                     [libstdc++.so.6]=libstdc++6
                     [libgcc_s.so.1]=libgcc-s1 [libSDL-1.2.so.0]=libsdl1.2debian [libSDL_ttf-2.0.so.0]=libsdl-ttf2.0-0)
depends=" $(field Depends | sed 's/([^)]*)//g; s/[|,]/ /g') "
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  package=${provider[$library]:-}
  if [ -z "$package" ]; then
    check "$library comes from a known package" false
    continue
  fi
  check "the package depends on $package for $library" grep -q " $package " <<<"$depends"
done
check "it depends on no cross-compiling package" test -z "$(grep -o -- '-[a-z0-9]*-cross' <<<"$depends")"

# A system with SDL 2 alone installs it through sdl12-compat: Debian's
# libsdl1.2-compat-shim provides libsdl1.2debian at one version, which the SDL 1.2
# dependency must accept.
compat=$(apt-cache show libsdl1.2-compat-shim 2>/dev/null | sed -n 's/^Provides:.*libsdl1\.2debian (= \([^)]*\)).*/\1/p' | head -n1)
sdl_clause=$(field Depends | tr ',' '\n' | grep -w 'libsdl1\.2debian')
# accepts_version CLAUSE VERSION: one alternative of CLAUSE is libsdl1.2debian at VERSION.
accepts_version() {
  local alternative relation pattern='^libsdl1\.2debian(:[a-z0-9]+)?( \(([<>=]+) ([^)]+)\))?$'
  while read -r alternative; do
    [[ $alternative =~ $pattern ]] || continue
    [ -z "${BASH_REMATCH[2]}" ] && return 0
    relation=${BASH_REMATCH[3]}
    case "$relation" in '>>') relation=gt ;; '<<') relation=lt ;; '>=') relation=ge ;; '<=') relation=le ;; '=') relation=eq ;; esac
    dpkg --compare-versions "$2" "$relation" "${BASH_REMATCH[4]}" && return 0
  done < <(tr '|' '\n' <<<"$1" | sed 's/^ *//; s/ *$//')
  return 1
}
check "apt knows the version of libsdl1.2debian that libsdl1.2-compat-shim provides (${compat:-none})" test -n "$compat"
check "the SDL 1.2 dependency ($sdl_clause) accepts sdl12-compat's libsdl1.2debian $compat" accepts_version "$sdl_clause" "$compat"

check "the desktop entry is valid" desktop-file-validate "$root/usr/share/applications/$id.desktop"
check "the AppStream file is valid" appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
check "the manual page reads with gzip" gzip -t "$root/usr/share/man/man6/morlavia.6.gz"
[ $failures = 0 ]
