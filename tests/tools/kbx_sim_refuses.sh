#!/usr/bin/env bash
# kbx-sim on a kbx.ini the game refuses (MaxTech=0): an error naming the key, a non-zero exit,
# and no table of results. Arguments: the kbx-sim program and the shipped data folder.
set -u
sim="$1"
data="$2"
dir="$(mktemp -d "${TMPDIR:-/tmp}/kbx-sim-refuses.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
cp -r "$data"/. "$dir"/
sed -i 's/^MaxTech=[^\r]*/MaxTech=0/' "$dir/kbx.ini"
"$sim" --folder "$dir" --runs 2 >"$dir/out" 2>"$dir/err"
status=$?
if [ "$status" -eq 0 ]; then
  echo "kbx-sim exited 0 on a refused kbx.ini" >&2
  exit 1
fi
if ! grep -q "MaxTech is 0" "$dir/err"; then
  echo "kbx-sim did not name the key:" >&2
  cat "$dir/err" >&2
  exit 1
fi
if grep -q "cash" "$dir/out"; then
  echo "kbx-sim still printed results:" >&2
  cat "$dir/out" >&2
  exit 1
fi
