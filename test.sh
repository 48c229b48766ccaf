#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

kbx_install_missing "${KBX_GAME_PACKAGES[@]}" "${KBX_TEST_PACKAGES[@]}"
BUILD="$KBX_ROOT/build"
echo "Building the game, its tools and its tests..."
kbx_build "$BUILD" -DKBX_TESTS=ON -DKBX_BENCH=ON -DKBX_WERROR=ON

export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
# The German and French locales the locale tests run under (ctest -L locale), built here.
"$KBX_ROOT/scripts/make-locales.sh" "$BUILD/locales"
ctest --output-on-failure -j"$(nproc)"

# The whole game, its windows and all its tests again (the random player too), under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang): any report fails the run.
"$KBX_ROOT/scripts/sanitize.sh" "$KBX_ROOT/build-asan"

# Every fuzz target over its seed inputs and for ten seconds of fresh ones.
"$KBX_ROOT/fuzz/run_fuzzers.sh" 10
