#!/usr/bin/env bash
# End-to-end: the real kledg binary in tmux. The home screen on an empty directory, the exit
# question (N stays, Y ends; Ctrl-C asks it as Ctrl-X does), every kind of key arriving as
# itself through the key test, and a terminal without cursor addressing refused.
# shellcheck source=lib.sh
. "${0%/*}/lib.sh" || exit 1
e2e_init keys "$1"

# tmux key, then the name the key test shows. tmux types the xterm sequences whatever TERM
# says, so under TERM=linux this also checks that those sequences are understood.
keys=(
  "F1|F1" "F2|F2" "F3|F3" "F4|F4" "F5|F5" "F6|F6" "F7|F7" "F8|F8" "F9|F9" "F10|F10"
  "Up|Up" "Down|Down" "Left|Left" "Right|Right" "Home|Home" "End|End"
  "PageUp|PgUp" "PageDown|PgDn" "IC|Ins" "DC|Del"
  "Enter|Enter" "Tab|Tab" "BTab|BackTab" "BSpace|Bksp" "Escape|Esc"
  "M-f|Alt-F" "M-u|Alt-U" "M-z|Alt-Z" "M-O|Alt-O" "M-m|Ctrl-M"
  "C-a|Ctrl-A" "C-n|Ctrl-N" "C-z|Ctrl-Z"
  "a|a" "Z|Z" "{|{" "~|~" "é|é"
)
readonly kShown=20  # the key test lists the last 20 keys, from row 4

for term in xterm-256color linux; do
  data="$work/$term"
  mkdir -p "$data"
  start "$term" "$data"
  wait_for "KINDRED LEDGER" || fail "no home screen"
  wait_row 10 "Key Indiv:   --Add Individual--" || fail "an empty data set has no Add line"
  [ -f "$data/individ.dat" ] || fail "no data set was made in the empty directory"

  send C-x
  wait_for "Exit to DOS (Y/N)?:" || fail "Ctrl-X did not open the exit window"
  send n
  wait_gone "Exit to DOS" || fail "N did not close the exit window"
  shows "KINDRED LEDGER" || fail "N left the home screen"
  # Ctrl-C is a key in the raw terminal, not a signal that ends the program unasked.
  send C-c
  wait_for "Exit to DOS (Y/N)?:" || fail "Ctrl-C did not open the exit window"
  send n
  wait_gone "Exit to DOS" || fail "N did not close the exit window after Ctrl-C"
  quit

  start_args "$term" "--keytest"
  wait_for "KEY TEST" || fail "no key test screen"
  # Each key goes only after the one before is shown, so an Esc never runs into the next key.
  i=0
  for entry in "${keys[@]}"; do
    IFS='|' read -r k name <<<"$entry"
    case $k in ?|é) send -l "$k" ;; *) send "$k" ;; esac
    r=$((4 + (i < kShown ? i : kShown - 1)))
    wait_at "$r" 5 "$name " || fail "$k did not arrive as $name (row $r)"
    i=$((i + 1))
  done
  send C-x
  wait_exit
done

# TERM=dumb cannot place the cursor: the program says so and ends with status 1, drawing
# nothing and making no data set.
term=dumb
mkdir -p "$work/dumb"
start dumb "$work/dumb"
poll ended || fail "the program did not end on a dumb terminal"
[ "$(cat "$work/status")" = 1 ] || fail "status $(cat "$work/status") on a dumb terminal"
wait_for "cannot move its cursor" || fail "no message on a dumb terminal"
not_shows "KINDRED LEDGER" || fail "the screen was drawn on a dumb terminal"
[ ! -e "$work/dumb/individ.dat" ] || fail "a data set was made on a dumb terminal"
echo "PASS"
