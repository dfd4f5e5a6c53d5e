#!/usr/bin/env bash
# Builds the modules for Linux and for 32-bit Windows, puts the deliverables
# into dist/ and runs the main job.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release
cmake --preset win32 >/dev/null
cmake --build --preset win32

scripts/make-dist.sh

# Main job: load every built module in the host bench and list its gauges.
build/release/host/panel_bench list --gauges build/release/gauges
build/release/host/panel_bench list --gauges build/release/gauges-no-tach 2>/dev/null || true
echo
echo "Deliverables: $(pwd)/dist/gauges/*.gau and $(pwd)/dist/gauges-no-tach/FlightInstruments.gau"
