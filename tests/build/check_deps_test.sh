#!/usr/bin/env bash
# tools/check-deps.sh on a machine that has nothing (an empty PATH, not root): make build asks
# only for what the program needs, make test for the test peers as well.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
status=0
asks() { PATH=$empty /bin/bash "$root/tools/check-deps.sh" "$1" 2>&1 | grep '^Missing packages:'; }

build=$(asks build)
for want in cmake g++ make pkg-config; do
  [[ " $build " == *" $want "* ]] || { echo "build does not ask for $want: $build"; status=1; }
done
for peer in gramps lifelines nodejs poppler-utils libgtest-dev eatmydata tmux; do
  [[ " $build " == *" $peer "* ]] && { echo "build asks for the test tool $peer: $build"; status=1; }
done

test=$(asks test)
for want in cmake gramps lifelines nodejs poppler-utils tmux; do
  [[ " $test " == *" $want "* ]] || { echo "test does not ask for $want: $test"; status=1; }
done

bench=$(asks bench)
[[ " $bench " == *" eatmydata "* ]] || { echo "bench does not ask for eatmydata: $bench"; status=1; }
[[ " $bench " == *" gramps "* ]] && { echo "bench asks for gramps: $bench"; status=1; }
exit $status
