#!/usr/bin/env bash
# The web site in a real browser: writes the site of family.ged and runs site_test.js on it in
# the system chromium. Skipped (exit 77) when chromium or the npm packages are missing and
# cannot be installed (tools/site-test-deps.sh installs them).
# usage: run.sh KLEDG WORK_DIR
set -eu
kledg=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
deps="$work/deps"
status=0
bash "$root/tools/site-test-deps.sh" "$deps" || status=$?
[ $status -eq 0 ] || exit $status
rm -rf "$work/data" "$work/site" "$work/out"
mkdir -p "$work/data" "$work/out"
"$kledg" -C "$work/data" import "$here/family.ged" >/dev/null
KLEDG_NOW=2027-01-05T12:00 "$kledg" -C "$work/data" site "$work/site" --title "The Smiths of Kent" \
  --home 6 >/dev/null
exec node "$here/site_test.js" "$work/site" "$root/tests/golden/site" "$deps/node_modules" "$work/out"
