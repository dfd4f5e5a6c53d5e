#!/usr/bin/env bash
# Runs every fuzz target, one after another, for its share of SECONDS (default
# 600), each on FUZZ_JOBS processes at once (default: one per core) that share
# the target's corpus. Prints per target the executions, executions per
# second, coverage and findings, and the executions per family (modules,
# mouse, text inputs, renderer). A finding's input is kept in
# fuzz/regressions/TARGET/, which ./test.sh replays from then on.
#
#   scripts/fuzz.sh [SECONDS]      FUZZ_LOG=DIR keeps each target's libFuzzer logs there
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -uo pipefail
cd "$(dirname "$0")/.."
budget=${1:-600}
case $budget in '' | *[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number, not '$budget'" >&2; exit 2 ;; esac
[ "$budget" -ge 24 ] || { echo "fuzz.sh: SECONDS must be at least 24" >&2; exit 2; }
jobs=${FUZZ_JOBS:-$(nproc)}
case $jobs in '' | 0 | *[!0-9]*) echo "fuzz.sh: FUZZ_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2 ;; esac

# target, family, share of the budget in 24ths, options. The shares go by
# what a target needs: the module targets run whole gauges per input and are
# the slowest, and the fastest targets reach their depth in little time. The
# module targets keep bitmaps and glyphs cached across inputs, which libFuzzer
# would take for leaks.
targets=(
  "fuzz_modules modules 8 -detect_leaks=0"
  "fuzz_mouse mouse 4 -detect_leaks=0"
  "fuzz_panel_config text 1"
  "fuzz_scenario text 1"
  "fuzz_live_message text 1"
  "fuzz_flightgear text 1"
  "fuzz_draw_list renderer 2"
  "fuzz_bitmap renderer 4"
  "fuzz_resample renderer 1"
  "fuzz_host_header text 1"
  "fuzz_board_line text 1"
  "fuzz_board_map text 1"
)

scripts/install-deps.sh fuzz || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz --target fuzz_targets -j2 || exit 1

bin=build/fuzz/fuzz
log_dir=${FUZZ_LOG:-build/fuzz/logs}
mkdir -p "$log_dir"
start=$SECONDS
rows=()
declare -A family_runs family_time
failed=0
# One process of a target: libFuzzer stops at a finding, so the finding is
# kept and the search goes on with the time left. Prints its executions and
# findings.
fuzz_worker() {
  local target=$1 seconds=$2 log=$3 work=$4 name=$5 regressions=$6 options=$7
  local runs=0 findings=0 status r left start=$SECONDS
  local dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=(-dict="fuzz/dict/$name.dict")
  : >"$log"
  while left=$((seconds - (SECONDS - start))) && [ "$left" -gt 0 ]; do
    "$bin/$target" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$regressions/" "${dict[@]}" $options \
      "$work" "fuzz/corpus/$name" >"$log.run" 2>&1
    status=$?
    cat "$log.run" >>"$log"
    r=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.run" | tail -n 1)
    runs=$((runs + ${r:-0}))
    [ "$status" -ne 0 ] || break
    if ! grep -q 'Test unit written to' "$log.run"; then
      echo "$target stopped (exit $status) without a finding; see $log" >&2
      findings=-1
      break
    fi
    findings=$((findings + 1))
    grep -m1 -E 'ERROR: |runtime error|==ERROR|deadly signal|timeout' "$log.run" | sed "s/^/  $target: /" >&2
    [ "$findings" -lt 5 ] || break
  done
  rm -f "$log.run"
  echo "$runs $findings"
}

for entry in "${targets[@]}"; do
  read -r target family share options <<<"$entry"
  name=${target#fuzz_}
  seconds=$((budget * share / 24))
  work=build/fuzz/corpus/$name
  regressions=fuzz/regressions/$name
  mkdir -p "$work" "$regressions"
  target_start=$SECONDS
  for ((j = 0; j < jobs; ++j)); do
    fuzz_worker "$target" "$seconds" "$log_dir/$name.$j.log" "$work" "$name" "$regressions" \
      "$options" >"$log_dir/$name.$j.result" &
  done
  wait
  runs=0 findings=0 cov=0 ft=0
  for ((j = 0; j < jobs; ++j)); do
    read -r r f <"$log_dir/$name.$j.result" || { r=0 f=-1; }
    rm -f "$log_dir/$name.$j.result"
    runs=$((runs + r))
    if [ "$f" -lt 0 ]; then failed=1; else findings=$((findings + f)); fi
    # Coverage as the furthest process saw it.
    line=$(grep -E '^#[0-9]+.*cov: ' "$log_dir/$name.$j.log" | tail -n 1)
    c=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$line")
    t=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$line")
    [ "${c:-0}" -le "$cov" ] || cov=$c
    [ "${t:-0}" -le "$ft" ] || ft=$t
  done
  took=$((SECONDS - target_start))
  rate=$((took > 0 ? runs / took : runs))
  rows+=("$(printf '%-20s %-9s %12d %9d %7s %7s %8d %6ds' "$target" "$family" "$runs" "$rate" "$cov" "$ft" "$findings" "$took")")
  family_runs[$family]=$(( ${family_runs[$family]:-0} + runs ))
  family_time[$family]=$(( ${family_time[$family]:-0} + took ))
  [ "$findings" -eq 0 ] || failed=1
done

echo
printf '%-20s %-9s %12s %9s %7s %7s %8s %7s\n' target family executions exec/s cov ft findings time
printf '%s\n' "${rows[@]}"
echo
for family in modules mouse text renderer; do
  printf '%-9s %12d executions in %ds\n' "$family" "${family_runs[$family]:-0}" "${family_time[$family]:-0}"
done
echo "total time: $((SECONDS - start))s on $jobs processes per target; logs in $log_dir"
exit $failed
