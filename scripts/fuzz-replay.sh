#!/usr/bin/env bash
# Runs every fuzz target once on each of its corpus files and kept findings
# (no random search): a target that reports on any of them fails.
#   scripts/fuzz-replay.sh [BUILD_DIR]   build/native (the test build's replayers,
#                                        as ./test.sh runs them) or build/fuzz (libFuzzer)
# A target that takes longer than ten minutes fails as hung.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -uo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/native}/fuzz
passed=0 failed=0
for target in "$bin"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  inputs=()
  for dir in fuzz/corpus/$name fuzz/regressions/$name; do
    [ -d "$dir" ] || continue
    while IFS= read -r -d '' f; do inputs+=("$f"); done \
      < <(find "$dir" -type f ! -name '*.md' -print0 | sort -z)
  done
  if [ ${#inputs[@]} -eq 0 ]; then
    echo "fuzz_$name: no inputs to replay"
    failed=$((failed + 1))
    continue
  fi
  if timeout 600 "$target" -runs=1 "${inputs[@]}" >"build/fuzz-replay-$name.log" 2>&1; then
    echo "fuzz_$name: ${#inputs[@]} inputs replayed"
    passed=$((passed + ${#inputs[@]}))
  else
    echo "fuzz_$name: FAILED (build/fuzz-replay-$name.log):"
    grep -E 'Running: |ERROR|runtime error|deadly signal' "build/fuzz-replay-$name.log" | tail -n 3
    failed=$((failed + ${#inputs[@]}))
  fi
done
echo "fuzz replay: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
