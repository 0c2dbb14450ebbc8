#!/usr/bin/env bash
# Loads a GEDCOM file into a new LifeLines database and prints what LifeLines made of it:
#
#   lifelines_load.sh WORKDIR FILE.ged
#
# prints "ERRORS n" (the errors of LifeLines' import check; the file is loaded only with none),
# then "COUNT individuals families" counted in the database by an llexec report.
# LifeLines reads GEDCOM only through its curses menus, so llines runs in a tmux server of its
# own (a socket in WORKDIR) and gets its keys from send-keys. Exit status 0 when it ran, 2
# when a prompt did not come.
set -u
work=$1
ged=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
mkdir -p "$work" || exit 2
work=$(cd "$work" && pwd)
sock=$work/tmux.sock
ln -sf "$ged" "$work/in.ged"
cat >"$work/lines.cfg" <<CFG
LLDATABASES=$work
LLNEWDBDIR=$work
ImportLog=$work/errs.log
DenySystemCalls=1
CFG
cat >"$work/run.sh" <<RUN
cd '$work' || exit 2
export LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME='$work'
llines -C '$work/lines.cfg' db
echo done >'$work/ended'
RUN
trap 'tmux -S "$sock" kill-server 2>/dev/null' EXIT

pane() { tmux -S "$sock" capture-pane -p -t ll 2>/dev/null; }
press() { tmux -S "$sock" send-keys -t ll "$@"; }
# Waits up to $2 seconds for the pattern $1 on the screen.
expect_screen() {
  local tries=$(( $2 * 20 ))
  for ((i = 0; i < tries; i++)); do
    pane | grep -Eq "$1" && return 0
    [ -e "$work/ended" ] && return 1
    sleep 0.05
  done
  return 1
}
give_up() {
  echo "lifelines_load: $1; the screen was:" >&2
  pane | grep -v '^[│ ]*$' >&2
  exit 2
}

LANG=C.UTF-8 tmux -S "$sock" -f /dev/null new-session -d -s ll -x 132 -y 50 "bash '$work/run.sh'"
expect_screen "create a database there" 20 || give_up "no question to create the database"
press y
expect_screen "Main Menu" 20 || give_up "no main menu"
press u
expect_screen "What utility" 10 || give_up "no utilities menu"
press r
expect_screen "enter file name" 10 || give_up "no file name prompt"
press -l in.ged
expect_screen "in\.ged" 10 || give_up "the file name did not show"
press Enter
# The check pass, then the load; yes to keeping the file's own keys.
while :; do
  expect_screen "Strike any key|enter y \(yes\) or n \(no\)|codeset to assume" 600 ||
    give_up "the import did not end"
  screen=$(pane)
  if grep -q "Strike any key" <<<"$screen"; then break; fi
  if grep -q "codeset to assume" <<<"$screen"; then
    press -l '*'
    press Enter
  else
    press y
  fi
  sleep 0.2
done
errors=$(pane | sed -n 's/^[│ ]*\([0-9][0-9]*\) Errors*.*/\1/p' | head -1)
echo "ERRORS ${errors:-?}"
press x
expect_screen "Main Menu" 30 || give_up "no main menu after the import"
press q
for ((i = 0; i < 200; i++)); do
  [ -e "$work/ended" ] && break
  sleep 0.05
done
cat >"$work/count.ll" <<'LL'
proc main()
{
  set(n, 0) forindi(p, i) { incr(n) }
  set(m, 0) forfam(f, j) { incr(m) }
  "COUNT " d(n) " " d(m) "\n"
}
LL
llexec -C /dev/null "$work/db" -x "$work/count.ll" -o "$work/count.out" </dev/null >/dev/null 2>&1
grep '^COUNT' "$work/count.out" 2>/dev/null || echo "COUNT ? ?"
exit 0
