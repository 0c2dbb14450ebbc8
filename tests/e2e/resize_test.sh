#!/usr/bin/env bash
# End-to-end: resizing the real terminal. Below 80 x 25 the program asks for a larger window;
# back at 80 x 25 (or larger) it redraws the whole screen, open windows included, and keys
# work again.
# shellcheck source=lib.sh
. "${0%/*}/lib.sh" || exit 1
e2e_init resize "$1"

readonly kTooSmall="Please enlarge the window to 80 x 25"

data="$work/data"
mkdir -p "$data"
script_run "$data" '{Enter}MSMITH{Enter}John Henry{Esc}{Down}{Enter}JONES{Enter}Mary{Esc}{Up}'
home="$work/home.txt"
menu="$work/menu.txt"
expected_screen "$data" "" "$home"
expected_screen "$data" "{F7}" "$menu"

size_is() { [ "$(t display-message -p -t e2e '#{window_width}x#{window_height}')" = "$1x$2" ]; }
resize() {
  t resize-window -t e2e -x "$1" -y "$2"
  poll size_is "$1" "$2" || fail "tmux did not resize the window to $1 x $2"
}
# Only the message is on the screen: the rows below it are empty.
only_message() {
  [ "$(row 1)" = "$kTooSmall" ] && [ -z "$(pane | sed 1d | tr -d ' \n')" ]
}

for term in xterm-256color linux; do
  start "$term" "$data"
  poll pane_is "$home" || fail "no home screen"

  # Too narrow, too low, both: the message alone; then back, and the home screen is whole.
  for size in "70 20" "79 25" "80 24"; do
    # shellcheck disable=SC2086
    resize $size
    poll only_message || fail "at $size: not the enlarge message alone"
    resize 80 25
    poll pane_is "$home" || fail "after $size and back to 80 x 25: the home screen is not whole"
  done

  # Larger than 80 x 25: the screen keeps to the top-left corner, nothing beside or below it.
  resize 100 30
  poll pane_is "$home" || fail "at 100 x 30 the home screen moved, broke or has company"
  resize 80 25
  poll pane_is "$home" || fail "back from 100 x 30"

  # A window open across the resize comes back with the screen under it.
  send F7
  poll pane_is "$menu" || fail "F7 did not open the Utilities menu"
  resize 60 15
  poll only_message || fail "with the menu open: not the enlarge message"
  resize 80 25
  poll pane_is "$menu" || fail "the Utilities menu did not come back whole"
  send Escape
  poll pane_is "$home" || fail "Esc after the resize did not restore the home screen"

  # Keys work after the resizes: the bar moves and Enter edits the spouse.
  send Down
  send Enter
  wait_for "SPOUSE OF CURRENT FAMILY GROUP" || fail "Down, Enter after the resizes"
  wait_for "Mary" || fail "the spouse's editor does not show her name"
  send Escape
  wait_gone "SPOUSE OF CURRENT FAMILY GROUP" || fail "Esc in the spouse's editor"
  quit
done

# The report viewer grows with the terminal: at 140 x 40 the 132 columns of a pedigree chart
# show whole (its "Chart No:" stands past column 120) with 35 rows of text, while the home
# screen and the report dialog keep to the top-left 80 x 25; after the viewer nothing of it
# is left beside or below the home screen.
script_run "$data" '{F5}{Enter}1{F3}{Enter}{Esc}'
[ -f "$data/pedigree.rpt" ] || fail "no pedigree.rpt to view"
term=xterm-256color
start "$term" "$data"
poll pane_is "$home" || fail "no home screen before the viewer"
resize 140 40
poll pane_is "$home" || fail "at 140 x 40 the home screen moved"
send F5
wait_for "Pedigree Charts" || fail "no Print1 menu"
send Enter
wait_for "F7-View on Screen" || fail "no pedigree dialog"
send F7
wait_row 38 "REPORT: PEDIGREE" || fail "the viewer's status row is not on row 38 of 40"
row_shows 39 "╚" || fail "the viewer's frame does not reach row 39"
wait_for "Chart No:" || fail "the chart's right-hand columns are not shown at 140 columns"
# Back to 80 x 25 while viewing: the next key lays the viewer out at the new size. (A key
# that reaches the program before the terminal's new size does is taken at the old one, so
# the check presses a scroll key until the program has it.)
key_then_row() { send "$1" && row_shows "$2" "$3"; }
resize 80 25
poll key_then_row Down 23 "REPORT: PEDIGREE" ||
  fail "after shrinking to 80 x 25 the status row is not on row 23"
resize 140 40
poll key_then_row Up 38 "REPORT: PEDIGREE" ||
  fail "after growing again the status row is not on row 38"
send Escape
wait_gone "REPORT: PEDIGREE" || fail "Esc did not close the viewer"
send Escape Escape
poll pane_is "$home" || fail "the home screen is not alone after the viewer at 140 x 40"
quit
echo "PASS"
