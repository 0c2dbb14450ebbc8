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
have_cmd pkg-config || missing+=(pkg-config)
# The drawn charts: cairo and pango, the DejaVu fonts they set text in, and the tools the tests
# read the files back with.
pkg-config --exists pangocairo 2>/dev/null || missing+=(libpango1.0-dev)
pkg-config --exists cairo-pdf cairo-svg cairo-png 2>/dev/null || missing+=(libcairo2-dev)
have_file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf || missing+=(fonts-dejavu-core)
have_cmd pdftotext || missing+=(poppler-utils)
have_cmd xmllint || missing+=(libxml2-utils)
perl -MGedcom -e1 >/dev/null 2>&1 || missing+=(libgedcom-perl)
# make fuzz and the short fuzz test: clang with its libFuzzer runtime. Without them the fuzz
# test is skipped, so a failed install of these only warns.
optional=()
have_cmd clang++ || optional+=(clang)
compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
  optional+=(libclang-rt-dev)
if [ ${#optional[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && have_cmd apt-get; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${optional[@]}" \
      >/dev/null 2>&1 || echo "Could not install ${optional[*]}: the fuzz test will be skipped" >&2
  else
    echo "For the fuzz test install: sudo apt-get install ${optional[*]}" >&2
  fi
fi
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
