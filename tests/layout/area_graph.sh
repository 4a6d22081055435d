#!/usr/bin/env bash
# Writes the graph of areas of docs/layout.md as Graphviz dot: an arrow from an area to each area it
# builds on, the areas built on below those that build on them.
# Usage: tests/layout/area_graph.sh [LAYOUT_MD]            the dot, on the standard output
#        tests/layout/area_graph.sh --pictures             docs/pictures/areas.dot and areas.svg
#        tests/layout/area_graph.sh --check                fails unless docs/pictures/areas.dot is
#                                                          what the table gives
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tests/layout/area_table.sh"

dot_of() {
  echo "// Written by tests/layout/area_graph.sh from the table in docs/layout.md: do not edit."
  echo "digraph areas {"
  echo "  graph [rankdir=TB, nodesep=0.25, ranksep=0.45];"
  echo "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#eef3fb\", fontname=\"Helvetica\", fontsize=11];"
  echo "  edge [color=\"#5a6b86\", arrowsize=0.7];"
  while read -r area bases; do
    echo "  \"$area\";"
    for base in $bases; do echo "  \"$area\" -> \"$base\";"; done
  done < <(area_table "$1")
  echo "}"
}

if [[ "${1:-}" == --pictures ]]; then
  dot_of "$root/docs/layout.md" >"$root/docs/pictures/areas.dot"
  dot -Tsvg "$root/docs/pictures/areas.dot" -o "$root/docs/pictures/areas.svg"
elif [[ "${1:-}" == --check ]]; then
  diff -u "$root/docs/pictures/areas.dot" <(dot_of "$root/docs/layout.md") ||
    { echo "docs/pictures/areas.dot is not what the table of docs/layout.md gives: run $0 --pictures"; exit 1; }
else
  dot_of "${1:-$root/docs/layout.md}"
fi
