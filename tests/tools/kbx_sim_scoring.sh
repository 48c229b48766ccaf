#!/usr/bin/env bash
# kbx-sim and KBX_SCORING: every version the processor runs plays the same games (the same
# results and weekly cash, byte for byte); an unknown name, or a version the processor lacks,
# is refused with one line and a non-zero exit before any game is played.
# Arguments: the kbx-sim program and the shipped data folder.
set -u
sim="$1"
data="$2"
dir="$(mktemp -d "${TMPDIR:-/tmp}/kbx-sim-scoring.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

flags=$(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null)
has() { [[ " $flags " == *" $1 "* ]]; }
runs=(portable)
if has avx2 && has fma; then
  runs+=(avx2)
  if has avx512f && has avx512dq && has avx512vl && has avx512bw; then runs+=(avx512); fi
fi
for version in "${runs[@]}"; do
  KBX_SCORING=$version "$sim" --folder "$data" --skill HARD --strategy greedy --runs 3 --seed 11 \
    --years 6 --jobs 1 --csv "$dir/$version.csv" >"$dir/$version.out" 2>"$dir/$version.err" ||
    fail "kbx-sim failed with KBX_SCORING=$version: $(cat "$dir/$version.err")"
  cmp -s "$dir/portable.out" "$dir/$version.out" || fail "$version reports other results"
  cmp -s "$dir/portable.csv" "$dir/$version.csv" || fail "$version has another cash history"
done

refused=(fast AVX2 "")
if ! has avx512f; then refused+=(avx512); fi
for name in "${refused[@]}"; do
  KBX_SCORING=$name "$sim" --folder "$data" --runs 1 --years 1 >"$dir/out" 2>"$dir/err"
  status=$?
  [ "$status" -ne 0 ] || fail "KBX_SCORING='$name' was not refused"
  [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "KBX_SCORING='$name': not one line: $(cat "$dir/err")"
  grep -q "KBX_SCORING" "$dir/err" || fail "KBX_SCORING='$name': $(cat "$dir/err")"
  [ ! -s "$dir/out" ] || fail "KBX_SCORING='$name' still played: $(cat "$dir/out")"
done
echo "versions run alike: ${runs[*]}; refused: ${refused[*]}"
