#!/usr/bin/env bash
# End-to-end: the six menus of the command bar in a real terminal, reached by their function
# keys and their Alt letters, Left and Right between them, Esc closing them at once, and Alt-M
# standing in for Ctrl-M (which the terminal sends as Enter).
# shellcheck source=lib.sh
. "${0%/*}/lib.sh" || exit 1
e2e_init menus "$1"

# Esc must answer without the long wait curses gives a lone Esc by default. (Only menus are
# timed: an editor saves on Esc, and a save waits for the disk.)
readonly kEscBoundMs=500

# A data set with a marriage: the key individual and a spouse.
data="$work/data"
mkdir -p "$data"
script_run "$data" '{Enter}MSMITH{Enter}John Henry{Esc}{Down}{Enter}JONES{Enter}Mary{Esc}{Up}'
home="$work/home.txt"
expected_screen "$data" "" "$home"

# key, Alt alias (- for none), screen column of the menu window, first choice and its row,
# last choice and its row.
menus=(
  "F2|M-f|10|User Information|8|Exit to DOS|13"
  "F3|M-e|19|Edit Marriage|8|Delete Individual [RIN]|15"
  "F4|M-r|28|Children Order|8|Multiple Marriages|9"
  "F5|M-p|42|Pedigree Charts|9|Individual Form|18"
  "F6|-|53|Alpha Individual List|9|LDS Ord Check List|20"
  "F7|M-u|57|Database Search|8|GEDCOM Export|16"
)

# The menu window of a table entry is on the screen: frame, first and last choice.
menu_shown() {
  local col=$1 first=$2 first_row=$3 last=$4 last_row=$5
  at_shows 7 $((col + 1)) "┌" && at_shows "$first_row" $((col + 3)) "$first" &&
    at_shows "$last_row" $((col + 3)) "$last" && at_shows $((last_row + 1)) $((col + 1)) "└"
}

home_restored() { pane_is "$home"; }
marriage_shown() {
  pane | grep -F "Husband:" | grep -qF "John Henry SMITH" &&
    pane | grep -F "Wife:" | grep -qF "Mary JONES"
}

# Sends Esc and checks that the screen is back to the home screen within the bound.
esc_closes() {
  local what=$1 started elapsed
  started=$(now_ms)
  send Escape
  poll home_restored || fail "Esc did not close $what (or did not restore the screen under it)"
  elapsed=$(($(now_ms) - started))
  [ "$elapsed" -le "$kEscBoundMs" ] || fail "Esc took $elapsed ms to close $what"
}

for term in xterm-256color linux; do
  start "$term" "$data"
  poll home_restored || fail "no home screen with the family"

  for entry in "${menus[@]}"; do
    IFS='|' read -r fkey alias col first first_row last last_row <<<"$entry"
    for k in "$fkey" "$alias"; do
      [ "$k" = - ] && continue
      send "$k"
      poll menu_shown "$col" "$first" "$first_row" "$last" "$last_row" ||
        fail "$k did not open the menu at column $col with \"$first\" .. \"$last\""
      esc_closes "the menu opened by $k"
    done
  done

  # Left and Right go round the menus in command-bar order, wrapping at both ends.
  send F2
  poll menu_shown 10 "User Information" 8 "Exit to DOS" 13 || fail "F2 for Left/Right"
  send Left
  poll menu_shown 57 "Database Search" 8 "GEDCOM Export" 16 || fail "Left in File did not go to Utilities"
  send Right
  poll menu_shown 10 "User Information" 8 "Exit to DOS" 13 || fail "Right in Utilities did not go to File"
  send Right
  poll menu_shown 19 "Edit Marriage" 8 "Delete Individual [RIN]" 15 || fail "Right in File did not go to Edit"
  esc_closes "the Edit menu after Left and Right"

  # Alt-M opens the marriage editor of the shown marriage from the key individual's and the
  # spouse's line: line, keys that put the bar there.
  for case in "1|" "2|Down"; do
    IFS='|' read -r line move <<<"$case"
    [ -n "$move" ] && send "$move"
    send M-m
    wait_for "EDIT MARRIAGE" || fail "Alt-M on line $line did not open the marriage editor"
    poll marriage_shown || fail "Alt-M on line $line: not John Henry SMITH and Mary JONES"
    shows "OF CURRENT FAMILY GROUP" && fail "Alt-M on line $line opened the individual editor"
    send Escape
    wait_gone "EDIT MARRIAGE" || fail "Esc did not close the marriage editor"
  done
  send Up
  poll home_restored || fail "the bar did not come back to line 1"

  quit
done

# A command run from a menu redraws the home screen behind the menu: after Drive & Directory
# to an empty directory, the File menu is open again over the new "Dir:" and an empty family.
# (A copy of the data, as the command changes oft.cfg.)
moved="$work/moved"
cp -a "$data" "$moved"
empty="$work/e/"
mkdir -p "$empty"
term=xterm-256color
start "$term" "$moved"
poll shows "John Henry SMITH" || fail "no home screen before Drive & Directory"
send F2
wait_for "Drive & Directory" || fail "no File menu"
send Down Enter
wait_for "SELECT DRIVE AND DIRECTORY" || fail "no Drive & Directory window"
send -l "$empty"
send F9
wait_for "Done - Press any key" || fail "the directory was not taken"
send Enter
poll menu_shown 10 "User Information" 8 "Exit to DOS" 13 || fail "the File menu did not come back"
row_shows 4 "Dir:$empty" || fail "the header behind the menu still shows the old directory"
not_shows "John Henry SMITH" || fail "the old family still shows behind the menu"
send Escape
wait_at 10 15 "--Add Individual--" || fail "no empty family after Esc"
quit
echo "PASS"
