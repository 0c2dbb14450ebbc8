#!/usr/bin/env bash
# Rewrites #include lines for headers that moved between folders, in the given files or
# directories (default: src tests bench fuzz tools). Run it after merging code written before a
# move; it changes nothing else and is safe to run twice.
#   tools/rewrite-includes.sh            # the whole tree
#   tools/rewrite-includes.sh src/foo    # a part of it
set -eu
cd "$(dirname "$0")/.."

# old include path -> new include path
moves=(
  "app/app.h core/app.h"
  "app/openfiles.h core/openfiles.h"
  "home/family.h core/family.h"
  "tools/soundex.h core/soundex.h"
  "tools/sound_alike.h linking/sound_alike.h"
  "home/dialog_colours.h ui/dialog_colours.h"
  "home/message_box.h ui/message_box.h"
  "home/helper.h ui/helper.h"
  "home/help_manual.h ui/help_manual.h"
  "home/help_index.h ui/help_index.h"
  "home/help_index_window.h ui/help_index_window.h"
  "home/modules.h ui/modules.h"
  "home/data_files.h ui/data_files.h"
)

script=()
for m in "${moves[@]}"; do
  read -r old new <<<"$m"
  script+=(-e "s|^\([[:space:]]*#[[:space:]]*include[[:space:]]*\"\)${old//./\\.}\"|\1${new}\"|")
done

[ $# -gt 0 ] || set -- src tests bench fuzz tools
find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r sed -i "${script[@]}"
