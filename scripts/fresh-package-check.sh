#!/usr/bin/env bash
# The package part of the fresh-root check; scripts/fresh-check.sh --package FILE.deb runs it
# inside the brand-new Debian root it has made (with /proc, /sys and /dev mounted):
#
#   fresh-package-check.sh ROOT PACKAGE.deb LOGS STARTED
#
# It installs the package with apt-get, starts the installed kbx as a user with an empty home
# (offscreen, for fifteen seconds: it must make ~/.local/share/kbx/kbx.ini and still be
# running), runs kbx-sim --runs 2 and checks that nothing was written, and removes the package
# (the player's files must stay). It ends with one line: passed with its times, or what failed.
set -euo pipefail
ROOT="$1"
PACKAGE="$2"
LOGS="$3"
started="$4"
log="$LOGS/package.log"
: >"$log"

# Runs "$1" in the root as root, or as the player when "$2" is "player"; output to the log.
in_root() {
  local as=()
  [ "${2:-}" != player ] || as=(/usr/sbin/runuser -u player --)
  chroot "$ROOT" "${as[@]}" /usr/bin/env -i \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$([ "${2:-}" = player ] && echo /home/player || echo /root)" LANG=C.UTF-8 \
    /bin/bash -c "cd ~ && $1" >>"$log" 2>&1
}
failed() {
  echo "fresh-check: FAILED: $1 (log: $log); its last lines:" >&2
  tail -n 25 "$log" >&2
  exit 1
}

deb="$(basename "$PACKAGE")"
cp "$PACKAGE" "$ROOT/tmp/$deb"
echo "fresh-check: apt-get install ./$deb in a fresh root..."
install_start=$(date +%s)
in_root "cd /tmp && apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./$deb" ||
  failed "apt-get could not install $deb"
install_time=$(($(date +%s) - install_start))
in_root "kbx --version && kbx-sim --version && dpkg-query -W -f='Depends: \${Depends}\n' kbx" ||
  failed "the installed programs do not run"

# A player with an empty home.
in_root "useradd --no-create-home --home-dir /home/player --shell /bin/bash player &&
  install -d -o player -g player -m 700 /home/player" || failed "could not add the player"

echo "fresh-check: the installed kbx, started by a player with an empty home..."
status=0
in_root "QT_QPA_PLATFORM=offscreen timeout 15 kbx" player || status=$?
# timeout ends a game that is still up with 124.
[ "$status" -eq 124 ] || failed "kbx did not stay up (it ended with $status)"
own="$ROOT/home/player/.local/share/kbx"
[ -f "$own/kbx.ini" ] || failed "kbx did not make ~/.local/share/kbx/kbx.ini"
cmp -s "$own/kbx.ini" "$ROOT/usr/share/kbx/kbx.ini" ||
  failed "~/.local/share/kbx/kbx.ini is not a copy of the installed one"
[ "$(stat -c %u "$own/kbx.ini")" = "$(chroot "$ROOT" id -u player)" ] ||
  failed "the player's kbx.ini is not the player's"

echo "fresh-check: kbx-sim --runs 2 from the installed data..."
# Every file the player or the package owns, with its size and time, before and after.
snapshot() { find "$ROOT/home/player" "$ROOT/usr/share/kbx" -printf '%p %s %T@\n' | sort; }
before="$(snapshot)"
in_root "kbx-sim --runs 2" player || failed "kbx-sim --runs 2 failed"
grep -q "^runs: 2" "$log" || failed "kbx-sim did not report two runs"
[ "$before" = "$(snapshot)" ] || failed "kbx-sim wrote to the player's folder or the installed data"

echo "fresh-check: removing the package..."
in_root "DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kbx" || failed "apt-get remove failed"
[ ! -e "$ROOT/usr/bin/kbx" ] || failed "apt-get remove left /usr/bin/kbx"
[ -f "$own/kbx.ini" ] || failed "removing the package took the player's kbx.ini"

total=$(($(date +%s) - started))
echo "fresh-check: passed: $deb installed with its dependencies in ${install_time}s, kbx made ~/.local/share/kbx/kbx.ini for a player with an empty home and stayed up, kbx-sim --runs 2 played from the installed data writing nothing, and removing the package kept the player's files, in a fresh Debian 12 root (${total}s in all)"
