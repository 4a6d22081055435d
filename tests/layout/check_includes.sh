#!/usr/bin/env bash
# Checks who includes whom (docs/layout.md): an area of the library includes only itself and the
# areas it builds on in the graph of areas, directly or through others; the graph names every folder
# of src/, and only those, and has no cycle; a room of an area holds at most 40 files; the shared
# layer enters no command in the class dictionary; the platform includes only itself; neither the
# library nor the platform includes the test kit.
# Usage: tests/layout/check_includes.sh [ROOT]   (a tree with docs/layout.md, src/ and host/; the
# repository by default)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/area_table.sh"
cd "${1:-$here/../..}"

status=0
complain() { echo "$1"; status=1; }

# Each line: file:included path.
includes() { grep -rHoE '#include "[^"]+"' "$@" --include='*.h' --include='*.cpp' | sed -E 's/:#include "/:/; s/"$//'; }

declare -A bases=()
while read -r area built_on; do
  [[ -v bases[$area] ]] && complain "docs/layout.md: the area $area has two lines in the graph"
  bases[$area]="$built_on"
done < <(area_table docs/layout.md)
[[ ${#bases[@]} -gt 0 ]] || complain "docs/layout.md: no graph of areas"

for folder in src/*/; do
  folder="${folder#src/}"; folder="${folder%/}"
  [[ -v bases[$folder] ]] || complain "src/$folder is no area of the graph in docs/layout.md"
done
for area in "${!bases[@]}"; do
  [[ -d "src/$area" ]] || complain "the graph in docs/layout.md names $area, which is no folder of src/"
  for base in ${bases[$area]}; do
    [[ -v bases[$base] ]] || complain "the graph in docs/layout.md has $area build on $base, which is no area"
  done
done

# What an area may include: itself and every area it reaches in the graph. A walk that comes back
# to an area it is still walking from is a cycle.
declare -A state=() reach=()
walk() {
  local area=$1 path=$2 base
  case "${state[$area]:-}" in
    done) return ;;
    walking) complain "the graph in docs/layout.md has a cycle: $path"; return ;;
  esac
  state[$area]=walking
  local reached=" $area "
  for base in ${bases[$area]:-}; do
    [[ -v bases[$base] ]] || continue
    walk "$base" "$path -> $base"
    reached+="${reach[$base]:-} "
  done
  reach[$area]="$reached"
  state[$area]=done
}
for area in "${!bases[@]}"; do walk "$area" "$area"; done

shopt -s nullglob
for room in src/*/*/; do
  files=$(find "$room" -maxdepth 1 -type f | wc -l)
  [[ $files -le 40 ]] || complain "${room%/} holds $files files: a room holds at most 40, split it by role"
done

# A command the dictionary makes for a user lives in its area, not in the shared layer.
if [[ -d src/framework ]]; then
  while IFS= read -r entry; do
    complain "$entry: the shared layer makes no command for the dictionary"
  done < <(grep -rnE '^\s*QAR_PRT_(NAMED_CREATION|NAMED_CREATION_FROM_ARGUMENT|CREATION_BY_NAME)\(' src/framework \
    --include='*.cpp' --include='*.h' | cut -d: -f1,2)
fi

if [[ -d host ]]; then
  while IFS=: read -r file path; do
    # A private header beside its sources has no folder in its path.
    case "$path" in qar/* | */*) ;; *) continue ;; esac
    [[ "$path" == qar/* ]] || complain "$file includes $path: the platform includes only itself"
  done < <(includes host)
fi

while IFS=: read -r file path; do
  case "$path" in qar/* | testkit/*) continue ;; */*) ;; *) continue ;; esac
  from="${file#src/}"; from="${from%%/*}"; to="${path%%/*}"
  [[ -v reach[$from] ]] || continue
  [[ "${reach[$from]}" == *" $to "* ]] ||
    complain "$file includes $path: $from does not build on $to (the graph of areas in docs/layout.md)"
done < <(includes src)

if grep -rlE '#include "testkit/' src $([[ -d host ]] && echo host) >/dev/null; then
  complain "the library or the platform includes the test kit"
fi
exit $status
