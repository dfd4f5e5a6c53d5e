#!/usr/bin/env bash
# Builds and runs the whole test suite: natively (with sanitizers), then the
# same suite built for 32-bit Windows against the real DLLs under wine.
set -uo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh || exit 1

fail=0
cmake --preset native >/dev/null && cmake --build --preset native || exit 1
(cd build/native && ctest --output-on-failure -j2 2>&1 | tee ../native-ctest.log) || fail=1
native_summary=$(grep -E 'tests passed' build/native-ctest.log | tail -n 1)
grep -q 'tests passed, 0 tests failed' build/native-ctest.log || fail=1

cmake --preset win32 >/dev/null && cmake --build --preset win32 || exit 1
scripts/wine-setup.sh || exit 1
(cd build/win32 && ctest --output-on-failure 2>&1 | tee ../win32-ctest.log) || fail=1
win32_summary=$(grep -E 'tests passed' build/win32-ctest.log | tail -n 1)
grep -q 'tests passed, 0 tests failed' build/win32-ctest.log || fail=1

# The same panel drawn natively and by the Windows bench from the real DLLs.
compare=$(sh tests/render/compare_native_wine.sh build/native build/win32 2>&1) || fail=1
echo "$compare"
compare_summary=$(echo "$compare" | tail -n 1)

echo
echo "renders, native against wine: ${compare_summary:-not compared}"
echo "native suite: ${native_summary:-no summary}"
echo "win32 suite under wine: ${win32_summary:-no summary}"
# The runners' own closing lines, last.
echo "$native_summary"
echo "$win32_summary"
exit $fail
