#!/usr/bin/env bash
# Runs tests/layout/check_batch_names.py on two files of one folder made for one case and checks
# its verdict.
# Usage: tests/layout/check_batch_names_test.sh CASE
#   overload    both define a helper of one name with other parameters: the check fails, naming both
#   constant    both define a constant of one name: the check fails
#   static      both define a static function of one name: the check fails
#   registrar   both define a registration struct and its variable: the check fails
#   external    one defines a helper named like the other's function: the check fails
#   alias       both declare one alias as the same type, and define members of one class: it passes
#   apart       the two files are in two folders: the check passes
set -euo pipefail
checker="$(cd "$(dirname "$0")" && pwd)/check_batch_names.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/lib/area" "$tree/lib/other"
first="$tree/lib/area/First.cpp" second="$tree/lib/area/Second.cpp" expect=fail name=""

case "$1" in
  overload)
    printf 'namespace {\n// A body: the first one.\nint BodyOf(int part) { return part; }\n}  // namespace\n' >"$first"
    printf 'namespace {\nconst char* BodyOf(const char* part) {\n  return part;\n}\n}  // namespace\n' >"$second"
    name=BodyOf ;;
  constant)
    printf 'namespace {\nconstexpr const char* kCatalog = "First";\n}\n' >"$first"
    printf 'namespace qar {\nconst int kCatalog[] = {1, 2};\n}\n' >"$second"
    name=kCatalog ;;
  static)
    printf 'static bool isSolid(int kind) { return kind > 0; }\n' >"$first"
    printf 'template <typename T>\nstatic bool isSolid(const T& kind) {\n  return kind.solid;\n}\n' >"$second"
    name=isSolid ;;
  registrar)
    printf 'namespace {\nstruct Registration {\n  Registration() {}\n} const registration;\n}\n' >"$first"
    printf 'namespace {\nstruct Other {\n  Other() {}\n} const registration;\n}\n' >"$second"
    name=registration ;;
  external)
    printf 'namespace {\nbool IsSameObject(int* a, int* b) { return a == b; }\n}\n' >"$first"
    printf 'bool IsSameObject(const int* a, const int* b) { return a == b; }\n' >"$second"
    name=IsSameObject ;;
  alias)
    printf 'using Widget = QARWidget;\nvoid Panel::Build() { Show("{"); }\n' >"$first"
    printf 'using Widget = QARWidget;\nvoid Panel::Build(int) {}\nQAR_IMPLEMENT_CLASS(Panel, Base)\n' >"$second"
    expect=pass ;;
  apart)
    printf 'namespace {\nint BodyOf(int part) { return part; }\n}\n' >"$first"
    second="$tree/lib/other/Second.cpp"
    printf 'namespace {\nint BodyOf(const char* part) { return 0; }\n}\n' >"$second"
    expect=pass ;;
  *) echo "unknown case $1"; exit 2 ;;
esac

set +e
output=$("$checker" "$tree" lib 2>&1)
status=$?
set -e
if [[ $expect == pass ]]; then
  [[ $status -eq 0 ]] || { echo "expected the check to pass, it said: $output"; exit 1; }
else
  [[ $status -ne 0 ]] || { echo "expected the check to fail"; exit 1; }
  grep -q "lib/area/First.cpp and lib/area/Second.cpp both define .* $name:" <<<"$output" ||
    { echo "expected a line naming both files and $name, got: $output"; exit 1; }
fi
echo "$1: as expected"
