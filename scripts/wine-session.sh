#!/usr/bin/env bash
# One wine session for many Windows programs:
#   scripts/wine-session.sh start   makes the prefix if need be (scripts/wine-setup.sh),
#                                   starts a wine server that stays, and boots the session
#   scripts/wine-session.sh stop    stops the server and every wine process with it
# Under qemu each fresh session spends minutes on wine's boot, services and
# desktop; a session started once serves every later program. Its helper
# processes are started here, with no caller's output, so that none holds a
# later program's output open. scripts/wine-run.sh keeps the server running
# when PANEL_WINE_SESSION=kept.
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEDEBUG=-all WINEARCH=win32 WINEPREFIX="${WINEPREFIX:-$HOME/.wine-panel}"
export WINEDLLOVERRIDES="mscoree,mshtml=" QEMU_RESERVED_VA=0xffff0000
unset DISPLAY
case "${1:-}" in
  start)
    SECONDS=0
    scripts/wine-setup.sh
    # Stays when the last program ends (an already running server is kept).
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine cmd /c exit </dev/null >/dev/null 2>&1 || { echo "wine-session: wine did not start" >&2; exit 1; }
    echo "wine-session: ready in ${SECONDS}s"
    ;;
  stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
