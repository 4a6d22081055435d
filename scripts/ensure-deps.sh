#!/usr/bin/env bash
# Installs the Debian packages the build and CI need when they are missing (a fresh machine may lack
# some).
set -euo pipefail

# "ensure-deps.sh demo": only what the demo builds with (the compiler, CMake, Ninja and the
# libraries the configuration looks for), not the checkers and sanitizers of CI.
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
if [ "${1:-}" != demo ]; then
  command -v clang++ >/dev/null || need+=(clang)
  command -v ccache >/dev/null || need+=(ccache)
  command -v clang-format >/dev/null || need+=(clang-format)
  command -v clang-tidy-22 >/dev/null || need+=(clang-tidy-22)
  command -v python3 >/dev/null || need+=(python3)
  command -v strings >/dev/null || need+=(binutils)
  command -v pkg-config >/dev/null || need+=(pkgconf)
  command -v dot >/dev/null || need+=(graphviz)
  ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.asan-x86_64.a >/dev/null 2>&1 || need+=(libclang-rt-dev)
fi

if [ ${#need[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${need[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
