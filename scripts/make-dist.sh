#!/usr/bin/env bash
# Copies the Windows modules into dist/: gauges/ holds the full configuration,
# gauges-no-tach/ the FlightInstruments build without tachometer; and the
# aircraft's panel folders ready to install: aircraft/panel/ (panel.cfg, its
# background bitmaps and the eight modules) and aircraft/panel-no-tach/ (the
# same with the FlightInstruments build without tachometer); and art/, a contact
# sheet of every module build's bitmaps (MODULE.png: each bitmap at twice its
# size with its number, size and depth under it), drawn by the bitmap
# generator that the Windows build ran; and panel-tools-win32.zip, the
# download for Windows users (scripts/make-windows-zip.sh); and firmware/, the
# panel board's firmware from the native release build (panel_board.hex to
# flash, panel_board.elf) with the map files for the default panel.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d dist.tmp.XXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/gauges" "$tmp/gauges-no-tach" "$tmp/aircraft/panel" "$tmp/aircraft/panel-no-tach"
cp build/win32/gauges/*.gau "$tmp/gauges/"
if compgen -G "build/win32/gauges-no-tach/*.gau" >/dev/null; then
  cp build/win32/gauges-no-tach/*.gau "$tmp/gauges-no-tach/"
fi
for folder in panel panel-no-tach; do
  cp build/win32/aircraft/$folder/panel.cfg build/win32/aircraft/$folder/*.bmp "$tmp/aircraft/$folder/"
  cp build/win32/gauges/*.gau "$tmp/aircraft/$folder/"
done
cp build/win32/gauges-no-tach/FlightInstruments.gau "$tmp/aircraft/panel-no-tach/"
mkdir -p "$tmp/firmware"
cp build/release/firmware/panel_board.hex build/release/firmware/panel_board.elf \
  resources/boards/*.map "$tmp/firmware/"
mkdir -p "$tmp/art"
for module in RadioStack FlightInstruments FlightInstrumentsNoTach FlightInstrumentsVfr \
  NavInstruments EngineSwitches SystemsPanel PanelViews PanelLeft; do
  build/win32/art-tool/gauge_art --contact-sheet $module "$tmp/art/$module.png"
done
# The live panel flying on FlightGear, as photographed on a real run (that
# needs FlightGear, so the picture is kept in the repository).
cp docs/live-flightgear.png "$tmp/live-flightgear.png"
scripts/make-windows-zip.sh build/win32 "$tmp/panel-tools-win32.zip"
if [ -d dist ]; then
  # keep what the main job renders beside the modules
  rm -rf dist/gauges dist/gauges-no-tach dist/aircraft dist/art dist/firmware \
    dist/panel-tools-win32.zip
  mv "$tmp/gauges" "$tmp/gauges-no-tach" "$tmp/aircraft" "$tmp/art" "$tmp/firmware" \
    "$tmp/live-flightgear.png" "$tmp/panel-tools-win32.zip" dist/
else
  mv "$tmp" dist
  trap - EXIT
fi
