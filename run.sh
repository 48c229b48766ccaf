#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game,
# for example: ./run.sh --seed 42
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

kbx_install_missing "${KBX_GAME_PACKAGES[@]}"
BUILD="$KBX_ROOT/build"
# Only the game itself: no tests, benchmarks or tools. A folder that ./test.sh configured
# keeps its settings (its tests are then already there to build).
CONFIGURE=()
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CONFIGURE=(-DKBX_TESTS=OFF -DKBX_BENCH=OFF -DKBX_WERROR=OFF)
fi
echo "Building the game (the first time takes a few minutes)..."
KBX_TARGETS=kbx kbx_build "$BUILD" "${CONFIGURE[@]}"

# Put the data next to the program. The player's kbx.ini (settings, Hall of Fame) and saved
# games are never overwritten.
GAME="$BUILD/game"
mkdir -p "$GAME"
for item in "$KBX_ROOT"/data/*; do
  name="$(basename "$item")"
  if [ "$name" = "kbx.ini" ] && [ -e "$GAME/kbx.ini" ]; then
    continue
  fi
  cp -r "$item" "$GAME/"
done

echo "Starting kbx."
exec "$GAME/kbx" "$@"
