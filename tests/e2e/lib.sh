# Sourced by the tmux tests: a private tmux server and scratch directory per script, and
# helpers that wait for the screen instead of sleeping.
#
#   . "${0%/*}/lib.sh" || exit 1; e2e_init NAME "$1"
#   start xterm-256color "$dir" ; send F2 ; wait_for "User Information" || fail "no menu"
#
# Every wait polls the pane and gives up after E2E_WAIT seconds (default 20): a passing run
# never waits that long, and a slow machine does not make a correct program fail.

set -u
export LC_ALL=C.UTF-8  # ${line:col:len} counts characters, and the box glyphs are characters

E2E_WAIT=${E2E_WAIT:-20}
term=""  # the TERM the program runs under, for messages

# NAME: short name for the socket and scratch directory; BIN: the kledg binary.
e2e_init() {
  e2e_name=$1
  bin=$2
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit 77
  fi
  if [ ! -x "$bin" ]; then
    echo "FAIL: no kledg binary at $bin"
    exit 1
  fi
  starts=0
  sock="kledg-$e2e_name-$$-0"
  sock_paths=()
  work=$(mktemp -d "${TMPDIR:-/tmp}/kledg-$e2e_name.XXXXXX")
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  t kill-server >/dev/null 2>&1
  # tmux leaves its socket files behind.
  for p in "${sock_paths[@]}"; do rm -f "$p"; done
  rm -rf "$work"
}

t() { tmux -L "$sock" -f /dev/null "$@"; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts kledg in a fresh 80 x 25 session: TERM, its arguments, then optional extra
# environment assignments (NAME=VALUE). The pane stays after the program ends so its last
# words (a sanitizer report) can be read; the exit status goes to $work/status, as tmux may
# show a closed pane well before it learns the status.
start_args() {
  term=$1
  local args=$2
  shift 2
  # Each start gets a server of its own: a server just told to end may still be going, and a
  # new session on its socket would be lost with it ("server exited unexpectedly").
  t kill-server >/dev/null 2>&1
  starts=$((starts + 1))
  sock="kledg-$e2e_name-$$-$starts"
  rm -f "$work/status"
  t start-server \; set-option -g remain-on-exit on \; \
    new-session -d -s e2e -x 80 -y 25 \
    "env TERM=$term $* $bin $args; echo \$? >$work/status.tmp; mv $work/status.tmp $work/status"
  sock_paths+=("$(t display-message -p '#{socket_path}')")
}
# The program on data directory DIR: TERM, DIR, then optional environment assignments.
start() { start_args "$1" "-C $2" "${@:3}"; }

pane() { t capture-pane -p -t e2e 2>/dev/null; }
# The pane with its colours and attributes as SGR escape sequences.
pane_sgr() { t capture-pane -e -N -p -t e2e 2>/dev/null; }
row() { pane | sed -n "${1}p"; }
# The text of row R from column C (counting from 1), LEN characters.
text_at() {
  local line
  line=$(row "$1")
  line=$(printf '%-80s' "$line")
  printf '%s' "${line:$(($2 - 1)):$3}"
}

fail() {
  echo "FAIL ($term): $*"
  echo "--- pane:"
  pane
  echo "---"
  exit 1
}

# Sends tmux key names (F2, M-f, Escape, Down, C-x) or, with -l, literal text.
send() { t send-keys -t e2e "$@"; }

# Polls until COMMAND succeeds; false after E2E_WAIT seconds.
poll() {
  local deadline=$(($(now_ms) + E2E_WAIT * 1000))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.03
  done
  "$@"
}

shows() { pane | grep -qF -- "$1"; }
not_shows() { ! pane | grep -qF -- "$1"; }
row_shows() { row "$1" | grep -qF -- "$2"; }
at_shows() { [ "$(text_at "$1" "$2" ${#3})" = "$3" ]; }
file_has() { [ -f "$1" ] && grep -qF -- "$2" "$1"; }

wait_for() { poll shows "$1"; }
wait_gone() { poll not_shows "$1"; }
wait_row() { poll row_shows "$1" "$2"; }
wait_at() { poll at_shows "$1" "$2" "$3"; }
wait_file() { poll file_has "$1" "$2"; }

ended() { [ -s "$work/status" ]; }

# Waits for the program to end and checks that it ended with status 0.
wait_exit() {
  poll ended || fail "the program did not end"
  local status
  status=$(cat "$work/status")
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

# Ctrl-X, Y: the exit question, and the program ends cleanly.
quit() {
  send C-x
  wait_for "Exit to DOS (Y/N)?:" || fail "Ctrl-X did not ask to exit"
  send y
  wait_exit
}

# The screen the program shows after a key script on data directory DIR, as the script
# terminal writes it: DIR, the key script, the file for the text (trailing blanks dropped, as
# in a pane). This, not a capture taken when some text appears, is what a pane is compared
# with: curses may still be drawing when the first text shows.
expected_screen() {
  "$bin" -C "$1" --keys "$2" --screen-out "$3.raw" >"$3.log" 2>&1 || {
    echo "FAIL: the script terminal did not make the screen of '$2': $(cat "$3.log")"
    exit 1
  }
  sed 's/ *$//' "$3.raw" >"$3"
}
# The pane shows the text of FILE (rows beyond it empty, columns beyond it blank).
pane_is() { [ "$(pane)" = "$(cat "$1")" ]; }

# Builds a data set in DIR on the script terminal (no tmux): DIR, then the key script.
script_run() {
  local out
  out=$("$bin" -C "$1" --keys "$2" 2>&1) || {
    echo "FAIL: building the data set in $1: $out"
    exit 1
  }
}
