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
echo "Building the game in Release..."
kbx_build "$BUILD" -DKBX_TESTS=OFF -DKBX_BENCH=OFF -DKBX_WERROR=OFF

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
