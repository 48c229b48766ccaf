# Shared by run.sh, test.sh and the other scripts: installs missing Debian packages and builds.

KBX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and starting the game needs. Qt's Charts module needs the development files
# of its OpenGL module, which Debian's qt6-charts-dev does not pull in by itself. Real package
# names only: a virtual one (libqt6charts6-dev) never shows as installed, so it would be
# installed again at every start.
KBX_GAME_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-charts-dev libqt6opengl6-dev libgl-dev
  fonts-dejavu-core
)

# What the tests need on top: GoogleTest and Google Benchmark, clang with its sanitizer and
# fuzzer run-times, the locales the number tests run under, the desktop-file and AppStream
# checkers, and groff for the man pages.
KBX_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  locales
  desktop-file-utils appstream groff-base
)

# Installs the packages of "$@" that are not installed yet, as root or through sudo. Packages
# already installed are left exactly as they are. When the install fails (no network, no such
# package) it stops with one line naming what is missing and the last lines apt wrote; all of
# apt's words are kept in a log.
kbx_install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "kbx: these Debian packages are missing; install them as root: ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Installing ${#missing[@]} Debian packages (once; this takes a few minutes): ${missing[*]}"
  local log
  log="$(mktemp "${TMPDIR:-/tmp}/kbx-apt.XXXXXX")"
  if ! { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}"; } >"$log" 2>&1; then
    echo "kbx: could not install ${missing[*]} (is the Debian package registry reachable? apt's messages: $log); apt's last words:" >&2
    tail -n 5 "$log" >&2
    exit 1
  fi
  rm -f "$log"
}

# Configures and builds into build folder "$1"; the remaining arguments go to cmake's
# configure step. Set KBX_TARGETS to build only some targets.
kbx_build() {
  local build_dir="$1"
  shift
  local targets=()
  local target
  for target in ${KBX_TARGETS:-}; do
    targets+=(--target "$target")
  done
  cmake -S "$KBX_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
}
