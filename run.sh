#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, and then starts Teecard
# (`./run.sh`) or runs every test (`./run.sh test`).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
  libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev strace
  fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${TEECARD_BUILD_DIR:-build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEECARD_WERROR=$werror >/dev/null
cmake --build "$build" -j2

case "${1:-run}" in
  run)
    exec "$build/bin/teecard" ;;
  test)
    cd "$build" && ctest --output-on-failure -j2 ;;
  *)
    echo "usage: ./run.sh [run|test]" >&2; exit 2 ;;
esac
