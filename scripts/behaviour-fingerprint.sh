#!/bin/sh
# behaviour-fingerprint.sh [OUT]
# Everything a user sees, as text to compare before and after a change that
# must keep behaviour: every record of the nine module builds and what their
# callbacks and handlers do (record_dump), then the hash of every render and
# live frame (behaviour_fingerprint). Built optimised, without sanitizers, in
# build/fingerprint, so that it runs in a few minutes.
#   scripts/behaviour-fingerprint.sh before.txt
#   ... change ...
#   scripts/behaviour-fingerprint.sh after.txt && diff before.txt after.txt
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -eu
if [ $# -gt 1 ]; then
  echo "usage: $0 [OUT]" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/dev/stdout}
build="$src/build/fingerprint"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANEL_TESTS=ON \
    -DPANEL_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target behaviour_fingerprint record_dump >/dev/null
modules="RadioStack FlightInstruments FlightInstrumentsVfr NavInstruments EngineSwitches SystemsPanel PanelViews PanelLeft"
{
  cd "$build"
  # shellcheck disable=SC2086
  ./tests/record_dump gauges $modules
  ./tests/record_dump gauges-no-tach FlightInstruments
  # The source folder named from the build folder, so that no path in the
  # output depends on where the checkout is.
  ./tests/behaviour_fingerprint ../.. gauges
} >"$out"
