#!/usr/bin/env bash
# Checks the tools and libraries one use of the tree needs and, run as root, installs the
# missing Debian packages.
#   tools/check-deps.sh build   the program: compiler, CMake, ncursesw (cairo, pango and libzip
#                               for its modules are installed when they can be, else left out)
#   tools/check-deps.sh test    the program and everything its tests run against
#   tools/check-deps.sh bench   the program and the benchmarks
#   tools/check-deps.sh fuzz    clang with libFuzzer, and the libraries the fuzz targets link
set -u
mode=${1:-build}
missing=()
optional=()
optional_why=""
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_file() { [ -e "$1" ]; }

need_program() {
  have_cmd cmake || missing+=(cmake)
  have_cmd g++ || missing+=(g++)
  have_cmd make || missing+=(make)
  have_cmd pkg-config || missing+=(pkg-config)
  have_file /usr/include/ncursesw/curses.h || missing+=(libncurses-dev)
}
# The modules' libraries and the fonts the charts are set in.
module_packages() {
  pkg-config --exists pangocairo 2>/dev/null || echo libpango1.0-dev
  pkg-config --exists cairo-pdf cairo-svg cairo-png 2>/dev/null || echo libcairo2-dev
  have_file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf || echo fonts-dejavu-core
  have_file /usr/include/zip.h || echo libzip-dev
}
clang_packages() {
  have_cmd clang++ || echo clang
  compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
    echo libclang-rt-dev
}

case "$mode" in
  build)
    need_program
    mapfile -t optional < <(module_packages)
    optional_why="Draw Chart and GEDZIP archives will be left out"
    ;;
  test)
    need_program
    mapfile -t -O ${#missing[@]} missing < <(module_packages)
    have_file /usr/include/gtest/gtest.h || missing+=(libgtest-dev)
    have_cmd tmux || missing+=(tmux)
    have_cmd python3 || missing+=(python3)
    # The tools the tests read the drawn charts back with.
    have_cmd pdftotext || missing+=(poppler-utils)
    have_cmd xmllint || missing+=(libxml2-utils)
    # Other programs that read the GEDCOM export, for the peer tests.
    perl -MGedcom -e1 >/dev/null 2>&1 || missing+=(libgedcom-perl)
    have_cmd node || missing+=(nodejs)
    have_cmd gramps || missing+=(gramps)
    { have_cmd llines && have_cmd llexec; } || missing+=(lifelines)
    # Without clang and its libFuzzer runtime the short fuzz test is skipped.
    mapfile -t optional < <(clang_packages)
    optional_why="the fuzz test will be skipped"
    ;;
  bench)
    need_program
    have_file /usr/include/benchmark/benchmark.h || missing+=(libbenchmark-dev)
    have_cmd python3 || missing+=(python3)
    # A whole import is measured without the disk flushes.
    have_cmd eatmydata || missing+=(eatmydata)
    ;;
  fuzz)
    need_program
    have_file /usr/include/zip.h || missing+=(libzip-dev)
    mapfile -t -O ${#missing[@]} missing < <(clang_packages)
    ;;
  *)
    echo "usage: $0 build|test|bench|fuzz" >&2
    exit 2
    ;;
esac

can_install() { [ "$(id -u)" -eq 0 ] && have_cmd apt-get; }
install() { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null; }

if [ ${#optional[@]} -gt 0 ]; then
  if can_install; then
    install "${optional[@]}" 2>/dev/null || echo "Could not install ${optional[*]}: $optional_why" >&2
  else
    echo "Without ${optional[*]}: $optional_why (sudo apt-get install ${optional[*]})" >&2
  fi
fi
[ ${#missing[@]} -eq 0 ] && exit 0
if can_install; then
  echo "Installing missing packages: ${missing[*]}"
  install "${missing[@]}" || { echo "Could not install: ${missing[*]}" >&2; exit 1; }
  exit 0
fi
echo "Missing packages: ${missing[*]}" >&2
echo "Install them with: sudo apt-get install ${missing[*]}" >&2
exit 1
