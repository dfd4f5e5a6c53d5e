#!/bin/sh
# behaviour-fingerprint.sh BUILD_DIR [OUT]
# Everything a user sees from a native build with the test programs
# (build/native, or any build with PANEL_TESTS on), as text to compare
# before and after a change that must keep behaviour: every record of the
# nine module builds and what their callbacks and handlers do (record_dump),
# then the hash of every render and live frame (behaviour_fingerprint).
#   scripts/behaviour-fingerprint.sh build/native before.txt
#   ... change ...
#   scripts/behaviour-fingerprint.sh build/native after.txt && diff before.txt after.txt
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [OUT]" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=${2:-/dev/stdout}
cmake --build "$build" --target behaviour_fingerprint >/dev/null
modules="RadioStack FlightInstruments FlightInstrumentsVfr NavInstruments EngineSwitches SystemsPanel PanelViews PanelLeft"
{
  cd "$build"
  # shellcheck disable=SC2086
  ./tests/record_dump gauges $modules
  ./tests/record_dump gauges-no-tach FlightInstruments
  ./tests/behaviour_fingerprint "$src" gauges
} >"$out"
