#!/usr/bin/env bash
# Fails on any C++ file of the repository that does not match .clang-format, naming each one.
# Mend with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 -r -P "$(nproc)" -n 50 clang-format --dry-run -Werror
