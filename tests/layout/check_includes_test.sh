#!/usr/bin/env bash
# Runs tests/layout/check_includes.sh on a small tree made for one case and checks its verdict.
# Usage: tests/layout/check_includes_test.sh CASE
#   allowed     an area includes what it builds on, directly and through another: the check passes
#   forbidden   an area includes an area it does not build on: the check fails, naming the include
#   cycle       the table has two areas build on each other: the check fails, naming the cycle
#   unlisted    a folder of src/ has no line in the table: the check fails, naming the folder
#   crowded     a room of an area holds 41 files: the check fails, naming the room
#   command     the shared layer enters a command in the dictionary: the check fails, naming the line
set -euo pipefail
checker="$(cd "$(dirname "$0")" && pwd)/check_includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# A tree: docs/layout.md with the given table lines, and an area folder per line.
table() {
  mkdir -p "$tree/docs" "$tree/src"
  {
    echo "<!-- the graph of areas -->"
    echo "| area | builds on | what it holds |"
    echo "|---|---|---|"
    for line in "$@"; do
      read -r area bases <<<"$line"
      echo "| \`$area\` | $(sed -E 's/([a-z]+)/`\1`/g; s/ /, /g' <<<"$bases") | |"
      mkdir -p "$tree/src/$area"
      echo "// $area" >"$tree/src/$area/$area.h"
    done
    echo "<!-- end of the graph of areas -->"
  } >"$tree/docs/layout.md"
}
# includes FILE PATH...: FILE (under src/) includes each PATH.
includes() {
  local file=$1; shift
  mkdir -p "$(dirname "$tree/src/$file")"
  printf '#include "%s"\n' "$@" >"$tree/src/$file"
}
expect() {
  local verdict=$1 message=$2 output rc=0
  output=$("$checker" "$tree" 2>&1) || rc=$?
  echo "$output"
  if [[ $verdict == passes && $rc -ne 0 ]]; then echo "FAIL: the check fails on a tree that keeps the graph"; exit 1; fi
  if [[ $verdict == fails && $rc -eq 0 ]]; then echo "FAIL: the check passes on a tree that breaks the graph"; exit 1; fi
  if [[ -n $message && $output != *"$message"* ]]; then echo "FAIL: the check does not say \"$message\""; exit 1; fi
  echo "ok: the check $verdict"
}

table "library" "base library" "family base" "member family"
case "${1:?a case}" in
  allowed)
    includes member/Member.cpp "member/member.h" "family/family.h" "base/base.h" "library/library.h" "qar/host.h"
    expect passes ""
    ;;
  forbidden)
    includes family/Family.cpp "family/family.h" "member/member.h"
    expect fails "src/family/Family.cpp includes member/member.h: family does not build on member"
    ;;
  cycle)
    table "library" "base library family" "family base" "member family"
    expect fails "cycle: "
    ;;
  unlisted)
    mkdir -p "$tree/src/stray"
    expect fails "src/stray is no area of the graph"
    ;;
  crowded)
    mkdir -p "$tree/src/family/commands"
    for n in $(seq 41); do echo "// $n" >"$tree/src/family/commands/Command$n.h"; done
    expect fails "src/family/commands holds 41 files"
    ;;
  command)
    table "library" "base library" "framework base" "member framework"
    includes framework/registration/FrameworkRegistrations.cpp "base/base.h"
    echo "QAR_PRT_NAMED_CREATION(QARPrtCreateMemberCom);" >>"$tree/src/framework/registration/FrameworkRegistrations.cpp"
    expect fails "FrameworkRegistrations.cpp:2: the shared layer makes no command for the dictionary"
    ;;
  *) echo "no case $1"; exit 2 ;;
esac
