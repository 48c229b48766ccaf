#!/usr/bin/env bash
# The package part of the fresh-root check; scripts/fresh-check.sh --package FILE.deb runs it
# inside the brand-new Debian root it has made (with /proc, /sys and /dev mounted):
#
#   fresh-package-check.sh ROOT PACKAGE.deb LOGS STARTED
#
# It installs the package with apt-get, starts the installed kbx as a user with an empty home
# (offscreen, for fifteen seconds: it must make ~/.local/share/kbx/kbx.ini and still be
# running), runs kbx-sim --runs 2 and checks that nothing was written, and removes the package
# (the player's files must stay, and none of the package's). Then it upgrades from the same
# package laid out as before the programs moved to /usr/games (programs in /usr/bin): nothing of
# the older package may be left behind, and the player's files must stay as they were. Last, it
# installs Debian's package checker, lintian, and runs it on the package: an error or a warning
# fails the check. It ends with one line: passed with its times, or what failed.
set -euo pipefail
ROOT="$1"
PACKAGE="$2"
LOGS="$3"
started="$4"
log="$LOGS/package.log"
: >"$log"

# Runs "$1" in the root as root, or as the player when "$2" is "player"; output to the log.
# The player's commands run in a login shell, so they see the PATH a player has (with
# /usr/games); root's PATH, like Debian's, has no /usr/games.
in_root() {
  if [ "${2:-}" = player ]; then
    chroot "$ROOT" /usr/sbin/runuser -u player -- /usr/bin/env -i HOME=/home/player \
      LANG=C.UTF-8 /bin/bash -lc "cd ~ && $1" >>"$log" 2>&1
  else
    chroot "$ROOT" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 /bin/bash -c "cd ~ && $1" >>"$log" 2>&1
  fi
}
failed() {
  echo "fresh-check: FAILED: $1 (log: $log); its last lines:" >&2
  tail -n 25 "$log" >&2
  exit 1
}
# The files (not folders) the package "$1" installs, as absolute paths.
package_files() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort
}
# Those of the files "$@" that exist in the root.
present_in_root() {
  local file
  for file in "$@"; do
    if [ -e "$ROOT$file" ] || [ -L "$ROOT$file" ]; then
      echo "$file"
    fi
  done
}

deb="$(basename "$PACKAGE")"
cp "$PACKAGE" "$ROOT/tmp/$deb"
mapfile -t files < <(package_files "$PACKAGE")
echo "fresh-check: apt-get install ./$deb in a fresh root..."
install_start=$(date +%s)
in_root "cd /tmp && apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./$deb" ||
  failed "apt-get could not install $deb"
install_time=$(($(date +%s) - install_start))

# A player with an empty home.
in_root "useradd --no-create-home --home-dir /home/player --shell /bin/bash player &&
  install -d -o player -g player -m 700 /home/player" || failed "could not add the player"

in_root "kbx --version && kbx-sim --version && dpkg-query -W -f='Depends: \${Depends}\n' kbx" player ||
  failed "the installed programs do not run"
in_root "[ \"\$(command -v kbx)\" = /usr/games/kbx ] && [ \"\$(command -v kbx-sim)\" = /usr/games/kbx-sim ]" player ||
  failed "the player's kbx and kbx-sim are not the package's, in /usr/games"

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
players_files() { find "$ROOT/home/player" -printf '%p %s %T@\n' | sort; }
kept="$(players_files)"
in_root "DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kbx" || failed "apt-get remove failed"
left="$(present_in_root "${files[@]}")"
[ -z "$left" ] || failed "apt-get remove left the package's files: ${left//$'\n'/ }"
[ "$kept" = "$(players_files)" ] || failed "removing the package changed the player's files"

# The same package as it was laid out before: programs in /usr/bin, an older version.
echo "fresh-check: upgrading from the package with its programs in /usr/bin..."
older="$(mktemp -d)"
trap 'rm -rf "$older"' EXIT
dpkg-deb -R "$PACKAGE" "$older/tree"
mkdir -p "$older/tree/usr/bin"
mv "$older/tree/usr/games/kbx" "$older/tree/usr/games/kbx-sim" "$older/tree/usr/bin/"
rmdir "$older/tree/usr/games"
version="$(dpkg-deb --field "$PACKAGE" Version)"
sed -i "s/^Version: .*/Version: $version~usrbin/" "$older/tree/DEBIAN/control"
(cd "$older/tree" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$older/tree" "$ROOT/tmp/kbx-older.deb" >>"$log" 2>&1 ||
  failed "could not make the older package"
mapfile -t older_files < <(package_files "$ROOT/tmp/kbx-older.deb")
in_root "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./kbx-older.deb" ||
  failed "apt-get could not install the older package"
[ -x "$ROOT/usr/bin/kbx" ] || failed "the older package did not put kbx in /usr/bin"
kept="$(players_files)"
in_root "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./$deb &&
  dpkg-query -W -f='\${Version}\n' kbx | grep -qxF '$version' && dpkg --verify kbx" ||
  failed "apt-get did not upgrade the older package to $deb cleanly"
gone=()
for file in "${older_files[@]}"; do
  printf '%s\n' "${files[@]}" | grep -qxF "$file" || gone+=("$file")
done
[ ${#gone[@]} -gt 0 ] || failed "the older package has no file that the upgrade drops"
stray="$(present_in_root "${gone[@]}")"
[ -z "$stray" ] || failed "the upgrade left the older package's files: ${stray//$'\n'/ }"
[ "$kept" = "$(players_files)" ] || failed "the upgrade changed the player's files"
in_root "[ \"\$(command -v kbx)\" = /usr/games/kbx ] && kbx --version" player ||
  failed "after the upgrade the player's kbx is not /usr/games/kbx"

# Last, so that lintian's own dependencies cannot stand in for one the package lacks.
echo "fresh-check: lintian on $deb..."
lintian_start=$(date +%s)
in_root "DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends lintian" ||
  failed "apt-get could not install lintian"
lintian_log="$LOGS/lintian.log"
status=0
chroot "$ROOT" /usr/sbin/runuser -u player -- /usr/bin/env -i HOME=/home/player LANG=C.UTF-8 \
  PATH=/usr/bin:/bin lintian --fail-on error,warning --display-info --tag-display-limit 0 "/tmp/$deb" \
  >"$lintian_log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "fresh-check: FAILED: lintian on $deb reports an error or a warning (log: $lintian_log):" >&2
  cat "$lintian_log" >&2
  exit 1
fi
lintian_time=$(($(date +%s) - lintian_start))
notes="$(grep -c '^I: ' "$lintian_log" || true)"

total=$(($(date +%s) - started))
echo "fresh-check: passed: $deb installed with its dependencies in ${install_time}s, kbx made ~/.local/share/kbx/kbx.ini for a player with an empty home and stayed up, kbx-sim --runs 2 played from the installed data writing nothing, removing the package kept the player's files and left none of its own, the upgrade from programs in /usr/bin left nothing behind, and lintian found no error or warning ($notes informational tags, ${lintian_time}s), in a fresh Debian 12 root (${total}s in all)"
