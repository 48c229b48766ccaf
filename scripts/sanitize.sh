#!/usr/bin/env bash
# Builds the Qt-free layers and their tests with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer (implicit integer conversions included) and runs them. Any report
# stops the test program that made it, so the run fails.
#   scripts/sanitize.sh [build folder]     (default: build-harden-asan)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD="${1:-$KBX_ROOT/build-harden-asan}"
SANITIZE="-fsanitize=address,undefined,implicit-conversion -fno-sanitize-recover=all"

cmake -S "$KBX_ROOT" -B "$BUILD" \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$SANITIZE -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE" \
  -DKBX_CORE_ONLY=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
