#!/usr/bin/env bash
# End-to-end: a whole working session in a real terminal, as a user would type it. On an empty
# data directory: enter a key individual, a spouse and a child; undo and redo the child; create
# a report and print it to a file; export GEDCOM; exit. Then on a second empty data directory:
# import that GEDCOM file and exit. Afterwards the printed file, the GEDCOM file and the second
# data set are read back.
# shellcheck source=lib.sh
. "${0%/*}/lib.sh" || exit 1
e2e_init session "$1"

people=("SMITH^John Henry" "JONES^Mary" "SMITH^Zoë")

# The names of the individuals of a data directory, one a line, in RIN order.
names_in() {
  "$bin" -C "$1" dump individ --json | sed -n 's/.*"NAME":"\([^"]*\)".*/\1/p'
}
expected_names() { printf '%s\n' "${people[@]}"; }

# Opens a choice of the menu that KEY opens: the keys that put the bar on it, its text.
menu_choice() {
  local key=$1 moves=$2 choice=$3 title=$4
  send "$key"
  wait_for "$choice" || fail "$key did not open the menu with \"$choice\""
  # shellcheck disable=SC2086
  [ -n "$moves" ] && send $moves
  send Enter
  wait_for "$title" || fail "\"$choice\" did not open \"$title\""
}

# Closes a window with Esc and waits for TEXT to go.
close() {
  send Escape
  wait_gone "$1" || fail "Esc did not close \"$1\""
}

for term in xterm-256color linux; do
  one="$work/$term/one"
  two="$work/$term/two"
  printer="$work/$term/printer.txt"
  mkdir -p "$one" "$two"

  start "$term" "$one" "KLEDG_LPT1=$printer"
  wait_row 10 "--Add Individual--" || fail "an empty data set does not offer --Add Individual--"

  # The key individual: sex, surname, given names, occupation, birth date (in the form the
  # editors use, which is also what an import stores).
  send Enter
  wait_for "KEY INDIVIDUAL OF CURRENT FAMILY GROUP" || fail "Enter did not open the editor"
  send M
  send -l "SMITH"
  send Enter
  send -l "John Henry"
  send Enter
  send -l "Farmer"
  send Enter
  send -l "12 Mar 1850"
  send Escape
  wait_row 10 "John Henry SMITH" || fail "the key individual is not on line 1"
  wait_row 10 "12 Mar 1850" || fail "the birth date is not on line 1"

  # The spouse: the sex is already F, the cursor on the surname.
  send Down
  send Enter
  wait_for "SPOUSE OF CURRENT FAMILY GROUP" || fail "Enter on the spouse line"
  send -l "JONES"
  send Enter
  send -l "Mary"
  send Escape
  wait_row 11 "Mary JONES" || fail "the spouse is not on line 2"

  # A child: the sex, then the family surname is already there; a letter beyond ASCII, typed
  # as UTF-8, is stored as its code page 437 character.
  wait_row 14 "----Add Child-----" || fail "no Add Child line with a spouse"
  send Down Down Down
  send Enter
  wait_for "CHILD OF CURRENT FAMILY GROUP" || fail "Enter on the Add Child line"
  send F
  send Enter
  send -l "Zoë"
  send Escape
  wait_row 14 "Zoë SMITH" || fail "the child is not on the first child line"

  # Ctrl-Z takes the child back and Ctrl-Y brings her back: the keys reach the program raw.
  send C-z
  wait_for "Undone: new individual 3 Zo" || fail "Ctrl-Z did not undo the new child"
  send Space
  wait_row 14 "----Add Child-----" || fail "the child is still there after the undo"
  send C-y
  wait_for "Redone: new individual 3 Zo" || fail "Ctrl-Y did not redo the new child"
  send Space
  wait_row 14 "Zoë SMITH" || fail "the child is not back after the redo"

  # The alphabetic individual list: create it, then print it to the file.
  menu_choice F6 "" "Alpha Individual List" "PRINT ALPHA INDIVIDUAL LIST"
  send F3
  wait_for "Finished...Press any key." || fail "F3 did not create the report"
  send Space
  wait_gone "Finished...Press any key." || fail "a key did not close the report's progress"
  send F8
  wait_file "$printer" "JONES" || fail "F8 did not print the report to $printer"
  wait_gone "Printing Report" || fail "the printing window stayed"
  wait_for "Printed 78 lines to" || fail "printing did not say where the report went"
  send Space
  wait_gone "Printed 78 lines to" || fail "a key did not close the printing message"
  close "PRINT ALPHA INDIVIDUAL LIST"
  close "Alpha Individual List"

  # GEDCOM export through the Utilities menu (its last choice).
  menu_choice F7 End "GEDCOM Export" "GEDCOM Export Utility"
  send -l "family"
  send F9
  wait_for "File successfully exported..." || fail "F9 did not export"
  close "GEDCOM Export Utility"
  close "GEDCOM Import"
  quit

  # The printed report and the GEDCOM file hold the people; with no printer codes chosen a
  # file gets UTF-8 text, so the ë is C3 AB.
  grep -qF "INDIVIDUAL RECORD REPORT" "$printer" || fail "the printed file has no report heading"
  for name in "John Henry" "Mary" "SMITH" "JONES" $'Zo\xc3\xab'; do
    grep -qF "$name" "$printer" || fail "the printed report lacks $name"
  done
  ged="$one/family.ged"
  [ -f "$ged" ] || fail "no $ged"
  # (The file's character set is its own business; the import below shows the ë survives.)
  for name in "John Henry /SMITH/" "Mary /JONES/" "Zo.* /SMITH/"; do
    grep -aq "^1 NAME $name" "$ged" || fail "the GEDCOM file lacks 1 NAME $name"
  done
  grep -q "^2 DATE 12 MAR 1850" "$ged" || fail "the GEDCOM file lacks the birth date"
  [ "$(tail -c 8 "$ged" | tr -d '\r\n')" = "0 TRLR" ] || fail "the GEDCOM file does not end in 0 TRLR"

  # GEDCOM import into the second, empty data directory (the entry is relative to it).
  start "$term" "$two"
  wait_row 10 "--Add Individual--" || fail "the second data directory is not empty"
  menu_choice F7 "End Up" "GEDCOM Import" "GEDCOM Import Utility"
  send -l "../one/family.ged"
  send F9
  wait_for "File successfully imported..." || fail "F9 did not import"
  close "GEDCOM Import Utility"
  close "GEDCOM Export"
  # The home screen shows the imported family of RIN 1.
  wait_row 10 "John Henry SMITH" || fail "the imported key individual is not shown"
  wait_row 11 "Mary JONES" || fail "the imported spouse is not shown"
  wait_row 14 "Zoë SMITH" || fail "the imported child is not shown"
  quit

  [ "$(names_in "$two")" = "$(expected_names)" ] ||
    fail "the imported individuals: $(names_in "$two")"
  # The same records and links as were typed in the first data directory.
  for file in individ marriage; do
    diff <("$bin" -C "$one" dump "$file") <("$bin" -C "$two" dump "$file") >"$work/diff" ||
      fail "the imported $file records differ from the exported ones:
$(cat "$work/diff")"
  done
  "$bin" -C "$two" check >"$work/check" 2>&1 || fail "kledg check on the import: $(cat "$work/check")"
done
echo "PASS"
