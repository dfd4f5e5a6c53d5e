#!/usr/bin/env bash
# Makes the machine ready to run the 32-bit Windows test programs under wine:
# 32-bit Linux programs must run (wine32 is one), and wine needs its prefix.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -euo pipefail
cd "$(dirname "$0")/.."

if ! /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  # This kernel runs no 32-bit programs: hand them to qemu's user emulation.
  binfmt=/proc/sys/fs/binfmt_misc
  [ -e $binfmt/register ] || mount -t binfmt_misc binfmt_misc $binfmt
  if [ ! -e $binfmt/qemu-i386 ]; then
    magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F" > $binfmt/register
  fi
  if ! /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
    echo "wine-setup: this machine cannot run 32-bit programs, not even through qemu" >&2
    exit 1
  fi
  echo "wine-setup: 32-bit programs run through qemu-i386 user emulation (slow)"
fi

. scripts/wine-env.sh
# --keep-session: the server stays, and with it the session that making the
# prefix boots (scripts/wine-session.sh), instead of booting another later.
keep=0
[ "${1:-}" = --keep-session ] && keep=1
if [ $keep = 1 ]; then
  mkdir -p "$WINEPREFIX"  # the server needs its prefix's folder
  wineserver -p </dev/null >/dev/null 2>&1 || true
fi
# A prefix is made once its Windows folder is there: the registry reaches
# the disk only when the server saves it, which a kept server does later.
windows_folder="$WINEPREFIX/drive_c/windows/system32"
if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -d "$windows_folder" ]; then
  echo "wine-setup: making the wine prefix $WINEPREFIX (first run only)"
  SECONDS=0
  wineboot -i </dev/null >/dev/null 2>&1 || true
  [ $keep = 1 ] || wineserver -w || true
  echo "wine-setup: prefix made in ${SECONDS}s"
fi
[ -d "$windows_folder" ] || { echo "wine-setup: no wine prefix" >&2; exit 1; }
