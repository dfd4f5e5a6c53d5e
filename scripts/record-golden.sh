#!/usr/bin/env bash
# Draws the golden images (tests/render/golden/) and writes the FlightGear
# protocol files (resources/flightgear/) anew from the native test build, on
# purpose: after a change meant to alter them. Review the difference with
# git before committing it. ./test.sh never records.
#   scripts/record-golden.sh
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h | --help) sed -n 2,6p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  "") ;;
  *) echo "record-golden: takes no arguments (--help)" >&2; exit 2 ;;
esac
cmake --preset native >/dev/null
cmake --build --preset native --target render_test live_flightgear_test
cd build/native
export PANEL_GAUGES_DIR=gauges PANEL_GOLDEN_RECORD=1
tests/render/render_test --gtest_filter='GoldenImages.*'
tests/live/live_flightgear_test --gtest_filter='FlightGearTable.ShippedProtocolFilesAreTheTables'
echo "recorded; see git status and git diff --stat"
