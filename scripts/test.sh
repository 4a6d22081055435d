#!/usr/bin/env bash
# The test command CI runs: the format check, then every test in the normal build (GCC) and the
# sanitizer build (Clang, ASan + UBSan), both with warnings as errors, then clang-tidy on the
# library and the platform, then the package installed from the normal build and used by a consumer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh

echo "== format"
scripts/check-format.sh

jobs=$(nproc)
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$preset" -j "$jobs"
done

echo "== tidy"
scripts/tidy.sh build/default

echo "== package"
scripts/check-package.sh build/default
