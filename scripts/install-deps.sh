#!/usr/bin/env bash
# Installs, from Debian's packages, whatever a command needs and the machine
# lacks. Needs root (or sudo) only when something is missing.
#   scripts/install-deps.sh [GROUP...]   build (default), tests, windows, fuzz
#     build     the native and Windows builds and ./run.sh's main job
#     tests     the native suite, fuzz replay and browser tests (with build)
#     windows   wine and qemu for the Windows programs (with build)
#     fuzz      clang and libFuzzer for scripts/fuzz.sh (with build)
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -euo pipefail

build=(
  cmake ninja-build g++ make pkg-config git ca-certificates
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  libgtest-dev libbenchmark-dev libstb-dev libcairo2-dev
  fonts-dseg fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  libboost-dev zlib1g-dev libz-mingw-w64-dev nlohmann-json3-dev libcli11-dev libqrencode-dev
  gcc-avr avr-libc
)
# The test build replays the fuzz targets with clang's FuzzedDataProvider
# header (libclang-rt-19-dev), without clang itself. The board's firmware
# runs in the tests on simavr's emulated ATmega328P (libsimavr needs libelf).
tests=(chromium nodejs libclang-rt-19-dev simavr libsimavr-dev libelf-dev)
windows=(wine wine32:i386 qemu-user-static)
fuzz=(clang-19 libclang-rt-19-dev llvm)

packages=()
foreign_i386=0
[ $# -gt 0 ] || set -- build
for group in "$@"; do
  case $group in
    build) packages+=("${build[@]}") ;;
    tests)
      packages+=("${build[@]}" "${tests[@]}")
      # Debian's npm only where no npm is on the path: a node installed from
      # elsewhere brings its own, which Debian's would conflict with.
      command -v npm >/dev/null 2>&1 || packages+=(npm)
      ;;
    windows) packages+=("${build[@]}" "${windows[@]}"); foreign_i386=1 ;;
    fuzz) packages+=("${build[@]}" "${fuzz[@]}") ;;
    *) echo "install-deps: unknown group '$group' (build, tests, windows, fuzz)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
readarray -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ $foreign_i386 = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
