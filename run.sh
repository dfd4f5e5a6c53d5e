#!/usr/bin/env bash
# Builds the modules for Linux and for 32-bit Windows, puts the deliverables
# into dist/ and runs the main job.
#   ./run.sh live [--port N] [--listen ADDR | --lan] [--key-file FILE]   builds
#   the same, then serves the default panel in cruise flight to a browser
#   (http://127.0.0.1:8080/; on the network, with the key it prints).
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
case "${1:-}" in "" | live) ;; *) echo "run.sh: unknown argument '$1' (./run.sh --help)" >&2; exit 2 ;; esac
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build

# What ships and what the main job runs; the benchmarks are built when
# measured (scripts/measure.sh), the tests by ./test.sh.
cmake --preset release >/dev/null
cmake --build --preset release --target deliverables
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target deliverables

scripts/make-dist.sh

if [ "${1:-}" = live ]; then
  shift
  echo "Open the address below in a browser; Ctrl-C stops the live panel."
  exec build/release/cli/panel_bench serve --gauges build/release/gauges --panel default \
    --scenario resources/panels/flight_state.txt "$@"
fi

# Main job: the shipped panel in cruise flight, drawn by the host bench from
# the modules' records: the main window, and every window of the panel. The
# full panel is read from dist/aircraft/panel/panel.cfg (the native modules
# come from the gauges folder, as the .gau files beside it are for Windows);
# `no-tach` is the same file in the build folder with the FlightInstruments
# build without tachometer.
bench=build/release/cli/panel_bench
$bench list --gauges build/release/gauges
for panel in dist/aircraft/panel/panel.cfg no-tach; do
  $bench check --gauges build/release/gauges $panel | tail -n 1
done
rm -rf dist/panel dist/panel-no-tach
$bench render --gauges build/release/gauges --panel dist/aircraft/panel/panel.cfg \
  --scenario resources/panels/flight_state.txt --main dist/panel.png --out dist/panel
$bench render --gauges build/release/gauges --panel no-tach \
  --scenario resources/panels/flight_state.txt --out dist/panel-no-tach
# The same cruise at night with the panel lights on, and after an electrical
# failure (main window only).
$bench render --gauges build/release/gauges --panel dist/aircraft/panel/panel.cfg \
  --scenario resources/panels/flight_state.txt --scenario resources/panels/night.txt \
  --main dist/panel-night.png
$bench render --gauges build/release/gauges --panel dist/aircraft/panel/panel.cfg \
  --scenario resources/panels/flight_state.txt --scenario resources/panels/electrical_failure.txt \
  --main dist/panel-electrical-failure.png
echo
echo "Aircraft panel: $(pwd)/dist/aircraft/panel/ (copy into the aircraft's folder as panel)"
echo "                $(pwd)/dist/aircraft/panel-no-tach/ (the same without tachometer)"
echo "Deliverables:  $(pwd)/dist/gauges/*.gau, $(pwd)/dist/gauges-no-tach/FlightInstruments.gau"
echo "Main window:   $(pwd)/dist/panel.png"
echo "Every window:  $(pwd)/dist/panel/ (and dist/panel-no-tach/ for the build without tachometer)"
echo "At night:      $(pwd)/dist/panel-night.png"
echo "Failures:      $(pwd)/dist/panel-electrical-failure.png"
echo "Artwork:       $(pwd)/dist/art/*.png (every module's bitmaps with number, size and depth)"
echo "For Windows:   $(pwd)/dist/panel-tools-win32.zip (the panel folder, panel_bench.exe, the live panel)"
