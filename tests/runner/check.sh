#!/usr/bin/env bash
# The test runner's own check: each way a test can fail to pass (a failure,
# a cancelled test, a skip, a runner's non-zero exit, a hang, a test program's
# own skip) must fail the verdict that test.sh gives a part, naming it; so
# must a Windows bench that exits non-zero in the render comparison; a
# leftover PANEL_GOLDEN_RECORD must stop test.sh. Takes a few seconds.
#   tests/runner/check.sh
set -uo pipefail
cd "$(dirname "$0")/../.."
. scripts/test-verdicts.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
# expect VERDICT NAME WANTED_IN_SUMMARY STATUS: STATUS is the verdict's.
expect() {
  local want=$1 name=$2 summary=$3 got=$4 in_summary=${5:-}
  if [ "$want" = "$got" ] && { [ -z "$in_summary" ] || [[ $summary == *"$in_summary"* ]]; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "runner check FAILED: $name: verdict $got (wanted $want), summary: $summary"
  fi
}

for case in passes:0: fails:1: cancelled:1: skipped:1:"is skipped" exits:1:; do
  IFS=: read -r name want named <<<"$case"
  node --test --test-reporter=tap "tests/runner/node/$name.test.mjs" >"$work/$name.tap" 2>&1 </dev/null
  tap_verdict "$work/$name.tap" $?
  expect "$want" "node: $name" "$node_summary" $? "$named"
done

cmake -S tests/runner/ctest -B "$work/ctest" >/dev/null || { echo "runner check: cmake failed"; exit 1; }
for case in passes:0: fails:1: hangs:1: skips:1:Skips program_with_a_skip:1:Suite.Skips; do
  IFS=: read -r name want named <<<"$case"
  (cd "$work/ctest" && ctest --verbose -R "^$name\$" >"$work/$name.log" 2>&1 </dev/null)
  ctest_verdict "$work/$name.log" $?
  expect "$want" "ctest: $name" "$ctest_summary" $? "$named"
done

# The render comparison with stand-ins for both benches, each writing the
# same picture: the Windows one then exits non-zero, as a bench that crashes
# after writing its pictures.
for exit_status in 0 3; do
  mkdir -p "$work/native/cli" "$work/win32/cli"
  printf '%s\n' '#!/bin/sh' 'while [ "$1" != --out ]; do shift; done' \
    'mkdir -p "$2" && printf picture >"$2/Main.png"' >"$work/native/cli/panel_bench"
  cp "$work/native/cli/panel_bench" "$work/win32/cli/panel_bench.exe"
  echo "exit $exit_status" >>"$work/win32/cli/panel_bench.exe"
  chmod +x "$work/native/cli/panel_bench"
  PANEL_WINE_SESSION=kept PANEL_WINE=sh sh scripts/compare-native-wine.sh "$work/native" "$work/win32" \
    "$work/differences" >"$work/renders.log" 2>&1 </dev/null
  status=$?
  if [ $exit_status = 0 ]; then
    expect 0 "renders: both benches draw alike" "$(tail -n 1 "$work/renders.log")" $status "1 passed, 0 failed"
  else
    expect 1 "renders: the Windows bench exits $exit_status" "$(tail -n 1 "$work/renders.log")" $status \
      "the Windows bench exited $exit_status"
  fi
done

PANEL_GOLDEN_RECORD=1 ./test.sh page >"$work/golden.log" 2>&1 </dev/null
status=$?
expect 2 "test.sh with PANEL_GOLDEN_RECORD=1" "$(cat "$work/golden.log")" $status "never records"
./test.sh no-such-part >"$work/part.log" 2>&1 </dev/null
status=$?
expect 2 "test.sh with an unknown part" "$(cat "$work/part.log")" $status "unknown part 'no-such-part'"

# Every command a user runs answers --help with its usage and does nothing
# else (the sourced files aside).
for script in run.sh test.sh scripts/*.sh; do
  case $script in scripts/test-verdicts.sh | scripts/wine-env.sh) continue ;; esac
  usage=$(timeout 20 bash "$script" --help 2>&1 </dev/null)
  status=$?
  [ -n "$usage" ] || status=1
  expect 0 "$script --help" "$(head -n 1 <<<"$usage")" $status
done

echo "runner check: $passed passed, $failed failed"
[ "$failed" = 0 ]
