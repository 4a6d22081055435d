#!/usr/bin/env bash
# Checks who includes whom in the library and the platform layer (docs/layout.md): the platform includes
# only itself, the shared layer never includes a feature area, and no feature area includes another.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

shared='library|notifications|interfaces|framework|uifactory'
status=0
complain() { echo "$1"; status=1; }

# Each line: file:included path.
includes() { grep -rHoE '#include "[^"]+"' "$@" --include='*.h' --include='*.cpp' | sed -E 's/:#include "/:/; s/"$//'; }

while IFS=: read -r file path; do
  # A private header beside its sources has no folder in its path.
  case "$path" in qar/* | */*) ;; *) continue ;; esac
  [[ "$path" == qar/* ]] || complain "$file includes $path: the platform includes only itself"
done < <(includes host)

while IFS=: read -r file path; do
  [[ "$path" == qar/* ]] && continue
  from="${file#src/}"; from="${from%%/*}"; to="${path%%/*}"
  case "$from" in
    library) [[ "$to" == library ]] || complain "$file includes $path: the library's name includes nothing of the library" ;;
    notifications) [[ "$to" =~ ^(library|notifications)$ ]] || complain "$file includes $path" ;;
    interfaces|framework) [[ "$to" =~ ^(library|notifications|interfaces|framework)$ ]] || complain "$file includes $path: the shared layer never includes an area" ;;
    chamfer|draft|autofillet) [[ "$to" == "$from" || "$to" =~ ^($shared|fillet)$ ]] || complain "$file includes $path: an area never includes another area" ;;
    draftbothsides|autodraft) [[ "$to" == "$from" || "$to" =~ ^($shared|fillet|draft)$ ]] || complain "$file includes $path: an area never includes another area" ;;
    *) [[ "$to" == "$from" || "$to" =~ ^($shared)$ ]] || complain "$file includes $path: an area never includes another area" ;;
  esac
done < <(includes src)

if grep -rlE '#include "testkit/' src host >/dev/null; then
  complain "the library or the platform includes the test kit"
fi
exit $status
