#!/usr/bin/env bash
# End-to-end: what a real terminal shows, glyph by glyph and colour by colour. Each screen is
# made twice: on the script terminal, which writes the program's own cells (--screen-out,
# --attrs-out), and in tmux through curses; the pane must show the same text and the same
# colours. The home screen's colours are also checked against the values the program is meant
# to use, so a fault shared by both terminals is caught too.
here=$(cd "${0%/*}" && pwd) || exit 1
# shellcheck source=lib.sh
. "$here/lib.sh" || exit 1
e2e_init colours "$1"
if ! command -v python3 >/dev/null 2>&1; then
  echo "SKIP: python3 is not installed (it reads the pane's colours)"
  exit 77
fi

data="$work/data"
mkdir -p "$data"
# A family, and user information so the title and user name lines are not blank.
script_run "$data" '{Enter}MSMITH{Enter}John Henry{Esc}{Down}{Enter}JONES{Enter}Mary{Esc}'\
'{Down}{Enter}{Enter}William{Esc}{Down}{Enter}BROWN{Enter}Ann{Esc}{Down}{Enter}F{Enter}Alice{Esc}'\
'{F2}{Enter}Jane Researcher{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Smith Family Records{Esc}'\
'{Esc}{Up}{Up}{Up}{Up}'
dir_shown="$data/"

# Attributes (background * 16 + foreground) in PC colour numbers.
readonly kYellowOnBlack=0e kWhiteOnBlack=0f kGreyOnBlack=07 kLightCyanOnBlack=0b
readonly kCyanOnBlack=03 kBlackOnGrey=70 kGreyOnBlue=17 kYellowOnBlue=1e
readonly kLightMagentaOnBlack=0d kBlackOnCyan=30 kShadow=08

# The home screen, cell range by cell range (row:col:length:attribute).
home_ranges=(
  "1:1:80:$kYellowOnBlack" "2:1:1:$kYellowOnBlack" "2:80:1:$kYellowOnBlack"
  "4:1:1:$kYellowOnBlack" "5:1:80:$kYellowOnBlack"
  "2:3:20:$kWhiteOnBlack"                               # report title
  "2:64:14:$kLightCyanOnBlack" "3:68:11:$kCyanOnBlack"  # program name, version
  "3:3:15:$kGreyOnBlack" "4:3:4:$kYellowOnBlack" "4:7:${#dir_shown}:$kGreyOnBlack"
  "6:1:77:$kBlackOnGrey"                                # command bar
  "7:1:80:$kGreyOnBlue" "8:12:63:$kGreyOnBlue" "9:1:80:$kGreyOnBlue"
  "10:2:9:$kYellowOnBlue" "10:11:1:$kGreyOnBlue" "11:5:7:$kGreyOnBlue"
  "10:15:32:$kBlackOnGrey"                              # selection bar on the key individual
  "10:47:6:$kGreyOnBlue" "11:13:40:$kGreyOnBlue" "14:3:30:$kGreyOnBlue"
  "24:1:80:$kGreyOnBlue"
  "25:1:6:$kCyanOnBlack" "25:8:7:$kYellowOnBlack" "25:15:1:$kCyanOnBlack"  # key line
  "25:17:1:$kLightMagentaOnBlack" "25:18:5:$kCyanOnBlack" "25:25:1:$kLightMagentaOnBlack"
  "25:33:1:$kLightMagentaOnBlack" "25:41:1:$kLightMagentaOnBlack"
  "25:48:1:$kLightMagentaOnBlack" "25:49:8:$kCyanOnBlack" "25:59:1:$kLightMagentaOnBlack"
  "25:64:1:$kLightMagentaOnBlack" "25:76:1:$kLightMagentaOnBlack" "25:77:3:$kCyanOnBlack"
)

# The frame glyphs of the home screen: row, expected text of the whole row.
line80() { printf "$1%.0s" $(seq 1 "$2"); }
frame_rows=(
  "1|┌$(line80 ─ 78)┐" "5|└$(line80 ─ 78)┘" "7|┌$(line80 ─ 78)┐" "9|└$(line80 ─ 78)┘"
  "24|$(line80 ─ 80)"
)

# The File menu: its name in the command bar, the bar on the first choice, the other choices
# and the frame, and the shadow over "Key Indiv".
file_menu_ranges="6:12:7:$kWhiteOnBlack 8:12:23:$kWhiteOnBlack 9:13:17:$kBlackOnCyan"
file_menu_ranges+=" 7:11:25:$kBlackOnCyan 10:10:1:$kShadow"

# Screens to compare: name | keys (script syntax) | the same keys for tmux | text to wait for
# | the tmux key back to the home screen | extra ranges to check.
cases=(
  "home|||John Henry SMITH||${home_ranges[*]}"
  "bar on the spouse|{Down}|Down|Mary JONES||11:15:32:$kBlackOnGrey 10:15:32:$kGreyOnBlue"
  "File menu|{F2}|F2|User Information|Escape|$file_menu_ranges"
  "individual editor|{Enter}|Enter|KEY INDIVIDUAL OF CURRENT FAMILY GROUP|Escape|"
)

strip() { sed 's/ *$//'; }
text_matches() { [ "$(pane | strip)" = "$(strip <"$1")" ]; }
colours_match() {
  pane_sgr >"$work/pane.sgr"
  python3 "$here/pane_attrs.py" "$work/pane.sgr" "$@" >"$work/differences"
}

for term in xterm-256color linux; do
  for entry in "${cases[@]}"; do
    IFS='|' read -r what keys tmux_keys wait_text back ranges <<<"$entry"
    expected="$work/expected"
    "$bin" -C "$data" --keys "$keys" --screen-out "$expected.txt" --attrs-out "$expected.attrs" ||
      fail "the script terminal did not make the $what screen"
    start "$term" "$data"
    wait_for "KINDRED LEDGER" || fail "no home screen"
    # shellcheck disable=SC2086
    [ -n "$tmux_keys" ] && send $tmux_keys
    wait_for "$wait_text" || fail "$what: \"$wait_text\" did not appear"
    poll text_matches "$expected.txt" ||
      fail "$what: the text differs from the program's screen:
$(diff <(strip <"$expected.txt") <(pane | strip))"
    # shellcheck disable=SC2086
    poll colours_match --program "$expected.attrs" $ranges ||
      fail "$what: colours differ:
$(cat "$work/differences")"
    if [ "$what" = home ]; then
      for f in "${frame_rows[@]}"; do
        IFS='|' read -r r text <<<"$f"
        [ "$(row "$r")" = "$text" ] || fail "frame glyphs of row $r"
      done
    fi
    if [ -n "$back" ]; then
      send "$back"
      wait_gone "$wait_text" || fail "$what: $back did not go back to the home screen"
    fi
    quit
  done
done
echo "PASS"
