#!/usr/bin/env bash
# Builds the game, the program, its tools and all their tests with clang's AddressSanitizer
# and UndefinedBehaviorSanitizer (implicit integer conversions included) and runs the tests,
# the windows' tests (the random player too) on the offscreen platform. Any report stops the
# test program that made it, so the run fails. Qt itself is not instrumented: its headers are
# left out of the checks (sanitize-ignore.txt), and the leaks that Qt, fontconfig and the
# platform plugin leave at exit are suppressed by name (lsan-qt.supp), never this game's code.
#   scripts/sanitize.sh [build folder]     (default: build-harden-asan)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD="${1:-$KBX_ROOT/build-harden-asan}"
SANITIZE="-fsanitize=address,undefined,implicit-conversion -fno-sanitize-recover=all"
IGNORE="-fsanitize-ignorelist=$KBX_ROOT/scripts/sanitize-ignore.txt"
LAUNCHER=""
if command -v ccache >/dev/null; then
  LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

cmake -S "$KBX_ROOT" -B "$BUILD" \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$SANITIZE $IGNORE -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE" \
  -DKBX_CORE_ONLY=OFF -DKBX_TESTS=ON -DKBX_BENCH=OFF $LAUNCHER >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$KBX_ROOT/scripts/lsan-qt.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
