#!/usr/bin/env bash
# make-windows-zip.sh BUILD_WIN32 OUT.zip
# The download for Windows users: one folder, panel-tools-win32/, holding
# panel_bench.exe (linked statically: it needs no other DLL than Windows'
# own), the aircraft's panel folder with its .gau files, README.txt and the
# two .cmd files that start the live panel and the editor, all in Windows'
# CR LF line ends. Zipped by cmake, which the build needs anyway.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_WIN32 OUT.zip" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder="$stage/panel-tools-win32"
mkdir -p "$folder/panel"
cp "$build/cli/panel_bench.exe" "$folder/"
cp "$build/aircraft/panel/panel.cfg" "$build"/aircraft/panel/*.bmp "$build"/gauges/*.gau "$folder/panel/"
for text in README.txt "Live panel.cmd" "Edit panel.cmd"; do
  sed 's/\r*$/\r/' "$src/resources/windows/$text" >"$folder/$text"
done
rm -f "$out.tmp"
(cd "$stage" && cmake -E tar cf "$out.tmp" --format=zip panel-tools-win32)
mv "$out.tmp" "$out"
