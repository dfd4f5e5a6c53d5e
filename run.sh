#!/usr/bin/env bash
# Builds the modules for Linux and for 32-bit Windows, puts the deliverables
# into dist/ and runs the main job.
#   ./run.sh live [--port N] [--listen ADDR]   builds the same, then serves the
#   default panel in cruise flight to a browser (http://127.0.0.1:8080/).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target deliverables

scripts/make-dist.sh

if [ "${1:-}" = live ]; then
  shift
  echo "Open the address below in a browser; Ctrl-C stops the live panel."
  exec build/release/host/panel_bench serve --gauges build/release/gauges --panel default \
    --scenario resources/panels/flight_state.txt "$@"
fi

# Main job: the default panel in cruise flight, drawn by the host bench from
# the modules' records: the main window, and every window of the panel.
bench=build/release/host/panel_bench
$bench list --gauges build/release/gauges
rm -rf dist/panel dist/panel-no-tach
$bench render --gauges build/release/gauges --panel default \
  --scenario resources/panels/flight_state.txt --main dist/panel.png --out dist/panel
$bench render --gauges build/release/gauges --panel no-tach \
  --scenario resources/panels/flight_state.txt --out dist/panel-no-tach
echo
echo "Deliverables:  $(pwd)/dist/gauges/*.gau, $(pwd)/dist/gauges-no-tach/FlightInstruments.gau"
echo "Main window:   $(pwd)/dist/panel.png"
echo "Every window:  $(pwd)/dist/panel/ (and dist/panel-no-tach/ for the build without tachometer)"
