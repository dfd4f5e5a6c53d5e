#!/usr/bin/env bash
# Runs the measurements the README's figures come from, each on an otherwise
# idle machine and beside `stress-ng --cpu 2`, and writes one results file
# per run into bench/results/ (command, date, machine, load, every sample,
# median and 95th percentile).
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/measure.sh [--only benchmarks|live] [--repetitions N] [--results DIR] [--no-build]

Runs, on the release build (built first, at low priority, unless --no-build):
  build/release/bench/live_panel_benchmark   the live panel's frame (demo flight,
                                             following FlightGear), full redraw against cairo
  build/release/bench/panel_frame_benchmark  the panel's frame with the main window drawn,
                                             ours against cairo
  tests/browser/measure_live.mjs             in chromium: FlightGear value to drawn,
                                             click to drawn, a stalled tab's effect
each once without and once with `stress-ng --cpu 2` beside it. Writes into
DIR (bench/results by default):
  live_panel_benchmark-idle.json   live_panel_benchmark-load.json
  panel_frame_benchmark-idle.json  panel_frame_benchmark-load.json
  live_panel-idle.json             live_panel-load.json

  --only benchmarks|live   run only the Google Benchmark programs, or only measure_live.mjs
  --repetitions N          repetitions of each benchmark (10)
  --results DIR            where the results files go
  --no-build               use build/release as it is
Needs stress-ng and chromium (Debian packages) and tests/browser's npm packages.
EOF
}

root=$(cd "$(dirname "$0")/.." && pwd)
release=$root/build/release
results=$root/bench/results
repetitions=10
only=all
build=1
made_by="scripts/measure.sh $*"
while [ $# -gt 0 ]; do
  case $1 in
    -h|--help) usage; exit 0 ;;
    --only) only=${2:?--only needs benchmarks or live}; shift 2 ;;
    --repetitions) repetitions=${2:?--repetitions needs a number}; shift 2 ;;
    --results) results=${2:?--results needs a folder}; shift 2 ;;
    --no-build) build=0; shift ;;
    *) echo "measure.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
case $only in all|benchmarks|live) ;; *) echo "measure.sh: --only benchmarks or live" >&2; exit 2 ;; esac
case $repetitions in ''|*[!0-9]*) echo "measure.sh: --repetitions needs a number" >&2; exit 2 ;; esac
results=$(mkdir -p "$results" && cd "$results" && pwd)

command -v stress-ng >/dev/null || { echo "measure.sh: stress-ng is missing (apt-get install stress-ng)" >&2; exit 1; }
if [ "$only" != benchmarks ]; then
  command -v chromium >/dev/null || { echo "measure.sh: chromium is missing (apt-get install chromium)" >&2; exit 1; }
  [ -d "$root/tests/browser/node_modules/playwright-core" ] ||
    (cd "$root/tests/browser" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci)
fi
if [ $build = 1 ]; then
  (cd "$root" && nice -n 10 cmake --preset release >/dev/null && nice -n 10 cmake --build --preset release)
fi

stress_pid=
stop_stress() {
  if [ -n "$stress_pid" ]; then
    kill "$stress_pid" 2>/dev/null || true
    wait "$stress_pid" 2>/dev/null || true
    stress_pid=
  fi
}
trap stop_stress EXIT

# run_benchmark PROGRAM idle|load
run_benchmark() {
  local program=$1 load=$2 raw
  raw=$(mktemp)
  local start_load
  start_load=$(cat /proc/loadavg)
  # Repetitions in random order: other work on the machine falls on every
  # benchmark alike, ours and cairo's.
  local args=(--benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true
    --benchmark_out="$raw" --benchmark_out_format=json)
  local load_text=none prefix=
  if [ "$load" = load ]; then
    stress-ng --cpu 2 --quiet &
    stress_pid=$!
    sleep 1
    load_text="stress-ng --cpu 2"
    prefix="stress-ng --cpu 2 & "
  fi
  echo "== $program ($load_text beside it)"
  (cd "$root" && "build/release/bench/$program" "${args[@]}")
  stop_stress
  node "$root/scripts/benchmark-results.mjs" --in "$raw" --out "$results/$program-$load.json" \
    --command "${prefix}build/release/bench/$program ${args[*]/#--benchmark_out=*/--benchmark_out=FILE}" \
    --load "$load_text" --load-average-at-start "$start_load" --made-by "$made_by"
  rm -f "$raw"
  echo "results: ${results#"$root"/}/$program-$load.json"
}

if [ "$only" != live ]; then
  for load in idle load; do
    run_benchmark live_panel_benchmark $load
    run_benchmark panel_frame_benchmark $load
  done
fi
if [ "$only" != benchmarks ]; then
  cd "$root"
  export BENCH=build/release/cli/panel_bench GAUGES=build/release/gauges
  node tests/browser/measure_live.mjs --results "$results/live_panel-idle.json"
  node tests/browser/measure_live.mjs --load --results "$results/live_panel-load.json"
fi
