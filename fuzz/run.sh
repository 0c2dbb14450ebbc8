#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on its seed corpus for SECONDS seconds.
# usage: fuzz/run.sh BUILD_DIR SECONDS [--ci]
# With --ci a missing clang or libFuzzer runtime skips (exit 77) instead of failing.
set -u
build=$1
seconds=$2
ci=${3:-}
root=$(cd "$(dirname "$0")/.." && pwd)
skip() {
  echo "SKIPPED: $1" >&2
  [ "$ci" = "--ci" ] && exit 77
  exit 1
}
command -v clang++ >/dev/null 2>&1 || skip "clang++ is not installed"
runtime=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null)
[ -e "$runtime" ] || runtime=$(find /usr/lib/llvm-* -name 'libclang_rt.fuzzer-*.a' 2>/dev/null | head -1)
[ -n "$runtime" ] && [ -e "$runtime" ] || skip "clang's libFuzzer runtime is missing (apt-get install libclang-rt-14-dev)"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build "$build" -j4 >/dev/null || { cmake --build "$build" 2>&1 | tail -30; exit 1; }
status=0
for target in key_script record_file fixctrl gedcom_import; do
  corpus=$(mktemp -d)
  cp "$root/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null
  log="$build/$target.log"
  # New inputs go to a scratch copy, so the checked-in seeds stay small.
  if "$build/${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$build/$target-" "$corpus" "$root/fuzz/corpus/$target" \
      >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    echo "$target: ${runs:-?} executions in ${seconds} s, no crash"
  else
    echo "$target: CRASH (see $log and $build/$target-*)"
    tail -40 "$log"
    status=1
  fi
  rm -rf "$corpus"
done
exit $status
