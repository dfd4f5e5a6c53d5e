#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and tests need and the
# machine lacks. Needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config git ca-certificates
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  libgtest-dev libbenchmark-dev libstb-dev libcairo2-dev
  fonts-dseg fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  wine wine32:i386 qemu-user-static
  libboost-dev zlib1g-dev libz-mingw-w64-dev nlohmann-json3-dev chromium nodejs libqrencode-dev
  clang-19 libclang-rt-19-dev llvm
)
# Debian's npm only where no npm is on the path: a node installed from
# elsewhere brings its own, which Debian's would conflict with.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
