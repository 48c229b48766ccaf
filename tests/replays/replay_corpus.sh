#!/usr/bin/env bash
# The replay corpus: every journal here is played again by kbx-sim --replay under every
# scoring version the processor runs, on a copy of the shipped data, and must come out the
# same week by week. A replay never writes kbx.ini. A change that alters a result fails here,
# naming the journal, the week and the part; a deliberate change of a rule records the
# journals again (kbx-sim --journal, as the README shows) in the same commit.
# Arguments: the kbx-sim program, the shipped data folder and this folder.
set -u
sim="$1"
data="$2"
corpus="$3"
dir="$(mktemp -d "${TMPDIR:-/tmp}/kbx-replays.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

cp -R "$data/." "$dir/data" 2>/dev/null || { mkdir -p "$dir/data" && cp -R "$data/." "$dir/data"; }
before="$(cksum <"$dir/data/kbx.ini")"

flags=$(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null)
has() { [[ " $flags " == *" $1 "* ]]; }
versions=(portable)
if has avx2 && has fma; then
  versions+=(avx2)
  if has avx512f && has avx512dq && has avx512vl && has avx512bw; then versions+=(avx512); fi
fi

count=0
for journal in "$corpus"/*.journal; do
  for version in "${versions[@]}"; do
    KBX_SCORING=$version "$sim" --folder "$dir/data" --replay "$journal" >"$dir/out" 2>&1 ||
      fail "$(basename "$journal") with KBX_SCORING=$version: $(cat "$dir/out")"
  done
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no journal in $corpus"
[ "$(cksum <"$dir/data/kbx.ini")" = "$before" ] || fail "a replay wrote kbx.ini"
echo "$count journals replay alike under: ${versions[*]}"
