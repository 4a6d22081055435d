#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy, every finding an error) on the library and the
# platform, src/ and host/, in parallel over the compile database of a configured build, and prints
# each finding once (a header's findings come back with every file that includes it).
# Usage: scripts/tidy.sh [BUILD_DIR]   (build/default by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
[ -f "$build/compile_commands.json" ] || { echo "tidy: configure $build first" >&2; exit 2; }
scope="^$(pwd -P)/(src|host)/"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

status=0
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -header-filter "$scope" "$scope" >"$out" 2>/dev/null || status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
elif [ "$status" -ne 0 ]; then
  sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -v '^clang-tidy' | tail -50
fi
exit "$status"
