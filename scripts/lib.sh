# Shared by scripts/play and scripts/test: package installation and the build.

# Packages every build needs, and the ones the tests add.
BUILD_PACKAGES="build-essential cmake pkg-config libsdl1.2-dev libsdl-ttf2.0-dev libpng-dev"
TEST_PACKAGES="libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick clang clang-format libclang-rt-14-dev libx11-dev desktop-file-utils
  appstream man-db groff-base"
# Making a Debian package (dpkg-shlibdeps, dpkg-buildflags; CPack finds programs with file),
# and checking one (scripts/package --check).
PACKAGE_PACKAGES="dpkg-dev file"
# (libsdl1.2-compat: SDL 1.2 over SDL 2, which the installed program is also run on.)
PACKAGE_CHECK_PACKAGES="lintian appstream desktop-file-utils binutils xvfb xauth xdotool imagemagick libsdl1.2-compat"
PLAY_HEADLESS_PACKAGES="xvfb xauth xdotool imagemagick"

# ensure_packages PKG...: installs with apt-get whatever of PKG is not installed yet.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# build_tree DIR CMAKE-ARGS...: configures (once) and builds the tree in DIR.
build_tree() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

# The packages' optimisation level (scripts/bench-frames --optimisation measures -O2 and
# -O3 side by side; docs/performance.md has the figures).
PACKAGE_OPTIMISATION=-O3

# release_build_args ARCHITECTURE [LEVEL]: sets RELEASE_ARGS to the CMake arguments of a
# Release build packaged for the Debian ARCHITECTURE: /usr as its prefix with the program
# in /usr/games (Debian's place for games; share/morlavia is found from there), its
# package tests, neither tests nor tools (only what the package holds), and Debian's
# compiler and linker flags as the Release flags (-g, hardened: stack protector, fortified
# calls, read-only relocations bound at start; they leave the toolchain's own flags be),
# at the optimisation LEVEL (PACKAGE_OPTIMISATION unless told) in place of Debian's -O2,
# every function and datum in a section of its own so that the linker leaves out those
# nothing calls.
release_build_args() {
  local flags=(env DEB_HOST_ARCH="$1" DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get)
  local level=${2:-$PACKAGE_OPTIMISATION} sections="-ffunction-sections -fdata-sections" cppflags cflags cxxflags
  cppflags=$("${flags[@]}" CPPFLAGS)
  cflags=$("${flags[@]}" CFLAGS)
  cxxflags=$("${flags[@]}" CXXFLAGS)
  RELEASE_ARGS=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
    -DMORLAVIA_TESTS=OFF -DMORLAVIA_TOOLS=OFF -DMORLAVIA_PACKAGE_TESTS=ON
    "-DCMAKE_C_FLAGS_RELEASE=${cflags//-O2/$level} $sections $cppflags -DNDEBUG"
    "-DCMAKE_CXX_FLAGS_RELEASE=${cxxflags//-O2/$level} $sections $cppflags -DNDEBUG"
    "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=$("${flags[@]}" LDFLAGS) -Wl,--gc-sections")
}

# before_source REVISION DIR: a clone of this repository at REVISION in DIR/src, with
# today's benchmark programs in it, so that the same benchmarks measure the program as it
# was (scripts/bench-frames, scripts/bench-arm).
before_source() {
  rm -rf "$2/src"
  mkdir -p "$2"
  git clone -q . "$2/src"
  git -C "$2/src" checkout -q "$1"
  cp tools/bench/frame_bench.cpp tools/bench/capture_bench.cpp "$2/src/tools/bench/"
}
