#!/bin/sh
# Runs a 32-bit Windows program under wine for ctest, with quiet output.
# A persistent wineserver keeps each run from waiting on wine's helpers.
export WINEDEBUG=-all
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-panel}"
unset DISPLAY
wineserver -p10 2>/dev/null
exec wine "$@"
