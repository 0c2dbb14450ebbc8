#!/usr/bin/env python3
"""The layering check on small trees: a clean one passes; an upward include, a circle between
feature folders and curses outside screen/ each fail, and an include the check names passes."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")


def run(files):
    with tempfile.TemporaryDirectory() as src:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
        return done.returncode, done.stdout


CLEAN = {
    "store/status.h": "",
    "screen/window.h": '#include "store/status.h"\n',
    "core/app.h": '#include "screen/window.h"\n',
    "ui/message_box.h": '#include "core/app.h"\n',
    "linking/namesearch.h": '#include "ui/message_box.h"\n',
    "reports/report_dialog.cpp": '#include "linking/namesearch.h"\n',
    "home/menus.cpp": '#include "reports/report_dialog.h"\n#include <vector>\n',
    "app/main.cpp": '#include "home/menus.h"\n',
}

CASES = [
    ("clean", {}, 0, "home -> reports"),
    ("ui reaching a feature", {"ui/helper.cpp": '#include "linking/namesearch.h"\n'}, 1,
     "FAULT: ui/helper.cpp: includes linking/namesearch.h, from ui/ up to linking/"),
    ("store reaching the App", {"store/data_set.cpp": '#include "core/app.h"\n'}, 1,
     "from store/ up to core/"),
    ("a feature reaching the menus", {"tools/undo.cpp": '#include "home/menus.h"\n'}, 1,
     "from tools/ up to home/"),
    ("a circle of features", {"linking/namesearch.cpp": '#include "tools/sound_alike.h"\n',
                              "tools/merge.cpp": '#include "reports/report_dialog.h"\n'}, 1,
     "circle: linking -> tools -> reports -> linking"),
    ("curses outside screen/", {"ui/modules.cpp": "#include <curses.h>\n"}, 1,
     "only screen/ talks to curses"),
    ("a folder without a layer", {"extra/x.cpp": '#include "store/status.h"\n'}, 1,
     "folder extra/ has no layer"),
    ("an include the check names", {"gedcom/cli.cpp": '#include "gedcom7/export7.h"\n'}, 0,
     "gedcom -> gedcom7"),
]


def main():
    failed = 0
    for name, extra, want_code, want_text in CASES:
        code, out = run({**CLEAN, **extra})
        if code != want_code or want_text not in out:
            failed += 1
            print(f"{name}: exit {code} (wanted {want_code}), output:\n{out}")
    print(f"{len(CASES) - failed} of {len(CASES)} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
