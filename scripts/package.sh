#!/usr/bin/env bash
# Builds the game in Release and packs it as a Debian package, kbx_<version>_<arch>.deb, whose
# dependencies dpkg-shlibdeps works out from the two programs. Install it with
#   sudo apt-get install ./kbx_<version>_<arch>.deb
#
#   scripts/package.sh            (the package lands in build-package/)
#
# KBX_PACKAGE_BUILD chooses another build folder. The version is project(kbx VERSION ...) in
# CMakeLists.txt, and nowhere else.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# dpkg-shlibdeps (dpkg-dev) and file are what CPack asks for the dependencies.
kbx_install_missing "${KBX_GAME_PACKAGES[@]}" dpkg-dev file
BUILD="${KBX_PACKAGE_BUILD:-$KBX_ROOT/build-package}"
# Debian's compiler and linker flags for its packages, with every hardening: fortified C
# library calls, stack protection, relocations made read-only at start. Release keeps its -O3,
# and there is no debug information, since the programs are stripped.
flags() {
  (cd "$KBX_ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
    dpkg-buildflags --get "$1")
}
echo "Building the game in Release..."
# The programs go to /usr/games, where Debian keeps games; /usr/share/kbx stays beside them.
kbx_build "$BUILD" -DKBX_TESTS=OFF -DKBX_BENCH=OFF -DKBX_WERROR=OFF -DCMAKE_INSTALL_BINDIR=games \
  "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)"

echo "Packing..."
rm -f "$BUILD"/kbx_*.deb
log="$BUILD/cpack.log"
if ! (cd "$BUILD" && cpack -G DEB) >"$log" 2>&1; then
  echo "package: cpack failed; its last lines ($log):" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
deb="$(ls "$BUILD"/kbx_*.deb)"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Section Depends
