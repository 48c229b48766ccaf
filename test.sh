#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

kbx_install_missing "${KBX_PACKAGES[@]}"
BUILD="$KBX_ROOT/build"
kbx_build "$BUILD"

export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
