#!/usr/bin/env bash
# Fails when a file of a layer includes a header of a layer above it, or when a file below the
# windows includes a Qt header. The layers, lowest first: core, files, market, sim, views, ui.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
layers=(core files market sim views ui)
failed=0
for i in "${!layers[@]}"; do
  layer="${layers[$i]}"
  [ -d "$root/$layer" ] || continue
  higher=("${layers[@]:$((i + 1))}")
  while IFS= read -r -d '' file; do
    while IFS= read -r included; do
      top="${included%%/*}"
      for above in "${higher[@]}"; do
        if [ "$top" = "$above" ]; then
          echo "${file#"$root"/} includes $included, from the higher folder $above/"
          failed=1
        fi
      done
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$layer" != ui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
      echo "${file#"$root"/} includes a Qt header below ui/"
      failed=1
    fi
  done < <(find "$root/$layer" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "every include points down"
