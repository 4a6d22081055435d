#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy, every finding an error) on the library and the
# platform, src/ and host/, in parallel over the compile database of a configured build, and prints
# each finding once (a header's findings come back with every file that includes it). A file found
# clean before with the same inputs (its source and the headers it may include, compile command,
# tidy configuration and versions) is not checked again: scripts/tidy-units.py keeps those results in a cache folder
# outside the repository (~/.cache/velmor-tidy; VELMOR_TIDY_CACHE names another one). A unit whose own includes
# bring a whole set of standard headers reads them precompiled (docs/ci.md, "Tidy's parse").
# Usage: scripts/tidy.sh [BUILD_DIR]   (build/default by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
[ -f "$build/compile_commands.json" ] || { echo "tidy: configure $build first" >&2; exit 2; }
root=$(pwd -P)
scope="^$root/(src|host)/"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

status=0
python3 scripts/tidy-units.py "$build" "$root" "$scope" "$(nproc)" >"$out" || status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
elif [ "$status" -ne 0 ]; then
  sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -v '^clang-tidy' | tail -50
fi
exit "$status"
