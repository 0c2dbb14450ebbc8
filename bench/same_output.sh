#!/bin/bash
# The md5 of everything an import writes (each data file, kept.dat, import.log and what it
# prints) and of its 5.5 and 7.0 exports (their header's date and time left out), for the
# generated 30000-person file and every file of ../shared/gedcom/, ../shared/gedcom-rich/ and
# tests/gedcom7/files/. Run it with the program before and after a change and diff the two:
#
#     bench/same_output.sh OLD_BIN_DIR > before.txt
#     bench/same_output.sh NEW_BIN_DIR > after.txt && diff before.txt after.txt
#
# The files are imported from one fixed directory, since import.log names the file.
set -u
BIN=$(cd "$1" && pwd)
REPO=$(cd "$(dirname "$0")/.." && pwd)
W=${TMPDIR:-/tmp}/kledg-same-output
rm -rf "$W" && mkdir -p "$W"
"$BIN/kledg_generate" --gedcom "$W/30000.ged" >/dev/null
strip_head='/^0 / { head = ($0 ~ /^0 HEAD/) } head && /^(1 DATE|2 TIME) / { next } { print }'
for f in "$W/30000.ged" "$REPO"/../shared/gedcom/*.[gG][eE][dD] \
    "$REPO"/../shared/gedcom-rich/*.ged "$REPO"/tests/gedcom7/files/*.ged; do
  [ -e "$f" ] || continue
  d=$W/data
  rm -rf "$d" && mkdir "$d"
  "$BIN/kledg" -C "$d" import "$f" >"$W/printed" 2>&1
  echo "== $(basename "$f") status $? printed $(md5sum <"$W/printed" | cut -c1-32)"
  (cd "$d" && find . -type f | sort | xargs md5sum)
  "$BIN/kledg" -C "$d" export "$W/out.ged" >/dev/null 2>&1
  "$BIN/kledg" -C "$d" export --gedcom7 "$W/out7.ged" >/dev/null 2>&1
  echo "export $(awk "$strip_head" "$W/out.ged" | md5sum | cut -c1-32)" \
    "$(awk "$strip_head" "$W/out7.ged" | md5sum | cut -c1-32)"
  rm -f "$W/out.ged" "$W/out7.ged"
done
rm -rf "$W"
