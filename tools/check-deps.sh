#!/usr/bin/env bash
# Checks the tools and libraries the build needs; installs missing Debian packages when run as root.
set -u
missing=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_file() { [ -e "$1" ]; }
have_cmd cmake || missing+=(cmake)
have_cmd g++ || missing+=(g++)
have_cmd make || missing+=(make)
have_file /usr/include/gtest/gtest.h || missing+=(libgtest-dev)
have_file /usr/include/ncursesw/curses.h || missing+=(libncurses-dev)
have_file /usr/include/benchmark/benchmark.h || missing+=(libbenchmark-dev)
have_cmd tmux || missing+=(tmux)
# make fuzz: clang with its libFuzzer runtime.
have_cmd clang++ || missing+=(clang)
compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
  missing+=(libclang-rt-dev)
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && have_cmd apt-get; then
  echo "Installing missing packages: ${missing[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null || {
    echo "Could not install: ${missing[*]}" >&2; exit 1; }
  exit 0
fi
echo "Missing packages: ${missing[*]}" >&2
echo "Install them with: sudo apt-get install ${missing[*]}" >&2
exit 1
