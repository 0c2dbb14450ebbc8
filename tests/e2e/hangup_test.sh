#!/usr/bin/env bash
# End-to-end: the terminal closes, or the program is asked to stop, while an editor is open.
# The windows close as Esc would close them and the program saves and ends: reopened, every
# typed field is there, the checker finds nothing and no blank record exists.
# shellcheck source=lib.sh
. "${0%/*}/lib.sh" || exit 1
e2e_init hangup "$1"

# True once no program holds the data directory (the lock goes when the program has ended).
released() { "$bin" -C "$1" check >"$work/check.out" 2>&1 || ! grep -q "in use" "$work/check.out"; }

# The data set is sound and every individual has a name.
sound() {
  "$bin" -C "$1" check >"$work/check.out" 2>&1 || fail "check: $(cat "$work/check.out")"
  if "$bin" -C "$1" dump individ --json | grep -q '"NAME":""'; then
    fail "a blank individual was left: $("$bin" -C "$1" dump individ)"
  fi
}

# The kledg process of the pane (the pane runs a shell, which runs kledg).
kledg_pid() { pgrep -P "$(t display-message -p -t e2e '#{pane_pid}')" | head -1; }

term=xterm-256color
dir="$work/data"
mkdir -p "$dir"
script_run "$dir" "{Enter}MSMITH{Enter}John{Enter}{Esc}"

# 1. The pane is killed (SIGHUP) in a new spouse's editor, with the occupation being typed.
start "$term" "$dir"
wait_row 10 "John SMITH" || fail "the key individual is not shown"
send Down Enter
wait_for "SPOUSE OF CURRENT FAMILY GROUP" || fail "Enter on the spouse line did not open the editor"
send -l "JONES"
send Enter
send -l "Mary"
send Enter
send -l "Weaver"
wait_for "Weaver" || fail "the occupation is not shown"
t kill-pane -t e2e
poll released "$dir" || fail "the program did not end after the pane was killed"
sound "$dir"
"$bin" -C "$dir" dump individ | grep -q "NAME=JONES^Mary.*OCCUP=Weaver" ||
  fail "the typed spouse is not saved: $("$bin" -C "$dir" dump individ)"
"$bin" -C "$dir" dump marriage | grep -q "HUSBAND=1	WIFE=2" ||
  fail "the spouse is not linked: $("$bin" -C "$dir" dump marriage)"

# 2. SIGTERM in the notes window: the line being typed is kept and the program ends with 0.
start "$term" "$dir"
wait_row 10 "John SMITH" || fail "the key individual is not shown after the hang-up"
send C-n
wait_for "NOTES FOR :" || fail "Ctrl-N did not open the notes"
send -l "Came from Wales"
wait_for "Came from Wales" || fail "the note is not shown"
pid=$(kledg_pid)
[ -n "$pid" ] || fail "no kledg process in the pane"
kill -TERM "$pid"
wait_exit
sound "$dir"
"$bin" -C "$dir" dump history | grep -q "NOTE=Came from Wales" ||
  fail "the typed note is not saved: $("$bin" -C "$dir" dump history)"

# 3. SIGKILL cannot be caught: what the editor showed at the last wait is on disk all the same.
start "$term" "$dir"
wait_row 10 "John SMITH" || fail "the key individual is not shown after SIGTERM"
send Enter
wait_for "KEY INDIVIDUAL OF CURRENT FAMILY GROUP" || fail "Enter did not open the editor"
send Down Down
send -l "Farmer"
wait_for "Farmer" || fail "the occupation is not shown"
pid=$(kledg_pid)
kill -KILL "$pid"
poll released "$dir" || fail "the lock stayed after SIGKILL"
sound "$dir"
"$bin" -C "$dir" dump individ | grep -q "NAME=SMITH^John.*OCCUP=Farmer" ||
  fail "the occupation is not saved: $("$bin" -C "$dir" dump individ)"

# 4. Ctrl-E and Alt-V reach "FACTS AND SOURCES" through the terminal; the pane is killed in
# the event editor while the place is typed: the event is saved as Esc saves it.
start "$term" "$dir"
wait_row 10 "John SMITH" || fail "the key individual is not shown after SIGKILL"
send M-v
wait_for "FACTS AND SOURCES" || fail "Alt-V did not open the facts"
send Escape
wait_gone "FACTS AND SOURCES" || fail "Esc did not close the facts"
send C-e
wait_for "FACTS AND SOURCES" || fail "Ctrl-E did not open the facts"
send IC
wait_for "EVENT TYPES" || fail "Ins did not list the event types"
send -l "Resi"
send Enter
wait_for "ADD EVENT" || fail "the event editor did not open"
send Down
send -l "1901"
send Enter
send -l "Cardiff"
wait_for "Cardiff" || fail "the place is not shown"
t kill-pane -t e2e
poll released "$dir" || fail "the program did not end after the pane was killed in the event editor"
sound "$dir"
"$bin" -C "$dir" export "$work/facts.ged" >/dev/null || fail "export failed"
tr -d '\r' <"$work/facts.ged" | grep -A2 "^1 RESI" | grep -q "^2 PLAC Cardiff" ||
  fail "the event is not saved: $(cat "$work/facts.ged")"

echo "PASS"
