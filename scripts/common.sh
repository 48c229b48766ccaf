# Shared by run.sh and test.sh: installs missing Debian packages and builds the game.

KBX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

KBX_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libqt6charts6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-dejavu-core
)

# Installs the packages of "$@" that are not installed yet, as root or through sudo.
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
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds into build folder "$1" with the remaining arguments passed to cmake.
kbx_build() {
  local build_dir="$1"
  shift
  cmake -S "$KBX_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$build_dir" -j"$(nproc)"
}
