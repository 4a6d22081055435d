#!/usr/bin/env bash
# Builds the library and the headless session host, then plays the example session scripts on it
# (or the scripts given as arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target velmor-session VelmorUI
if [ "$#" -eq 0 ]; then set -- examples/*.session; fi
for script in "$@"; do
  echo "== $script"
  build/default/tools/velmor-session/velmor-session "$script"
done
