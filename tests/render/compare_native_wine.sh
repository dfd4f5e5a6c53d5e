#!/bin/sh
# compare_native_wine.sh BUILD_NATIVE BUILD_WIN32
# Renders every window of the default panel in the cruise flight state with the
# native bench and with the Windows bench under wine (loading the real DLLs and
# their bitmap resources), and compares the PNG files byte for byte.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_NATIVE BUILD_WIN32" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/../.." && pwd)
native=$(cd "$1" && pwd)
win32=$(cd "$2" && pwd)
state="$src/resources/panels/flight_state.txt"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$native" && ./host/panel_bench render --gauges gauges --scenario "$state" --out "$out/native") >/dev/null
(cd "$win32" && sh "$src/cmake/wine-run.sh" host/panel_bench.exe render --gauges gauges --scenario "$state" \
  --out "$out/win32") >/dev/null

passed=0
failed=0
for file in "$out"/native/*.png; do
  name=$(basename "$file")
  if cmp -s "$file" "$out/win32/$name"; then
    passed=$((passed + 1))
  else
    echo "differs between native and wine: $name" >&2
    failed=$((failed + 1))
  fi
done
for file in "$out"/win32/*.png; do
  [ -e "$out/native/$(basename "$file")" ] || { echo "only under wine: $(basename "$file")" >&2; failed=$((failed + 1)); }
done
echo "native vs wine renders: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
