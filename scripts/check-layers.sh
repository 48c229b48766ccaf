#!/usr/bin/env bash
# Fails (exit status 1) when a file of a layer includes a header of a layer above it or of a
# folder that is no layer (tools/, tests/, fuzz/, bench/), or when a file below the windows
# includes a Qt header. The layers, lowest first: core, files, market, sim, views, ui.
#
# Every include is judged by the file it names, whatever way it is written: "sim/turn.h",
# <sim/turn.h>, "../sim/turn.h" and "core/../sim/turn.h" all name sim/turn.h. A quoted path
# that names a file beside the including one is taken from there, as the compiler does;
# anything else is taken from the top of the tree, as the include roots do.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
root="${root%/}"
layers=(core files market sim views ui)
others=(tools tests fuzz bench)
failed=0

# Collapses "." and ".." in a path relative to the top of the tree, into $normal (no subshell:
# the check calls it for every include). A path that climbs out of the tree keeps its
# leading "..".
normalise() {
  local part
  local -a parts=()
  local IFS=/
  for part in $1; do
    case "$part" in
      "" | .) ;;
      ..)
        if [ "${#parts[@]}" -gt 0 ] && [ "${parts[-1]}" != .. ]; then
          unset 'parts[-1]'
        else
          parts+=(..)
        fi
        ;;
      *) parts+=("$part") ;;
    esac
  done
  normal="${parts[*]}"
}

# True for a Qt header: <QString>, <QtCore/qstring.h>, <qstring.h>. No standard header has a
# capital Q or is a q*.h file.
is_qt() {
  local name="${1##*/}"
  [[ "$1" =~ ^Qt[A-Za-z]*(/|$) || "$name" =~ ^Q[A-Za-z] || "$name" =~ ^q[a-z0-9_]*\.h$ ]]
}

refuse() {
  echo "$1"
  failed=1
}

for i in "${!layers[@]}"; do
  layer="${layers[$i]}"
  [ -d "$root/$layer" ] || continue
  higher=("${layers[@]:$((i + 1))}" "${others[@]}")
  while IFS= read -r -d '' file; do
    shown="${file#"$root"/}"
    folder="${shown%/*}"
    while IFS= read -r line; do
      # The include as written, and whether it is quoted.
      if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
        included="${BASH_REMATCH[1]}"
        quoted=1
      elif [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]*)\> ]]; then
        included="${BASH_REMATCH[1]}"
        quoted=0
      else
        continue
      fi
      if [ "$layer" != ui ] && is_qt "$included"; then
        refuse "$shown includes a Qt header below ui/ ($included)"
        continue
      fi
      normalise "$included"
      path="$normal"
      if [ "$quoted" -eq 1 ]; then
        normalise "$folder/$included"
        if [ -e "$root/$normal" ] || [[ "$included" == ./* || "$included" == ../* ]]; then
          path="$normal"
        fi
      fi
      top="${path%%/*}"
      if [ "$top" = .. ]; then
        refuse "$shown includes $included, from outside the tree"
        continue
      fi
      [ "$path" != "$top" ] || continue  # a header by its name alone: no folder of the tree
      for above in "${higher[@]}"; do
        [ "$top" = "$above" ] || continue
        if [[ " ${others[*]} " == *" $above "* ]]; then
          refuse "$shown includes $included, from $above/, which no layer may use"
        else
          refuse "$shown includes $included, from the higher folder $above/"
        fi
      done
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
  done < <(find "$root/$layer" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "every include points down"
