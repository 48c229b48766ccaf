#!/usr/bin/env bash
# A career killed with SIGKILL while it plays: the journal it leaves holds every week it
# finished, and each of them comes out the same when a game that never stopped plays them.
# What a lost career's resume reads is taken: the lines before one the kill left unfinished.
# Arguments: the kbx-sim program and the shipped data folder.
set -u
sim="$1"
data="$2"
dir="$(mktemp -d "${TMPDIR:-/tmp}/kbx-sim-killed.XXXXXX")"
trap '[ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
cp -r "$data"/. "$dir"/
fail() {
  echo "$*" >&2
  exit 1
}

killed=0
# Killed early, in the middle and late in a twenty-year career (its journal is about 200 KB).
for at in 20000 90000 170000; do
  journal="$dir/k$at.journal"
  "$sim" --folder "$dir" --strategy planner --skill NORMAL --seed 3 --years 20 \
    --journal "$journal" >/dev/null 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && [ "$(stat -c %s "$journal" 2>/dev/null || echo 0)" -lt "$at" ]; do
    :
  done
  kill -9 "$pid" 2>/dev/null && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  pid=
  # The lines up to the last whole one.
  if [ -n "$(tail -c 1 "$journal")" ]; then sed -i '$ d' "$journal"; fi
  grep -q '^digest ' "$journal" || fail "k$at: the killed career's journal holds no finished week"
  out="$("$sim" --folder "$dir" --replay "$journal" 2>&1)" ||
    fail "k$at: the killed career's journal does not play again: $out"
done
[ "$killed" -gt 0 ] || fail "every career ended before it could be killed"
echo "$killed killed careers play again to their last finished week"
