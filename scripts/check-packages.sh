#!/usr/bin/env bash
# Checks that every package the set-up scripts name shows as installed once they have run.
# A name that never does (a virtual package, a misspelling) would make every start run apt
# again, and on a machine without the registry refuse to start at all.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

missing=()
for package in "${KBX_GAME_PACKAGES[@]}" "${KBX_TEST_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed after set-up (virtual or wrong package names?): ${missing[*]}" >&2
  exit 1
fi
echo "all ${#KBX_GAME_PACKAGES[@]} game and ${#KBX_TEST_PACKAGES[@]} test packages installed"
