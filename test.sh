#!/usr/bin/env bash
# Builds and runs the whole test suite: natively (with sanitizers), then the
# same suite built for 32-bit Windows against the real DLLs under wine, then
# the native and Windows renders of the default panel side by side. Says how
# long each part took.
set -uo pipefail
cd "$(dirname "$0")"

timings=()
part_start=0
begin() { part_start=$SECONDS; }
took() { timings+=("$(printf '%-34s %5ds' "$1" $((SECONDS - part_start)))"); }

begin
scripts/install-deps.sh || exit 1
took "installing what is missing"

fail=0
begin
cmake --preset native >/dev/null && cmake --build --preset native || exit 1
took "native build"
begin
(cd build/native && ctest --output-on-failure -j2 2>&1 | tee ../native-ctest.log) || fail=1
native_summary=$(grep -E 'tests passed' build/native-ctest.log | tail -n 1)
grep -q 'tests passed, 0 tests failed' build/native-ctest.log || fail=1
took "native suite"

begin
# The page's own functions (messages, zoom choice, patch headers, snapping,
# pilot units), under Node's test runner: no browser, no packages.
page_log=build/page-tests.log
node --test --test-reporter=tap tests/page/ 2>&1 | tee "$page_log"
page_pass=$(sed -n 's/^# pass //p' "$page_log" | tail -n 1)
page_fail=$(sed -n 's/^# fail //p' "$page_log" | tail -n 1)
page_summary="${page_pass:-0} passed, ${page_fail:-?} failed"
[ "${page_fail:-1}" = 0 ] && [ "${page_pass:-0}" -gt 0 ] || fail=1
took "page unit tests"

begin
# The live panel clicked in a real browser: Debian's chromium, headless,
# driven by Playwright from npm (no browser download).
browser_log=build/browser-tests.log
if (cd tests/browser && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null); then
  BENCH=build/native/host/panel_bench GAUGES=build/native/gauges \
    timeout 600 node --test --test-reporter=tap tests/browser/live_panel.test.mjs \
      tests/browser/panel_editor.test.mjs tests/browser/flightgear_link.test.mjs \
      tests/browser/fly_with_flightgear.test.mjs tests/browser/real_panel_files.test.mjs \
      tests/browser/home_cockpit.test.mjs 2>&1 \
      | tee "$browser_log"
else
  echo "npm ci failed in tests/browser" | tee "$browser_log"
fi
browser_pass=$(sed -n 's/^# pass //p' "$browser_log" | tail -n 1)
browser_fail=$(sed -n 's/^# fail //p' "$browser_log" | tail -n 1)
browser_summary="${browser_pass:-0} passed, ${browser_fail:-?} failed"
[ "${browser_fail:-1}" = 0 ] && [ "${browser_pass:-0}" -gt 0 ] || fail=1
took "browser tests"

begin
# The fuzz targets, built with clang and libFuzzer, run once on every corpus
# file and every kept finding: no random search (that is scripts/fuzz.sh).
fuzz_log=build/fuzz-replay.log
if cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target fuzz_targets; then
  scripts/fuzz-replay.sh build/fuzz 2>&1 | tee "$fuzz_log" || fail=1
else
  echo "fuzz replay: 0 passed, 1 failed (the fuzz targets did not build)" | tee "$fuzz_log"
  fail=1
fi
fuzz_summary=$(grep -E '^fuzz replay: ' "$fuzz_log" | tail -n 1)
took "fuzz targets, replayed"

begin
cmake --preset win32 >/dev/null && cmake --build --preset win32 || exit 1
took "Windows build"
begin
scripts/wine-setup.sh || exit 1
took "wine setup"

# Wine's helper processes outlive each program and would hold the output pipe
# open: each Windows step stops wine's server when it is done.
stop_wine() { sh scripts/wine-run.sh --stop >/dev/null 2>&1 </dev/null; }
begin
(cd build/win32 && ctest --output-on-failure 2>&1 </dev/null | tee ../win32-ctest.log) || fail=1
stop_wine
win32_summary=$(grep -E 'tests passed' build/win32-ctest.log | tail -n 1)
grep -q 'tests passed, 0 tests failed' build/win32-ctest.log || fail=1
took "Windows suite under wine"

# The same panel drawn natively and by the Windows bench from the real DLLs.
begin
compare=$(sh scripts/compare-native-wine.sh build/native build/win32 2>&1 </dev/null) || fail=1
stop_wine
echo "$compare"
compare_summary=$(echo "$compare" | tail -n 1)
took "renders, native against wine"

# The Windows download unpacked into a folder whose path has spaces. Its
# bench serves the panel folder's own .gau files beside the Linux bench, both
# clicked in chromium with pictures compared byte for byte and an edit saved
# through each (one wine start); then, in one batch (a second start), it
# checks and lists the unpacked panel and checks the panels both benches
# saved.
begin
tools_root="build/windows tools"
windows_log=build/windows-tools-tests.log
rm -rf "$tools_root" && mkdir -p "$tools_root"
: >"$windows_log"
if scripts/make-windows-zip.sh build/win32 build/panel-tools-win32.zip &&
  (cd "$tools_root" && cmake -E tar xf ../panel-tools-win32.zip); then
  WINDOWS_TOOLS="$tools_root/panel-tools-win32" BENCH=build/native/host/panel_bench \
    GAUGES=build/native/gauges timeout 1800 node --test --test-reporter=tap \
    tests/browser/windows_bench.test.mjs 2>&1 </dev/null | tee -a "$windows_log"
  stop_wine
  printf '%s\r\n' '@echo off' 'cd /d "%~dp0panel-tools-win32"' \
    'panel_bench.exe check panel\panel.cfg' 'if errorlevel 1 (echo FAILED: check) else (echo ok: check)' \
    'panel_bench.exe list --gauges panel' 'if errorlevel 1 (echo FAILED: list) else (echo ok: list)' \
    'panel_bench.exe check "..\edited by linux\panel.cfg"' \
    'if errorlevel 1 (echo FAILED: check of the Linux bench'"'"'s edit) else (echo ok: check of the Linux bench'"'"'s edit)' \
    'panel_bench.exe check "..\edited by windows\panel.cfg"' \
    'if errorlevel 1 (echo FAILED: check of its own edit) else (echo ok: check of its own edit)' \
    >"$tools_root/check-tools.cmd"
  (cd "$tools_root" && sh ../../scripts/wine-run.sh cmd /c check-tools.cmd) 2>&1 </dev/null |
    tr -d '\r' | tee -a "$windows_log"
  stop_wine
else
  echo "FAILED: the Windows download could not be made or unpacked" | tee -a "$windows_log"
fi
tools_browser_pass=$(sed -n 's/^# pass //p' "$windows_log" | tail -n 1)
tools_browser_fail=$(sed -n 's/^# fail //p' "$windows_log" | tail -n 1)
steps_pass=$(grep -c '^ok: ' "$windows_log")
steps_fail=$(grep -c '^FAILED: ' "$windows_log")
windows_summary="$((${tools_browser_pass:-0} + steps_pass)) passed, $((${tools_browser_fail:-1} + steps_fail)) failed"
[ "${tools_browser_fail:-1}" = 0 ] && [ "${tools_browser_pass:-0}" -gt 0 ] && [ "$steps_fail" = 0 ] &&
  [ "$steps_pass" = 4 ] || fail=1
took "Windows tools under wine"

echo
echo "time taken:"
printf '  %s\n' "${timings[@]}"
echo "renders, native against wine: ${compare_summary:-not compared}"
echo "native suite: ${native_summary:-no summary}"
echo "page unit tests (node): $page_summary"
echo "browser tests (live panel in chromium): $browser_summary"
echo "${fuzz_summary:-fuzz replay: no summary}"
echo "win32 suite under wine: ${win32_summary:-no summary}"
echo "Windows tools under wine (live panel, edits, download): $windows_summary"
# The runners' own closing lines, last.
echo "$native_summary"
echo "$win32_summary"
exit $fail
