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
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/wine-env.sh
case "${1:-}" in
  start)
    SECONDS=0
    had_prefix=0
    [ -f "$WINEPREFIX/system.reg" ] && had_prefix=1
    # A server that stays when the last program ends (one already running is
    # kept); making the prefix boots its session.
    scripts/wine-setup.sh --keep-session
    # With the prefix there already, a first program boots the session.
    if [ $had_prefix = 1 ]; then
      wine cmd /c exit </dev/null >/dev/null 2>&1 || { echo "wine-session: wine did not start" >&2; exit 1; }
    fi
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
