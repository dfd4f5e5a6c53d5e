#!/bin/sh
# Runs a 32-bit Windows program under wine for ctest, with quiet output.
#   scripts/wine-run.sh PROGRAM [ARG...]   runs the program, then stops wine's server
#   scripts/wine-run.sh --stop             stops this prefix's wineserver alone
# Within a session kept by the caller (PANEL_WINE_SESSION=kept, see
# scripts/wine-session.sh) the server is left running and --stop does nothing.
# Wine's helper processes (services, explorer) outlive the program and hold
# its output open, so that whoever reads it waits minutes for them: stopping
# the server when the program is done ends them with it.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
. "$(dirname "$0")/wine-env.sh"
stop() {
  wineserver -k </dev/null >/dev/null 2>&1
  wineserver -w </dev/null >/dev/null 2>&1
}
if [ "${PANEL_WINE_SESSION:-}" = kept ]; then
  [ "${1:-}" = "--stop" ] && exit 0
  # PANEL_WINE stands in for wine in the runner's own check.
  exec ${PANEL_WINE:-wine} "$@"
fi
if [ "${1:-}" = "--stop" ]; then
  stop
  exit 0
fi
# The server itself keeps no caller's output open.
wineserver -p10 </dev/null >/dev/null 2>&1
status=0
wine "$@" || status=$?
stop
exit "$status"
