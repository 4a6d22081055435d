#!/usr/bin/env bash
# Draws the pictures of the docs: every Graphviz source docs/pictures/NAME.dot becomes
# docs/pictures/NAME.svg beside it (each source names its own layout). With --check, draws them
# in a scratch folder and fails on a picture that is missing or differs from its source.
# Usage: scripts/pictures.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
out=docs/pictures
if [ "${1:-}" = "--check" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
status=0
for source in docs/pictures/*.dot; do
  name=$(basename "$source" .dot)
  dot -Tsvg "$source" -o "$out/$name.svg"
  if [ "$out" != docs/pictures ] && ! cmp -s "$out/$name.svg" "docs/pictures/$name.svg"; then
    echo "pictures: docs/pictures/$name.svg is not drawn from $source (run scripts/pictures.sh)" >&2
    status=1
  fi
done
exit $status
