#!/usr/bin/env bash
# Proves the two set-up commands on a brand-new Debian 12 machine: builds a minimal Debian 12
# root (only apt and git) with mmdebstrap, copies the committed tree into it, and inside it
# runs ./run.sh (offscreen; the game must start and stay up), then ./test.sh on a second,
# untouched copy of the tree. It ends with one line: passed, or which command failed and the
# last lines of its log.
#
#   scripts/fresh-check.sh            (as root)
#   scripts/fresh-check.sh --package build-package/kbx_1.0_amd64.deb
#
# With --package it checks the Debian package (scripts/package.sh) instead: in the fresh root
# `apt-get install ./kbx_*.deb` must install it with its dependencies; the installed kbx,
# started offscreen by a user with an empty home, must make ~/.local/share/kbx/kbx.ini and
# stay up; `kbx-sim --runs 2` must play from the installed data without writing anything;
# removing the package must leave the player's files alone; an upgrade from the package with
# its programs in /usr/bin must leave nothing of it behind; and Debian's package checker,
# lintian, must find no error and no warning in it (scripts/fresh-package-check.sh).
#
# The downloaded base root is kept in $KBX_FRESH_CACHE (default /var/cache/kbx-fresh-check) for
# the next run; each run unpacks it into a new folder under $KBX_FRESH_WORK (default /var/tmp),
# which is removed with its mounts whatever happens. Logs stay in $KBX_FRESH_LOGS (default
# /var/tmp/kbx-fresh-logs). KBX_FRESH_REV chooses the commit (default HEAD).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

fail() {
  echo "fresh-check: FAILED: $*" >&2
  exit 1
}

PACKAGE=""
if [ "${1:-}" = "--package" ]; then
  [ -n "${2:-}" ] || fail "--package needs the .deb file (made by scripts/package.sh)"
  [ -f "$2" ] || fail "there is no package $2 (scripts/package.sh makes it)"
  PACKAGE="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
elif [ $# -gt 0 ]; then
  fail "unknown argument $1 (the only option is --package FILE.deb)"
fi

[ "$(id -u)" -eq 0 ] || fail "run it as root: it builds a Debian root with mmdebstrap and enters it with chroot"
kbx_install_missing mmdebstrap

CACHE="${KBX_FRESH_CACHE:-/var/cache/kbx-fresh-check}"
WORK_PARENT="${KBX_FRESH_WORK:-/var/tmp}"
LOGS="${KBX_FRESH_LOGS:-/var/tmp/kbx-fresh-logs}"
REV="${KBX_FRESH_REV:-HEAD}"
SUITE=bookworm
BASE="$CACHE/$SUITE-minbase-git.tar"
mkdir -p "$CACHE" "$LOGS"
started=$(date +%s)

# The machine's own apt sources and its network settings for apt (proxies, mirrors' dates).
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  if [ -f "$file" ] && grep -qE '^[[:space:]]*(deb|Types:)' "$file"; then
    sources+=("$file")
  fi
done
[ ${#sources[@]} -gt 0 ] || fail "this machine has no apt sources to build the root from"
acquire="$(mktemp)"
apt-config dump | grep '^Acquire::' >"$acquire" || true

if [ ! -s "$BASE" ]; then
  echo "fresh-check: downloading a minimal Debian 12 root (kept in $CACHE)..."
  if ! mmdebstrap --variant=minbase --format=tar --include=git,ca-certificates --aptopt="$acquire" \
      "$SUITE" "$BASE.part" "${sources[@]}" >"$LOGS/mmdebstrap.log" 2>&1; then
    rm -f "$BASE.part"
    fail "mmdebstrap could not build the base root: $(tail -n 3 "$LOGS/mmdebstrap.log" | tr '\n' ' ')"
  fi
  mv "$BASE.part" "$BASE"
fi

ROOT="$(mktemp -d "$WORK_PARENT/kbx-fresh.XXXXXX")"
MOUNTS=()
# Ends every process that runs inside the root: the game, and anything its start left behind
# (an apt still installing when the game was stopped would hold apt's lock against ./test.sh
# and keep writing while the root is removed). A process started while a pass reads /proc is
# caught by the next pass; a killed one loses its root at once, so a quiet pass ends it.
end_root_processes() {
  local pass proc found
  for pass in 1 2 3; do
    found=""
    for proc in /proc/[0-9]*; do
      if [ "$(readlink "$proc/root" 2>/dev/null)" = "$ROOT" ]; then
        kill -KILL "${proc#/proc/}" 2>/dev/null && found=yes
      fi
    done
    [ -n "$found" ] || return 0
  done
}
cleanup() {
  local status=$?
  local i
  end_root_processes
  for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
    umount -R "${MOUNTS[$i]}" 2>/dev/null || umount -R -l "${MOUNTS[$i]}" 2>/dev/null || true
  done
  # Never delete through a mount that is still there: that would reach the host's /dev.
  if findmnt -rn -o TARGET | grep -q "^$ROOT/"; then
    echo "fresh-check: mounts under $ROOT remain; it is left in place" >&2
  else
    rm -rf --one-file-system "$ROOT"
  fi
  rm -f "$acquire"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tar -xf "$BASE" -C "$ROOT"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf" 2>/dev/null || true
cp "$acquire" "$ROOT/etc/apt/apt.conf.d/99kbx-fresh-check-acquire"
for place in proc sys dev; do
  mkdir -p "$ROOT/$place"
  mount --rbind "/$place" "$ROOT/$place"
  mount --make-rslave "$ROOT/$place"
  MOUNTS+=("$ROOT/$place")
done

# Two untouched copies of the committed tree: one for the game's first start, one for the tests.
copies=(game tests)
[ -z "$PACKAGE" ] || copies=()
for copy in "${copies[@]}"; do
  mkdir -p "$ROOT/work/$copy"
  git -C "$KBX_ROOT" archive "$REV" | tar -x -C "$ROOT/work/$copy"
done

# Runs "$2" inside the root in folder "$1" with a plain environment; its output goes to log "$3".
in_root() {
  chroot "$ROOT" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI=true /bin/bash -c "cd '$1' && $2" >"$3" 2>&1
}
failed_with_log() {
  echo "fresh-check: FAILED: $1 (log: $2); its last lines:" >&2
  tail -n 25 "$2" >&2
  exit 1
}

if [ -n "$PACKAGE" ]; then
  "$KBX_ROOT/scripts/fresh-package-check.sh" "$ROOT" "$PACKAGE" "$LOGS" "$started"
  exit
fi

# The game's first start: installs the game's packages, builds the game, starts it. It must
# still be running fifteen seconds after it starts.
echo "fresh-check: ./run.sh in a fresh root..."
run_log="$LOGS/run.log"
# Emptied here, not by the start below: that runs in the background, and until it opens the
# log, a line from an earlier check would pass for this game's start.
: >"$run_log"
# Started by a shell of its own whose messages go nowhere, so that ending the game below is not
# reported as a killed process.
{ in_root /work/game "QT_QPA_PLATFORM=offscreen ./run.sh" "$run_log" || true; } 2>/dev/null &
game=$!
up=""
while kill -0 "$game" 2>/dev/null; do
  if grep -q "^Starting kbx" "$run_log"; then
    sleep 15
    if kill -0 "$game" 2>/dev/null; then
      up=yes
    fi
    break
  fi
  sleep 2
done
# Nothing of the first start may go on into the test run.
end_root_processes
wait "$game" 2>/dev/null || true
[ -n "$up" ] || failed_with_log "./run.sh did not start the game, or the game did not stay up" "$run_log"
run_time=$(($(date +%s) - started))

echo "fresh-check: ./test.sh in the same root, on an untouched copy..."
test_log="$LOGS/test.log"
in_root /work/tests "./test.sh" "$test_log" || failed_with_log "./test.sh failed" "$test_log"

total=$(($(date +%s) - started))
echo "fresh-check: passed: ./run.sh started the game after ${run_time}s and ./test.sh passed, in a fresh Debian 12 root (${total}s in all)"
