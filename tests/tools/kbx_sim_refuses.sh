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

# A kbx.ini whose Hall of Fame year cannot be read plays on, as the game does, and says so
# once for all the runs.
cp -r "$data"/. "$dir/hof"/ 2>/dev/null || { mkdir -p "$dir/hof" && cp -r "$data"/. "$dir/hof"/; }
sed -i 's/^HOFYear=[^\r]*/HOFYear=abc/' "$dir/hof/kbx.ini"
"$sim" --folder "$dir/hof" --runs 2 >"$dir/out" 2>"$dir/err"
status=$?
if [ "$status" -ne 0 ] || [ "$(grep -c 'HOFYear' "$dir/err")" -ne 1 ] || ! grep -q "cash" "$dir/out"; then
  echo "kbx-sim on an unreadable HOFYear exited $status with:" >&2
  cat "$dir/err" >&2
  exit 1
fi

# A folder that cannot be used (a loop of symbolic links, a name longer than the system takes,
# a file): one line naming the fault and exit 2, never an abort.
ln -s loop "$dir/loop"
long="$dir/$(printf 'a%.0s' $(seq 1 5000))"
touch "$dir/plain"
for folder in "$dir/loop" "$long" "$dir/plain" "$dir/loop/sub"; do
  "$sim" --folder "$folder" --runs 1 >"$dir/out" 2>"$dir/err"
  status=$?
  if [ "$status" -ne 2 ] || [ "$(wc -l <"$dir/err")" -ne 1 ] || ! grep -q "^kbx-sim: " "$dir/err"; then
    echo "kbx-sim --folder ${folder:0:80}... exited $status with:" >&2
    head -c 600 "$dir/err" >&2
    exit 1
  fi
done
