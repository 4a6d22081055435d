#!/usr/bin/env bash
# Checks the package as a project that uses it meets it: a build without tests asks for no test
# framework and builds no test; the stripped install carries no debug data, its libraries are
# versioned (SONAME) and name no folder of this machine; the installed headers include only
# installed headers and each compiles on its own; examples/consumer, which names no C++ standard
# and calls no function of the library, builds against the install tree with a linker that drops
# unused libraries, still needs the library but not another library it links and never uses, finds
# its registrations and reads the shipped catalogs, also once the install tree has been moved; and
# the same program built outside CMake with the flags of the installed pkg-config file, from the
# moved tree, does the same.
# Usage: scripts/check-package.sh [BUILD_DIR]   (a configured and built tree, build/default by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "-- a build without tests"
cmake -S . -B "$work/no-tests" -G Ninja --no-warn-unused-cli -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
if ninja -C "$work/no-tests" -t targets all | grep -qE '^(QARTestKit|velmor_bench|velmor-session|[a-z]+_tests): '; then
  fail "a build without tests still builds tests, the test kit, benchmarks or tools"
fi

echo "-- install"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
for library in "$prefix"/lib/libQARHost.so "$prefix"/lib/libVelmorUI.so "$prefix"/share/VelmorUI/resources/catalogs \
  "$prefix"/lib/pkgconfig/VelmorUI.pc; do
  [ -e "$library" ] || fail "not installed: ${library#"$prefix"/}"
done
version=$(sed -n 's/^project(Velmor VERSION \([0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
for library in QARHost VelmorUI; do
  binary="$prefix/lib/lib$library.so"
  soname=$(readelf -d "$binary" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = "lib$library.so.$version" ] || fail "lib$library.so has SONAME '$soname', not lib$library.so.$version"
  [ -e "$prefix/lib/$soname" ] || fail "not installed: lib/$soname"
  if readelf -S "$binary" | grep -q '\.debug_'; then fail "lib$library.so carries debug data"; fi
done
for folder in "$(pwd -P)" "$(cd "$build" && pwd -P)" "$prefix"; do
  for binary in "$prefix"/lib/*.so; do
    if strings -a "$binary" | grep -qF "$folder"; then fail "${binary#"$prefix"/} names $folder"; fi
  done
done
include="$prefix/include/VelmorUI"
while IFS= read -r header; do
  while IFS= read -r included; do
    [ -f "$include/$included" ] || fail "${header#"$include"/} includes $included, which is not installed"
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$header")
done < <(find "$include" -name '*.h')

echo "-- each installed header on its own"
# Those whose own includes bring a whole set of standard headers read it precompiled (docs/ci.md,
# "Tidy, the package check and the compiler cache").
checked=0
alone=$(python3 scripts/headers-alone.py "$include" "${CHECK_PACKAGE_JOBS:-3}") || checked=$?
[ -z "$alone" ] || fail "these installed headers do not compile on their own: $(echo $alone)"
[ "$checked" -eq 0 ] || fail "the installed headers could not be compiled"

# A library the consumers link after this one and never use: a linker that drops unused libraries
# must drop it, which it does not when this library's link flags turn --as-needed off for good.
unused="$work/unused"
mkdir -p "$unused"
echo 'int velmor_check_never_called() { return 0; }' >"$unused/unused.cpp"
${CXX:-g++} -shared -fPIC -o "$unused/libvelmorunused.so" "$unused/unused.cpp"
check_needs() {
  local needed
  needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  grep -q '^libVelmorUI\.so' <<<"$needed" || fail "$2, which calls nothing of the library, does not need libVelmorUI.so"
  if grep -q '^libvelmorunused\.so' <<<"$needed"; then fail "$2 needs libvelmorunused.so, which it links but never uses"; fi
}

echo "-- consumer"
cmake -S examples/consumer -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" -DCMAKE_EXE_LINKER_FLAGS="-Wl,--as-needed" \
  -DCMAKE_CXX_STANDARD_LIBRARIES="-L$unused -lvelmorunused" >/dev/null
cmake --build "$work/consumer" >/dev/null
check_needs "$work/consumer/velmor-consumer" "the consumer"
env -u QAR_RESOURCE_PATH "$work/consumer/velmor-consumer"
mv "$prefix" "$work/moved"
env -u QAR_RESOURCE_PATH LD_LIBRARY_PATH="$work/moved/lib" "$work/consumer/velmor-consumer"

echo "-- consumer built with pkg-config, from the moved tree"
flags=$(PKG_CONFIG_PATH="$work/moved/lib/pkgconfig" pkg-config --cflags --libs VelmorUI)
# shellcheck disable=SC2086  # the flags are words
${CXX:-g++} -std=c++20 -Wall -Wextra -Werror -Wl,--as-needed examples/consumer/main.cpp $flags -L"$unused" -lvelmorunused \
  -o "$work/pc-consumer"
check_needs "$work/pc-consumer" "the pkg-config consumer"
env -u QAR_RESOURCE_PATH LD_LIBRARY_PATH="$work/moved/lib" "$work/pc-consumer"
