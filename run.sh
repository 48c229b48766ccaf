#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game,
# for example: ./run.sh --seed 42
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

kbx_install_missing "${KBX_PACKAGES[@]}"
BUILD="$KBX_ROOT/build"
kbx_build "$BUILD" -DKBX_BENCH=OFF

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

exec "$GAME/kbx" "$@"
