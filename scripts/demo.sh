#!/usr/bin/env bash
# Builds the library and runs the headless session host on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target velmor-session VelmorUI
build/default/tools/velmor-session/velmor-session "$@"
