# Sourced by test.sh: how a runner's log and exit status become a verdict.
# A verdict passes only when the runner exited 0, ran tests, and none
# failed, was cancelled, skipped or left to do; what did not run is named.
# tests/runner/check.sh shows each of these failing on purpose.

# tap_verdict LOG STATUS: Node's test runner (TAP reporter); sets node_summary.
tap_verdict() {
  local log=$1 status=$2 count
  local -A n=()
  for count in pass fail cancelled skipped todo; do
    n[$count]=$(sed -n "s/^# $count //p" "$log" | tail -n 1)
  done
  node_summary="${n[pass]:-0} passed, ${n[fail]:-?} failed, ${n[cancelled]:-?} cancelled, ${n[skipped]:-?} skipped"
  local odd
  odd=$(grep -E '^ *(not )?ok [0-9]+ - .*# (SKIP|TODO)' "$log" | sed -E 's/^ *(not )?ok [0-9]+ - //' | paste -sd ';' -)
  [ -z "$odd" ] || node_summary+=" (skipped or to do: $odd)"
  [ "$status" = 0 ] || node_summary+="; the runner exited $status"
  [ "$status" = 0 ] && [ "${n[fail]:-1}" = 0 ] && [ "${n[cancelled]:-1}" = 0 ] &&
    [ "${n[skipped]:-1}" = 0 ] && [ "${n[todo]:-1}" = 0 ] && [ "${n[pass]:-0}" -gt 0 ]
}

# ctest_verdict LOG STATUS: ctest's output; sets ctest_summary. A test that
# did not run (skipped, disabled, not found) fails the verdict, named; so
# does a GoogleTest program's own skip, which ctest would count as passed
# where no skip expression is set (the Windows suite's one program).
ctest_verdict() {
  local log=$1 status=$2
  ctest_summary=$(grep -E 'tests passed, [0-9]+ tests? failed' "$log" | tail -n 1)
  ctest_summary=${ctest_summary:-no summary from ctest}
  local skipped
  skipped=$( {
    sed -n '/The following tests did not run:/,/^$/p' "$log" | grep -E '^\s+[0-9]+ - ' |
      sed -E 's/^\s+[0-9]+ - //'
    sed -n 's/^.*\[  SKIPPED \] \([^ ]*\).*$/\1/p' "$log" | grep -v '^[0-9]*$'
  } | sort -u | paste -sd ';' -)
  [ -z "$skipped" ] || ctest_summary+="; did not run: $skipped"
  [ "$status" = 0 ] || ctest_summary+="; ctest exited $status"
  [ "$status" = 0 ] && [ -z "$skipped" ] && grep -qE '100% tests passed, 0 tests failed' "$log"
}
