#!/usr/bin/env bash
# Builds the library and the headless session host, then plays the example session scripts on it
# (or the scripts given as arguments, found from where the user stands).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/scripts/ensure-deps.sh"
(
  cd "$repo"
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target velmor-session VelmorUI
)
if [ "$#" -eq 0 ]; then set -- "$repo"/examples/*.session; fi
for script in "$@"; do
  echo "== $script"
  "$repo/build/default/tools/velmor-session/velmor-session" "$script"
done
