#!/usr/bin/env bash
# Copies the Windows modules into dist/: gauges/ holds the full configuration,
# gauges-no-tach/ the FlightInstruments build without tachometer.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d dist.tmp.XXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/gauges" "$tmp/gauges-no-tach"
cp build/win32/gauges/*.gau "$tmp/gauges/"
if compgen -G "build/win32/gauges-no-tach/*.gau" >/dev/null; then
  cp build/win32/gauges-no-tach/*.gau "$tmp/gauges-no-tach/"
fi
if [ -d dist ]; then
  # keep what the main job renders beside the modules
  rm -rf dist/gauges dist/gauges-no-tach
  mv "$tmp/gauges" "$tmp/gauges-no-tach" dist/
else
  mv "$tmp" dist
  trap - EXIT
fi
