#!/usr/bin/env bash
# Runs the layer check on a fixture tree and passes only when the check refuses it (exit
# status 1, not a failure of the check itself) with the expected complaint.
#   expect-refused.sh CHECK FIXTURE EXPECTED-LINE
set -uo pipefail
output="$("$1" "$2" 2>&1)"
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 1 ]; then
  echo "the layer check ended with status $status, not 1"
  exit 1
fi
if ! grep -qxF -- "$3" <<<"$output"; then
  echo "the layer check did not say: $3"
  exit 1
fi
