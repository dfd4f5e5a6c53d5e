#!/bin/sh
# Runs a 32-bit Windows program under wine for ctest, with quiet output.
# A persistent wineserver keeps each run from waiting on wine's helpers.
export WINEDEBUG=-all
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-panel}"
# No Mono or Gecko installers when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Where the kernel cannot run 32-bit programs, wine runs under qemu's user
# emulation (see scripts/wine-setup.sh), which must reserve the whole 32-bit
# address space for wine's fixed mappings.
export QEMU_RESERVED_VA=0xffff0000
unset DISPLAY
wineserver -p10 2>/dev/null
exec wine "$@"
