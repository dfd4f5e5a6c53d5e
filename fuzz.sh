#!/usr/bin/env bash
# Runs every fuzz target, one after another on one core, for its share of
# SECONDS (default 600): a quarter of the time for each family (modules,
# mouse, text inputs, renderer). Prints per target the executions, executions
# per second, coverage and findings. A finding's input is kept in
# fuzz/regressions/TARGET/, which ./test.sh replays from then on.
#
#   ./fuzz.sh [SECONDS]      FUZZ_LOG=DIR keeps each target's libFuzzer log there
set -uo pipefail
cd "$(dirname "$0")"
budget=${1:-600}
case $budget in '' | *[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number, not '$budget'" >&2; exit 2 ;; esac
[ "$budget" -ge 24 ] || { echo "fuzz.sh: SECONDS must be at least 24" >&2; exit 2; }

# target, family, share of the budget in 24ths, options. The module targets
# keep bitmaps and glyphs cached across inputs, which libFuzzer would take
# for leaks.
targets=(
  "fuzz_modules modules 6 -detect_leaks=0"
  "fuzz_mouse mouse 6 -detect_leaks=0"
  "fuzz_panel_config text 2"
  "fuzz_scenario text 2"
  "fuzz_live_message text 2"
  "fuzz_draw_list renderer 2"
  "fuzz_bitmap renderer 2"
  "fuzz_resample renderer 2"
)

scripts/install-deps.sh || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz --target fuzz_targets -j2 || exit 1

bin=build/fuzz/fuzz
log_dir=${FUZZ_LOG:-build/fuzz/logs}
mkdir -p "$log_dir"
start=$SECONDS
rows=()
declare -A family_runs family_time
failed=0
for entry in "${targets[@]}"; do
  read -r target family share options <<<"$entry"
  name=${target#fuzz_}
  seconds=$((budget * share / 24))
  work=build/fuzz/corpus/$name
  regressions=fuzz/regressions/$name
  mkdir -p "$work" "$regressions"
  dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=(-dict="fuzz/dict/$name.dict")
  runs=0 rate=0 cov=0 ft=0 findings=0
  target_start=$SECONDS
  log=$log_dir/$name.log
  : >"$log"
  # libFuzzer stops at a finding: keep it and go on with the time left.
  while left=$((seconds - (SECONDS - target_start))) && [ "$left" -gt 0 ]; do
    "$bin/$target" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$regressions/" "${dict[@]}" $options \
      "$work" "fuzz/corpus/$name" >"$log.run" 2>&1
    status=$?
    cat "$log.run" >>"$log"
    r=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.run" | tail -n 1)
    runs=$((runs + ${r:-0}))
    [ "$status" -ne 0 ] || break
    if ! grep -q 'Test unit written to' "$log.run"; then
      echo "$target stopped (exit $status) without a finding; see $log"
      failed=1
      break
    fi
    findings=$((findings + 1))
    grep -m1 -E 'ERROR: |runtime error|==ERROR|deadly signal|timeout' "$log.run" | sed "s/^/  $target: /"
    [ "$findings" -lt 5 ] || break
  done
  rm -f "$log.run"
  took=$((SECONDS - target_start))
  line=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$line")
  rate=$((took > 0 ? runs / took : runs))
  rows+=("$(printf '%-20s %-9s %12d %9d %7s %7s %8d %6ds' "$target" "$family" "$runs" "$rate" "${cov:-?}" "${ft:-?}" "$findings" "$took")")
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
echo "total time: $((SECONDS - start))s; logs in $log_dir"
exit $failed
