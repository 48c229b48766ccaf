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

# The Qt-free layers and their tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang): any report fails the run.
"$KBX_ROOT/scripts/sanitize.sh" "$KBX_ROOT/build-asan"

# Every fuzz target over its seed inputs and for ten seconds of fresh ones.
"$KBX_ROOT/fuzz/run_fuzzers.sh" 10
