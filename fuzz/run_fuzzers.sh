#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each one: first over its seed
# inputs (fuzz/corpus/<name>, fuzz/regressions/<name>), then for SECONDS seconds of fresh
# inputs. A crash, a leak, a timeout or a broken promise stops the run with a failure and
# leaves the input under <build>/artifacts/; copy it to fuzz/regressions/<name>/ once fixed.
#
#   fuzz/run_fuzzers.sh [SECONDS] [TARGET ...]     (default: 10 seconds, every target)
#
# Inputs found on the way are kept in <build>/corpus/<name> and reused by the next run; the
# seeds in the repository are never changed. The build folder is $KBX_FUZZ_BUILD (default
# build-fuzz). Fuzz one target at a time for long runs, e.g.
#   fuzz/run_fuzzers.sh 3600 saved_game
# or for a number of inputs instead of a time (KBX_FUZZ_RUNS; the time limit then is off):
#   KBX_FUZZ_RUNS=10000000 fuzz/run_fuzzers.sh 0 saved_game
# A long run keeps no allocation stacks and tries inputs of at most 4096 bytes
# (KBX_FUZZ_MAX_LEN), which together roughly double its speed; replay a saved input with the
# fuzzer binary alone to see the stacks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

SECONDS_EACH="${1:-10}"
shift || true
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(numbers sectioned_file names saved_game tuning history ini_texts picture journal)
fi
BUILD="${KBX_FUZZ_BUILD:-$KBX_ROOT/build-fuzz}"

cmake -S "$KBX_ROOT" -B "$BUILD" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DKBX_FUZZ=ON -DKBX_CORE_ONLY=ON >/dev/null
cmake --build "$BUILD" --target fuzzers -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1"
LIMIT=(-max_total_time="$SECONDS_EACH")
if [ -n "${KBX_FUZZ_RUNS:-}" ]; then
  LIMIT=(-runs="$KBX_FUZZ_RUNS" -max_total_time=0 -max_len="${KBX_FUZZ_MAX_LEN:-4096}")
  export ASAN_OPTIONS="detect_leaks=1:malloc_context_size=0:quarantine_size_mb=16"
fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$BUILD/artifacts"
for name in "${TARGETS[@]}"; do
  seeds=("$KBX_ROOT/fuzz/corpus/$name")
  if [ -d "$KBX_ROOT/fuzz/regressions/$name" ]; then
    seeds+=("$KBX_ROOT/fuzz/regressions/$name")
  fi
  work="$BUILD/corpus/$name"
  mkdir -p "$work"
  echo "== $name: ${LIMIT[*]}"
  if ! "$BUILD/fuzz/${name}_fuzzer" "$work" "${seeds[@]}" \
      "${LIMIT[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$BUILD/artifacts/${name}-" >"$BUILD/${name}.log" 2>&1; then
    tail -n 60 "$BUILD/${name}.log"
    echo "fuzz target $name failed; the input is in $BUILD/artifacts/" >&2
    exit 1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+ +DONE" "$BUILD/${name}.log" || true
done
echo "fuzz: ${#TARGETS[@]} passed, 0 failed"
