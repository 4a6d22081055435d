#!/usr/bin/env bash
# The test command CI runs: the format check, then every test in the normal build (GCC) and the
# sanitizer build (Clang, ASan + UBSan), both with warnings as errors, then clang-tidy on the
# library and the platform, and the package installed from the normal build and used by a consumer.
# Tidy and the package check need only the normal build: they run beside the tests, at a lower
# priority, so that they take the cores the tests leave idle. Each step's time is printed at the
# end (docs/ci.md has the figures of a run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh

jobs=$(nproc)
logs=$(mktemp -d)
declare -A beside_pid=()
trap 'kill "${beside_pid[@]}" 2>/dev/null || true; rm -rf "$logs"' EXIT
timings=()
status=0
timed() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-26s %4d s' "$name" $((SECONDS - start)))")
}
# The tests of one build failing do not keep the other build's from running: both are reported.
tests() {
  local start=$SECONDS step=0
  echo "== $1 tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$1" -j "$jobs" || step=$?
  timings+=("$(printf '%-26s %4d s%s' "$1 tests" $((SECONDS - start)) "$([ $step -eq 0 ] || echo ' FAILED')")")
  [ $step -eq 0 ] || status=$step
}
# A step run beside the others: its output and its time are shown once it is waited for.
beside() {
  local name=$1
  shift
  ( start=$SECONDS; status=0; nice -n 10 "$@" >"$logs/$name.log" 2>&1 || status=$?
    printf '%-26s %4d s (beside)\n' "$name" $((SECONDS - start)) >"$logs/$name.time"; exit $status ) &
  beside_pid[$name]=$!
  echo "== $name (beside the tests)"
}

total=$SECONDS
timed format scripts/check-format.sh
cmake --preset default >/dev/null
timed "default build" cmake --build --preset default -j "$jobs"
beside tidy scripts/tidy.sh build/default
beside package scripts/check-package.sh build/default
tests default
cmake --preset asan >/dev/null
timed "asan build" cmake --build --preset asan -j "$jobs"
tests asan

for name in tidy package; do
  step=0
  wait "${beside_pid[$name]}" || step=$?
  echo "== $name: $([ $step -eq 0 ] && echo passed || echo FAILED)"
  cat "$logs/$name.log"
  timings+=("$(cat "$logs/$name.time")")
  [ $step -eq 0 ] || status=$step
done
beside_pid=()
echo "== times ($jobs cores)"
printf '%s\n' "${timings[@]}"
printf '%-26s %4d s\n' total $((SECONDS - total))
exit $status
