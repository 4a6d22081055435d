#!/usr/bin/env bash
# Builds the library and the headless session host, then plays the example session scripts on it
# (or the scripts given as arguments, found from where the user stands). Every script is played and
# reported, a failing one too; the demo ends non-zero when any failed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/scripts/ensure-deps.sh" demo
(
  cd "$repo"
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target velmor-session VelmorUI
)
if [ "$#" -eq 0 ]; then set -- "$repo"/examples/*.session; fi
failed=()
for script in "$@"; do
  echo "== $script"
  status=0
  "$repo/build/default/tools/velmor-session/velmor-session" "$script" || status=$?
  if [ "$status" -eq 0 ]; then
    echo "== $script: played"
  else
    echo "== $script: FAILED (status $status)"
    failed+=("$script")
  fi
done
echo "== $(($# - ${#failed[@]})) of $# scripts played to their end"
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'failed: %s\n' "${failed[@]}"
  exit 1
fi
