# Shared by scripts/web and scripts/test-web: the browser build's compiler (Debian's
# emscripten) and its libraries, SDL 1.2, FreeType and SDL_ttf 2.0, built with emcc from
# Debian's own source packages into build/web-deps/ (once; again when the list below
# changes).
#
# Debian's emscripten ships only a JavaScript imitation of SDL 1.2 that has no 16-bit
# screen and ignores the font file, so the game's real libraries are built instead: SDL
# with its dummy video driver (the page copies its screen to a canvas), FreeType without
# the compression and shaping libraries it can do without.
#
# The source packages come through a private apt state under build/web-apt whose source
# list is the machine's own, its deb entries read as deb-src (as scripts/arm.sh's private
# state reads the machine's sources for another architecture): nothing names a package
# host, and the system's own apt state is left untouched.

WEB_APT=$PWD/build/web-apt
WEB_DEPS=$PWD/build/web-deps
# Source packages and the binary package each is asked for by (apt-get source takes
# either; the binary names are the ones this Debian release has).
WEB_SOURCE_PACKAGES="libsdl1.2 sdl-ttf2.0 freetype"
# The compiler, and what emcc's tools need to run: Debian's own Node modules (acorn) are
# found through NODE_PATH, whichever Node the machine has; dpkg-source unpacks the
# sources; ImageMagick makes the page's icons.
WEB_PACKAGES="emscripten dpkg-dev make cmake imagemagick"
# This recipe's version: a change below that alters the libraries' build bumps it.
WEB_DEPS_RECIPE=2

# web_emscripten_environment: the environment emcc and its tools need: Debian's Python
# (whatever python3 comes first on PATH) and Debian's Node modules; Node's own fetch left
# off (emcc's tools carry their own). emcc's library cache is Debian's, prebuilt.
web_emscripten_environment() {
  export EMSDK_PYTHON=/usr/bin/python3
  export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}
  export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
}

# web_source_list OUTPUT_DIRECTORY: the machine's enabled apt sources with every deb
# entry read as deb-src: one-line lists into OUTPUT_DIRECTORY/sources.list, deb822
# stanzas into OUTPUT_DIRECTORY/parts/*.sources.
web_source_list() {
  local out=$1 file name
  mkdir -p "$out/parts"
  : >"$out/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$out/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    name=$(basename "$file")
    # A stanza whose Types name deb gets Types: deb-src; the others are dropped.
    awk 'function flush() { if (keep) printf "%s\n", stanza; stanza = ""; keep = 0 }
         /^[[:space:]]*$/ { flush(); next }
         /^Types:/ { keep = ($0 ~ /[[:space:]]deb([[:space:]]|$)/); if (keep) $0 = "Types: deb-src" }
         { stanza = stanza $0 "\n" }
         END { flush() }' "$file" >"$out/parts/$name"
  done
}

# web_apt COMMAND ARGS...: apt-get or apt-cache against the private source state.
web_apt() {
  local command=$1
  shift
  "$command" -o Dir::State="$WEB_APT/state" -o Dir::State::status="$WEB_APT/status" \
    -o Dir::Cache="$WEB_APT/cache" -o Dir::Etc::SourceList="$WEB_APT/sources/sources.list" \
    -o Dir::Etc::SourceParts="$WEB_APT/sources/parts" -o APT::Sandbox::User=root "$@"
}

# web_fetch_sources DIRECTORY: the source packages, unpacked with Debian's patches
# applied, as DIRECTORY/<source package>/.
web_fetch_sources() {
  local dir=$1 pkg unpacked
  rm -rf "$WEB_APT"
  mkdir -p "$WEB_APT/state/lists/partial" "$WEB_APT/cache/archives/partial" "$dir"
  : >"$WEB_APT/status"
  web_source_list "$WEB_APT/sources"
  # A source of the machine's that publishes no sources only warns here.
  web_apt apt-get -qq update || true
  for pkg in $WEB_SOURCE_PACKAGES; do
    (cd "$dir" && web_apt apt-get -qq source --download-only "$pkg")
  done
  for pkg in "$dir"/*.dsc; do
    unpacked=$(basename "$pkg" .dsc)
    unpacked=${unpacked%%_*}
    (cd "$dir" && dpkg-source --no-check -q -x "$(basename "$pkg")" "$unpacked")
  done
}

# web_build_freetype SOURCE: FreeType's static library and headers into WEB_DEPS, without
# zlib, bzip2, PNG, HarfBuzz and Brotli (the game's font is a plain TrueType file).
web_build_freetype() {
  emcmake cmake -S "$1" -B "$1/build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WEB_DEPS" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=OFF
  cmake --build "$1/build-web" -j"$(nproc)"
  cmake --install "$1/build-web"
}

# web_build_sdl SOURCE: SDL 1.2's static library with the dummy video driver alone: no
# audio, joystick, threads, shared objects or assembly.
web_build_sdl() {
  (cd "$1" && emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$WEB_DEPS" --disable-shared \
    --enable-static --disable-assembly --disable-threads --disable-pthreads --disable-pth --disable-audio \
    --disable-joystick --disable-cdrom --disable-loadso --disable-sdl-dlopen --disable-stdio-redirect \
    --disable-input-events --disable-input-tslib --disable-video-x11 --disable-dga --disable-video-dga \
    --disable-video-fbcon --disable-video-directfb --disable-video-opengl --disable-video-nanox \
    --disable-video-ps3 --disable-video-ggi --disable-video-svga --disable-video-caca --disable-video-aalib \
    --enable-video-dummy &&
    emmake make -j"$(nproc)" && emmake make install)
  # A static library for a linker that takes no run path.
  sed -i 's/ -Wl,-rpath,[^ ]*//' "$WEB_DEPS/lib/pkgconfig/sdl.pc"
}

# web_build_sdl_ttf SOURCE: SDL_ttf 2.0's one source file as a static library, against
# the SDL and FreeType above, with the pkg-config file the game's build looks for.
web_build_sdl_ttf() {
  emcc -O2 -c "$1/SDL_ttf.c" -o "$1/SDL_ttf.o" -I"$WEB_DEPS/include/SDL" -I"$WEB_DEPS/include/freetype2"
  emar rcs "$WEB_DEPS/lib/libSDL_ttf.a" "$1/SDL_ttf.o"
  cp "$1/SDL_ttf.h" "$WEB_DEPS/include/SDL/"
  cat >"$WEB_DEPS/lib/pkgconfig/SDL_ttf.pc" <<PC
prefix=$WEB_DEPS
Name: SDL_ttf
Description: SDL 1.2's TrueType font library, built with emcc
Version: $(awk '/define SDL_TTF_(MAJOR_VERSION|MINOR_VERSION|PATCHLEVEL)/ { v = v (v == "" ? "" : ".") $3 } END { print v }' "$1/SDL_ttf.h")
Requires: sdl freetype2
Libs: -L\${prefix}/lib -lSDL_ttf
Cflags: -I\${prefix}/include/SDL
PC
}

# web_build_gtest: GoogleTest from the sources Debian's googletest package installs, for
# the tests that run under Node (no threads in the page's world).
web_build_gtest() {
  local build=$PWD/build/web-sources/googletest
  emcmake cmake -S /usr/src/googletest -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WEB_DEPS" \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON
  cmake --build "$build" -j"$(nproc)"
  cmake --install "$build"
}

# web_keep_licences SOURCES: the copyright file of each library the page carries (Debian's
# machine-readable one, with every licence's text) as WEB_DEPS/licences/NAME.txt.
web_keep_licences() {
  mkdir -p "$WEB_DEPS/licences"
  cp "$1/libsdl1.2/debian/copyright" "$WEB_DEPS/licences/sdl-1.2.txt"
  cp "$1/sdl-ttf2.0/debian/copyright" "$WEB_DEPS/licences/sdl-ttf-2.0.txt"
  cp "$1/freetype/debian/copyright" "$WEB_DEPS/licences/freetype.txt"
}

# web_licences: the files web_keep_licences kept, as CMake's NAME=FILE list.
web_licences() {
  local file list=()
  for file in "$WEB_DEPS"/licences/*.txt; do
    list+=("$(basename "$file" .txt)=$file")
  done
  (IFS=';'; echo "${list[*]}")
}

# ensure_web_deps: emscripten installed and the libraries built into WEB_DEPS (once).
ensure_web_deps() {
  ensure_packages $WEB_PACKAGES
  web_emscripten_environment
  local wanted="recipe $WEB_DEPS_RECIPE: $WEB_SOURCE_PACKAGES, $(emcc --version | head -n1)"
  if [ -f "$WEB_DEPS/.built" ] && [ "$(cat "$WEB_DEPS/.built")" = "$wanted" ]; then
    return 0
  fi
  local sources=$PWD/build/web-sources log=$PWD/build/web-deps.log
  echo "Building SDL 1.2, FreeType, SDL_ttf and GoogleTest with emcc into $WEB_DEPS (log: $log)"
  rm -rf "$WEB_DEPS" "$sources"
  mkdir -p "$WEB_DEPS/lib" "$WEB_DEPS/include"
  if ! (set -e
        web_fetch_sources "$sources"
        web_build_freetype "$sources/freetype"
        web_build_sdl "$sources/libsdl1.2"
        web_build_sdl_ttf "$sources/sdl-ttf2.0"
        web_build_gtest
        web_keep_licences "$sources") >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Building the browser's libraries failed: $log tells why" >&2
    return 1
  fi
  echo "$wanted" >"$WEB_DEPS/.built"
}

# build_web_page: the page as players get it (Release) in build/web, from the tree
# build/web-release.
build_web_page() {
  build_web_tree build/web-release -DCMAKE_BUILD_TYPE=Release -DMORLAVIA_TESTS=OFF -DMORLAVIA_TOOLS=OFF \
    -DMORLAVIA_WEB_PAGE_DIRECTORY="$PWD/build/web"
}

# build_web_tree DIR CMAKE-ARGS...: the libraries above made if need be, and the wasm tree
# in DIR configured and built. Programs run under Node (its own fetch off: the wasm is
# read from the file system).
build_web_tree() {
  ensure_web_deps
  local dir=$1
  shift
  PKG_CONFIG_LIBDIR=$WEB_DEPS/lib/pkgconfig emcmake cmake -S . -B "$dir" -DCMAKE_FIND_ROOT_PATH="$WEB_DEPS" \
    "-DMORLAVIA_WEB_LICENCES=$(web_licences)" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}
