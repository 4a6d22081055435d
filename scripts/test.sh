#!/usr/bin/env bash
# The test command CI runs: the format check, then every test in the normal build (GCC) and the
# sanitizer build (Clang, ASan + UBSan), both with warnings as errors, then clang-tidy on the
# library and the platform, and the package installed from the normal build and used by a consumer.
# Tidy needs only the normal build's compile database: it runs beside everything from the start,
# at a lower priority. The package check and the sanitizer build need only the normal build: they
# run beside its tests, so that they take the cores the tests leave idle (the package check at a
# lower priority; the sanitizer build, whose tests end the run, at the normal one). Each step's
# time is printed at the end (docs/ci.md has the figures of a run).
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
# A step run beside the others at the given niceness: its output and its time are shown once it
# is waited for (after), which adds its status to the run's.
beside() {
  local name=$1 niceness=$2
  shift 2
  ( start=$SECONDS; status=0; nice -n "$niceness" "$@" >"$logs/$name.log" 2>&1 || status=$?
    printf '%-26s %4d s (beside)\n' "$name" $((SECONDS - start)) >"$logs/$name.time"; exit $status ) &
  beside_pid[$name]=$!
  echo "== $name (beside the other steps)"
}
after() {
  local name=$1 step=0
  wait "${beside_pid[$name]}" || step=$?
  unset "beside_pid[$name]"
  echo "== $name: $([ $step -eq 0 ] && echo passed || echo FAILED)"
  cat "$logs/$name.log"
  timings+=("$(cat "$logs/$name.time")")
  [ $step -eq 0 ] || status=$step
  return $step
}

total=$SECONDS
timed format scripts/check-format.sh
cmake --preset default >/dev/null
beside tidy 10 scripts/tidy.sh build/default
timed "default build" cmake --build --preset default -j "$jobs"
beside package 10 scripts/check-package.sh build/default
cmake --preset asan >/dev/null
beside "asan build" 0 cmake --build --preset asan -j "$jobs"
tests default
if after "asan build"; then
  tests asan
fi
after tidy || true
after package || true
echo "== times ($jobs cores)"
printf '%s\n' "${timings[@]}"
printf '%-26s %4d s\n' total $((SECONDS - total))
exit $status
