#!/bin/sh
# compare-native-wine.sh BUILD_NATIVE BUILD_WIN32 [DIFF_DIR]
# Renders every window of the default panel in the cruise flight state with the
# native bench and with the Windows bench under wine (loading the real DLLs and
# their bitmap resources), and compares the PNG files byte for byte. For each
# window that differs, both renders and a difference image (differing pixels in
# red) are kept in DIFF_DIR (default: BUILD_WIN32/render-differences). Wine is
# started once and its server stopped when the render is done, so that no wine
# helper outlives the comparison holding its output open.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -eu
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_NATIVE BUILD_WIN32 [DIFF_DIR]" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)
native=$(cd "$1" && pwd)
win32=$(cd "$2" && pwd)
diffs=${3:-$win32/render-differences}
state="$src/resources/panels/flight_state.txt"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$native" && ./cli/panel_bench render --gauges gauges --scenario "$state" --out "$out/native") >/dev/null
status=0
(cd "$win32" && timeout 1200 sh "$src/scripts/wine-run.sh" cli/panel_bench.exe render --gauges gauges --scenario "$state" \
  --out "$out/win32") >"$out/wine.log" 2>&1 </dev/null || status=$?
sh "$src/scripts/wine-run.sh" --stop >/dev/null 2>&1 </dev/null
if [ "$status" -ne 0 ]; then
  # A bench that fails after writing its pictures has still failed.
  echo "the Windows bench failed under wine (exit $status):" >&2
  cat "$out/wine.log" >&2
fi

rm -rf "$diffs"
passed=0
failed=0
for file in "$out"/native/*.png; do
  name=$(basename "$file" .png)
  if cmp -s "$file" "$out/win32/$name.png"; then
    passed=$((passed + 1))
    continue
  fi
  failed=$((failed + 1))
  mkdir -p "$diffs"
  cp "$file" "$diffs/$name-native.png"
  if [ -e "$out/win32/$name.png" ]; then
    cp "$out/win32/$name.png" "$diffs/$name-wine.png"
    "$native/tests/render/png_diff" "$file" "$out/win32/$name.png" "$diffs/$name-diff.png" >/dev/null || true
    echo "differs between native and wine: $name.png (see $diffs/$name-diff.png)" >&2
  else
    echo "not drawn under wine: $name.png" >&2
  fi
done
for file in "$out"/win32/*.png; do
  [ -e "$file" ] || continue
  [ -e "$out/native/$(basename "$file")" ] || { echo "only under wine: $(basename "$file")" >&2; failed=$((failed + 1)); }
done
if [ "$status" -ne 0 ]; then
  echo "native vs wine renders: $passed passed, $failed failed; the Windows bench exited $status"
  exit 1
fi
echo "native vs wine renders: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
