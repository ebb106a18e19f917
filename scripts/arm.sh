# Shared by scripts/test-arm, scripts/package-arm and scripts/package: an ARM cross
# compiler, a private sysroot of ARM libraries under build/, and the cross build itself,
# for one of two Debian architectures:
#   armel  32-bit ARM without a floating-point unit (ARMv5TE, soft float): the handheld;
#   arm64  64-bit ARM (ARMv8-A, AArch64): the handhelds sold since about 2020.
# Usage: . scripts/arm.sh ARCHITECTURE   (armel or arm64)
#
# The ARM libraries (SDL 1.2, SDL_ttf, GoogleTest and what they need at run time) are not
# installed into the system: libsdl1.2-dev cannot sit next to the native one, and
# installing foreign libraries may upgrade native base packages. Instead a private apt
# configuration under build/ARM-apt, whose only architecture is the target's, fetches
# their .deb files, and dpkg -x unpacks them into build/ARM-sysroot (ARM: "arm" for armel,
# "arm64" for arm64). The system's own apt state and architecture list are left untouched.

# arm_target ARCHITECTURE: the target the functions below build for.
arm_target() {
  ARM_ARCH=$1
  case "$ARM_ARCH" in
    armel) ARM_TRIPLET=arm-linux-gnueabi ARM_BUILD=arm ;;
    arm64) ARM_TRIPLET=aarch64-linux-gnu ARM_BUILD=arm64 ;;
    *) echo "scripts/arm.sh: unknown ARM architecture '$ARM_ARCH' (armel or arm64)" >&2; return 2 ;;
  esac
  ARM_APT=$PWD/build/$ARM_BUILD-apt
  ARM_SYSROOT=$PWD/build/$ARM_BUILD-sysroot
  ARM_PACKAGES_DIR=$PWD/build/$ARM_BUILD-packages
  ARM_TOOLCHAIN=$PWD/cmake/$ARM_TRIPLET.cmake
  # The cross compiler and user-mode emulation.
  ARM_PACKAGES="g++-$ARM_TRIPLET qemu-user"
}

# Headers, pkg-config files and libraries the cross build compiles against (Google
# Benchmark for measuring under emulation; libpng for the desktop icons, made at build time
# by an ARM program under emulation).
ARM_DEV_PACKAGES="libsdl1.2-dev libsdl-ttf2.0-dev libgtest-dev libbenchmark-dev libpng-dev zlib1g-dev"
# Shared libraries the ARM programs load under emulation; their dependencies are added.
ARM_RUNTIME_PACKAGES="libc6 libstdc++6 libsdl1.2debian libsdl-ttf2.0-0 libpng16-16 libbenchmark1debian libasan8 libubsan1
  libatomic1"
# Run-time packages that only carry data or scripts the programs never open.
ARM_SKIPPED_PACKAGES="gcc-12-base libasound2-data libx11-data libdrm-common x11-common xkb-data lsb-base
  sysvinit-utils tar dpkg perl-base install-info"

# arm_apt COMMAND ARGS...: runs apt-get or apt-cache against the private state of the
# target's architecture.
arm_apt() {
  local command=$1
  shift
  "$command" -o Dir::State="$ARM_APT/state" -o Dir::State::status="$ARM_APT/status" \
    -o Dir::Cache="$ARM_APT/cache" -o APT::Architecture="$ARM_ARCH" -o APT::Architectures::="$ARM_ARCH" \
    -o APT::Sandbox::User=root "$@"
}

# arm_direct_depends PKG...: the packages PKG... depend on (the first choice of each
# alternative), one name a line.
arm_direct_depends() {
  arm_apt apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" |
    awk '/^ *\|?(Pre)?Depends:/ { if (!alt) print $2; alt = ($1 ~ /^\|/) }' | grep -v '^<' || true
}

# arm_runtime_closure PKG...: PKG and everything it needs at run time, one name a line,
# less the packages in ARM_SKIPPED_PACKAGES.
arm_runtime_closure() {
  local -A seen=()
  local level=("$@") next pkg
  for pkg in $ARM_SKIPPED_PACKAGES; do seen[$pkg]=skip; done
  while [ ${#level[@]} -gt 0 ]; do
    next=()
    for pkg in "${level[@]}"; do
      [ -n "${seen[$pkg]:-}" ] && continue
      seen[$pkg]=1
      next+=("$pkg")
    done
    [ ${#next[@]} -gt 0 ] && echo "${next[@]}" | tr ' ' '\n'
    [ ${#next[@]} -gt 0 ] && mapfile -t level < <(arm_direct_depends "${next[@]}" | sort -u) || level=()
  done | sort
}

# ensure_arm_sysroot: fetches and unpacks the ARM libraries once (again when the lists
# above change).
ensure_arm_sysroot() {
  local wanted
  wanted="$(echo $ARM_DEV_PACKAGES) | $(echo $ARM_RUNTIME_PACKAGES) | $(echo $ARM_SKIPPED_PACKAGES)"
  if [ -f "$ARM_SYSROOT/.packages" ] && [ "$(head -n1 "$ARM_SYSROOT/.packages")" = "$wanted" ]; then
    return 0
  fi
  echo "Fetching the $ARM_ARCH libraries into $ARM_SYSROOT"
  rm -rf "$ARM_APT" "$ARM_SYSROOT"
  mkdir -p "$ARM_APT/state/lists/partial" "$ARM_APT/cache/archives/partial" "$ARM_APT/debs" "$ARM_SYSROOT"
  : >"$ARM_APT/status"
  arm_apt apt-get -qq update
  local packages
  packages=$( (arm_runtime_closure $ARM_RUNTIME_PACKAGES; printf '%s\n' $ARM_DEV_PACKAGES) | sort -u)
  (cd "$ARM_APT/debs" && arm_apt apt-get -qq download $packages)
  local deb
  for deb in "$ARM_APT"/debs/*.deb; do
    dpkg -x "$deb" "$ARM_SYSROOT"
  done
  relativize_absolute_links "$ARM_SYSROOT"
  { echo "$wanted"; (cd "$ARM_APT/debs" && ls); } >"$ARM_SYSROOT/.packages"
}

# relativize_absolute_links DIR: points every absolute symbolic link under DIR at the same
# path inside DIR, so that neither the linker nor the emulator follows it into the host.
relativize_absolute_links() {
  local root=$1 link target
  find "$root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
  done
}

# build_arm_tree DIR CMAKE-ARGS...: installs the cross tools, makes the sysroot, and
# configures and builds the ARM tree in DIR.
build_arm_tree() {
  ensure_packages $BUILD_PACKAGES $ARM_PACKAGES
  ensure_arm_sysroot
  local dir=$1
  shift
  build_tree "$dir" -DCMAKE_TOOLCHAIN_FILE="$ARM_TOOLCHAIN" \
    -DMORLAVIA_ARM_SYSROOT="$ARM_SYSROOT" "$@"
}

# The packages of the libraries the game itself links (scripts/package --arm, --arm64),
# each unpacked whole with dpkg-deb -R into build/ARM-packages/PACKAGE: beside the
# libraries, its DEBIAN/ (symbols and shlibs files) tells dpkg-shlibdeps which package and
# version each library and symbol needs, as the installed package would on an ARM system.
ARM_LIBRARY_PACKAGES="libc6 libstdc++6 libgcc-s1 libsdl1.2debian libsdl-ttf2.0-0"

ensure_arm_library_packages() {
  local wanted pkg deb
  wanted="$(echo $ARM_LIBRARY_PACKAGES) | $(cd "$ARM_APT/debs" && ls)"
  if [ -f "$ARM_PACKAGES_DIR/.packages" ] && [ "$(cat "$ARM_PACKAGES_DIR/.packages")" = "$wanted" ]; then
    return 0
  fi
  rm -rf "$ARM_PACKAGES_DIR"
  mkdir -p "$ARM_PACKAGES_DIR"
  for pkg in $ARM_LIBRARY_PACKAGES; do
    deb=$(ls "$ARM_APT/debs/${pkg}_"*_"$ARM_ARCH".deb)
    dpkg-deb -R "$deb" "$ARM_PACKAGES_DIR/$pkg"
  done
  echo "$wanted" >"$ARM_PACKAGES_DIR/.packages"
}

# arm_library_directories: the library directories of those packages, separated by ';'.
arm_library_directories() {
  local pkg dir dirs=()
  for pkg in $ARM_LIBRARY_PACKAGES; do
    for dir in lib usr/lib; do
      [ -d "$ARM_PACKAGES_DIR/$pkg/$dir/$ARM_TRIPLET" ] && dirs+=("$ARM_PACKAGES_DIR/$pkg/$dir/$ARM_TRIPLET")
    done
  done
  (IFS=';'; echo "${dirs[*]}")
}

arm_target "${1:-}"
