#!/usr/bin/env bash
# End-to-end: the real kledg binary in tmux. Checks the home screen's frame, that function
# keys, Alt letters and Ctrl letters arrive, and that Ctrl-X, Y ends the program.
set -u
bin=$1
sock="kledg-e2e-$$"
dir=$(mktemp -d)
t() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() { t kill-server >/dev/null 2>&1; rm -rf "$dir"; }
trap cleanup EXIT
pane() { t capture-pane -p -t e2e 2>/dev/null; }
fail() { echo "FAIL ($term): $*"; echo "--- pane:"; pane; exit 1; }
wait_for() {
  for _ in $(seq 1 100); do pane | grep -qF -- "$1" && return 0; sleep 0.05; done
  return 1
}
gone() {
  for _ in $(seq 1 100); do t has-session -t e2e 2>/dev/null || return 0; sleep 0.05; done
  return 1
}
key() { t send-keys -t e2e "$@"; sleep 0.15; }

for term in xterm-256color linux; do
  # The home screen and its frame.
  t new-session -d -s e2e -x 80 -y 25 "TERM=$term $bin -C $dir"
  wait_for "KINDRED LEDGER" || fail "no home screen"
  pane | sed -n 1p | grep -q "^┌─*┐$" || fail "frame corners"
  pane | sed -n 6p | grep -qF "F1-Help  F2-File  F3-Edit  F4-Rearrange" || fail "command bar"
  pane | sed -n 10p | grep -qF "Key Indiv:   --Add Individual--" || fail "key individual line"
  pane | sed -n 25p | grep -qF "Change Key Ind: Spouse  Father  Mother" || fail "key line"
  key C-x
  wait_for "Exit to DOS (Y/N)?:" || fail "Ctrl-X did not open the exit window"
  key n
  sleep 0.2
  pane | grep -qF "Exit to DOS" && fail "n did not close the exit window"
  key C-x
  wait_for "Exit to DOS (Y/N)?:" || fail "second Ctrl-X"
  key y
  gone || fail "the program did not end on Y"
  [ -f "$dir/individ.dat" ] || fail "no data set written"

  # Keys as the program receives them.
  t new-session -d -s e2e -x 80 -y 25 "TERM=$term $bin --keytest"
  wait_for "KEY TEST" || fail "no key test screen"
  for k in F1 F5 F10 M-f M-m C-a Up PageDown Escape; do key "$k"; done
  for name in F1 F5 F10 Alt-F Ctrl-M Ctrl-A Up PgDn Esc; do
    pane | grep -qx -- " *║ *$name *║ *" || pane | grep -q -- "    $name\b" || fail "key $name did not arrive"
  done
  key C-x
  gone || fail "key test did not end"
done
echo "PASS"
