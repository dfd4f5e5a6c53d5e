#!/usr/bin/env bash
# Builds and runs the test suite, part by part:
#   ./test.sh              every part (what CI runs)
#   ./test.sh PART...      only those parts (each builds what it needs)
#   ./test.sh --list       the parts, one a line
# A part passes only when its runner exits 0 and reports no failed, cancelled
# or skipped test; a skip is named in the summary. Each part says how long it
# took and the run ends with one summary line a part.
set -uo pipefail
cd "$(dirname "$0")"

all_parts=(runner native page browser fuzz windows renders windows-tools)
describe() {
  case $1 in
    runner) echo "this runner's own check: each way a test can fail to pass fails a part" ;;
    native) echo "the native suite under ctest (AddressSanitizer, UndefinedBehaviorSanitizer)" ;;
    page) echo "the live page's own functions under Node's test runner" ;;
    browser) echo "the live panel clicked in headless chromium (Playwright)" ;;
    fuzz) echo "the fuzz targets replayed on every corpus file and kept finding (sanitizers on)" ;;
    windows) echo "the suite built for 32-bit Windows, against the real DLLs under wine" ;;
    renders) echo "every window drawn natively and by the Windows bench under wine, compared" ;;
    windows-tools) echo "the Windows download under wine: live panel beside Linux's, edits, check" ;;
  esac
}

usage() {
  echo "usage: ./test.sh [--list | --help | PART...]"
  echo "parts (default: all, in this order):"
  for p in "${all_parts[@]}"; do printf '  %-14s %s\n' "$p" "$(describe "$p")"; done
}

parts=()
for arg in "$@"; do
  case $arg in
    --list) printf '%s\n' "${all_parts[@]}"; exit 0 ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "test.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    *)
      known=0
      for p in "${all_parts[@]}"; do [ "$p" = "$arg" ] && known=1; done
      [ $known = 1 ] || { echo "test.sh: unknown part '$arg' (./test.sh --list names them)" >&2; exit 2; }
      parts+=("$arg") ;;
  esac
done
[ ${#parts[@]} -gt 0 ] || parts=("${all_parts[@]}")
wants() { local p; for p in "${parts[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }

# The suite compares with the golden images, never records them: that is
# scripts/record-golden.sh, on purpose.
if [ -n "${PANEL_GOLDEN_RECORD:-}" ]; then
  echo "test.sh: PANEL_GOLDEN_RECORD is set; the suite never records golden images" \
    "(scripts/record-golden.sh does). Unset it to run the tests." >&2
  exit 2
fi

mkdir -p build
summaries=()
fail=0
# part NAME STATUS SUMMARY: notes a part's outcome and time.
part_start=$SECONDS
begin() { part_start=$SECONDS; echo; echo "=== $1: $(describe "$1")"; }
finish() {
  local name=$1 status=$2 summary=$3
  local verdict=passed
  [ "$status" = 0 ] || { verdict=FAILED; fail=1; }
  summaries+=("$(printf '%-14s %-6s %5ds  %s' "$name" "$verdict" $((SECONDS - part_start)) "$summary")")
}

needs_windows=0
for p in windows renders windows-tools; do wants $p && needs_windows=1; done

SECONDS=0
groups=(tests)
[ $needs_windows = 1 ] && groups+=(windows)
scripts/install-deps.sh "${groups[@]}" || exit 1
install_s=$SECONDS

# Wine's prefix is made (and its session booted) in the background while the
# native parts build and run: under qemu it takes many minutes of one core.
# It runs at the lowest priority, so that the timed browser tests beside it
# get the cores first. Every Windows part then runs in that one wine
# session, stopped at the end.
wine_pid=
if [ $needs_windows = 1 ]; then
  nice -n 19 scripts/wine-session.sh start >build/wine-session.log 2>&1 </dev/null &
  wine_pid=$!
fi
stop_wine() {
  [ -n "$wine_pid" ] || return 0
  kill "$wine_pid" 2>/dev/null
  wait "$wine_pid" 2>/dev/null
  scripts/wine-session.sh stop >/dev/null 2>&1 </dev/null
  wine_pid=
}
trap stop_wine EXIT
wine_ready=
wait_for_wine() {
  [ -z "$wine_ready" ] || return "$wine_ready"
  wait "$wine_pid"
  wine_ready=$?
  cat build/wine-session.log
  return "$wine_ready"
}
export PANEL_WINE_SESSION=kept
# How a runner's log and exit status become a part's verdict.
. scripts/test-verdicts.sh

# build PRESET: configures and builds a preset once a run; its status.
declare -A built=()
build() {
  [ -z "${built[$1]:-}" ] || return "${built[$1]}"
  local start=$SECONDS
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1"
  built[$1]=$?
  echo "$1 build: $((SECONDS - start)) s"
  return "${built[$1]}"
}

# node_tests LOG FILE...: runs Node's test runner; sets node_summary.
node_tests() {
  local log=$1
  shift
  timeout 900 node --test --test-reporter=tap "$@" 2>&1 </dev/null | tee "$log"
  tap_verdict "$log" "${PIPESTATUS[0]}"
}

run_native() {
  build native || { finish native 1 "the native build failed"; return; }
  # Each test has its own time limit (tests/CMakeLists.txt), so a hang fails by name.
  (cd build/native && ctest --output-on-failure --no-tests=error --timeout 300 -j2 2>&1 </dev/null) |
    tee build/native-ctest.log
  ctest_verdict build/native-ctest.log "${PIPESTATUS[0]}"
  finish native $? "$ctest_summary"
}

run_runner() {
  tests/runner/check.sh 2>&1 | tee build/runner-check.log
  local status=${PIPESTATUS[0]}
  finish runner "$status" "$(tail -n 1 build/runner-check.log)"
}

run_page() {
  node_tests build/page-tests.log tests/page/
  finish page $? "$node_summary"
}

browser_packages() {
  (cd tests/browser && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
}

run_browser() {
  build native || { finish browser 1 "the native build failed"; return; }
  browser_packages || { finish browser 1 "npm ci failed in tests/browser"; return; }
  BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges \
    node_tests build/browser-tests.log tests/browser/live_panel.test.mjs \
    tests/browser/panel_editor.test.mjs tests/browser/flightgear_link.test.mjs \
    tests/browser/fly_with_flightgear.test.mjs tests/browser/real_panel_files.test.mjs \
    tests/browser/home_cockpit.test.mjs tests/browser/home_cockpit_left_on.test.mjs
  finish browser $? "$node_summary"
}

run_fuzz() {
  # The targets as replayers, built by the native build from its own objects.
  build native || { finish fuzz 1 "the native build failed"; return; }
  scripts/fuzz-replay.sh build/native 2>&1 | tee build/fuzz-replay.log
  local status=${PIPESTATUS[0]}
  finish fuzz "$status" "$(grep -E '^fuzz replay: ' build/fuzz-replay.log | tail -n 1)"
}

run_windows() {
  build win32 || { finish windows 1 "the Windows build failed"; return; }
  wait_for_wine || { finish windows 1 "wine could not be set up (build/wine-session.log)"; return; }
  (cd build/win32 && ctest --verbose --no-tests=error 2>&1 </dev/null) | tee build/win32-ctest.log
  ctest_verdict build/win32-ctest.log "${PIPESTATUS[0]}"
  finish windows $? "$ctest_summary"
}

run_renders() {
  build native && build win32 || { finish renders 1 "a build failed"; return; }
  wait_for_wine || { finish renders 1 "wine could not be set up (build/wine-session.log)"; return; }
  sh scripts/compare-native-wine.sh build/native build/win32 2>&1 </dev/null | tee build/renders.log
  local status=${PIPESTATUS[0]}
  finish renders "$status" "$(tail -n 1 build/renders.log)"
}

# The Windows download unpacked into a folder whose path has spaces. Its
# bench serves the panel folder's own .gau files beside the Linux bench, both
# clicked in chromium with pictures compared byte for byte and an edit saved
# through each; then, in one batch, it checks and lists the unpacked panel
# and checks the panels both benches saved.
run_windows_tools() {
  build native && build win32 || { finish windows-tools 1 "a build failed"; return; }
  browser_packages || { finish windows-tools 1 "npm ci failed in tests/browser"; return; }
  local tools_root="build/windows tools" log=build/windows-tools-tests.log
  rm -rf "$tools_root" && mkdir -p "$tools_root"
  if ! { scripts/make-windows-zip.sh build/win32 build/panel-tools-win32.zip &&
    (cd "$tools_root" && cmake -E tar xf ../panel-tools-win32.zip); }; then
    finish windows-tools 1 "the Windows download could not be made or unpacked"
    return
  fi
  wait_for_wine || { finish windows-tools 1 "wine could not be set up (build/wine-session.log)"; return; }
  WINDOWS_TOOLS="$tools_root/panel-tools-win32" BENCH=build/native/cli/panel_bench \
    GAUGES=build/native/gauges node_tests "$log" tests/browser/windows_bench.test.mjs
  local browser_status=$? browser_summary=$node_summary
  # One start of the bench for the checks and one for the list: under
  # emulation each start of a Windows program costs about a minute.
  printf '%s\r\n' '@echo off' 'cd /d "%~dp0panel-tools-win32"' \
    'panel_bench.exe check panel\panel.cfg "..\edited by linux\panel.cfg" "..\edited by windows\panel.cfg"' \
    'if errorlevel 1 (echo FAILED: check of the panel and of both benches'"'"' edits) else (echo ok: check of the panel and of both benches'"'"' edits)' \
    'panel_bench.exe list --gauges panel' 'if errorlevel 1 (echo FAILED: list) else (echo ok: list)' \
    >"$tools_root/check-tools.cmd"
  (cd "$tools_root" && timeout 1200 sh ../../scripts/wine-run.sh cmd /c check-tools.cmd) 2>&1 </dev/null |
    tr -d '\r' | tee build/windows-tools-steps.log
  local batch_status=${PIPESTATUS[0]}
  local steps_pass steps_fail
  steps_pass=$(grep -c '^ok: ' build/windows-tools-steps.log)
  steps_fail=$(grep -c '^FAILED: ' build/windows-tools-steps.log)
  local status=0
  [ $browser_status = 0 ] && [ "$batch_status" = 0 ] && [ "$steps_fail" = 0 ] && [ "$steps_pass" = 2 ] || status=1
  finish windows-tools $status "browser: $browser_summary; batch: $steps_pass of 2 steps passed, $steps_fail failed"
}

for p in "${all_parts[@]}"; do
  wants "$p" || continue
  begin "$p"
  case $p in
    runner) run_runner ;;
    native) run_native ;;
    page) run_page ;;
    browser) run_browser ;;
    fuzz) run_fuzz ;;
    windows) run_windows ;;
    renders) run_renders ;;
    windows-tools) run_windows_tools ;;
  esac
done
stop_wine

echo
echo "installing what is missing: ${install_s}s; whole run: ${SECONDS}s"
printf '%s\n' "${summaries[@]}"
exit $fail
