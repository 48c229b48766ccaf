#!/usr/bin/env bash
# Builds the German and the French locale (both write numbers with a decimal comma) into the
# folder "$1", for the tests that run under a player's language through LOCPATH. The
# system's own locales stay untouched. Needs localedef and the locale sources of Debian's
# package "locales". A locale already built is kept.
set -euo pipefail
dir="${1:?usage: make-locales.sh FOLDER}"
mkdir -p "$dir"
for locale in de_DE fr_FR; do
  if [ -e "$dir/$locale.UTF-8/LC_NUMERIC" ]; then
    continue
  fi
  # localedef exits non-zero on harmless warnings; what counts is the locale it leaves behind.
  localedef --quiet -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" 2>/dev/null || true
  if [ ! -e "$dir/$locale.UTF-8/LC_NUMERIC" ]; then
    echo "make-locales: could not build $locale.UTF-8 (is Debian's package \"locales\" installed?)" >&2
    exit 1
  fi
done
