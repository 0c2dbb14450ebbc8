#!/usr/bin/env python3
"""Checks the colours a real terminal shows against the attributes the program set.

The input is `tmux capture-pane -e -N -p`: the pane's text with SGR escape sequences. Each
cell's colours are turned back into the program's attribute byte (background * 16 +
foreground, PC colour numbers), so they can be compared with `kledg --attrs-out` (25 lines of
80 two-digit hex numbers) and with expected attributes for ranges of cells:

  pane_attrs.py PANE_FILE [--program ATTRS_FILE] [ROW:COL:LEN:HEX ...]

The foreground of a blank cell cannot be seen (curses clears blanks with the background
colour alone), so only its background is compared. tmux leaves out the blank cells a line
ends with; those are skipped by --program, but a range must lie on cells the pane shows.
Exit status 0 when everything matches; otherwise each difference is printed.
"""

import sys

ROWS, COLS = 25, 80
# ANSI colour numbers (curses order) to PC colour numbers (blue is 1 on the PC).
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
MAX_REPORTED = 12


class State:
    def __init__(self):
        self.reset()

    def reset(self):
        self.fg = None  # ANSI 0-7, None for the terminal's default, -1 for other colours
        self.bg = None
        self.bright_fg = False  # 90-97 or a 256-colour index 8-15
        self.bright_bg = False
        self.bold = False
        self.reverse = False

    def set_fg(self, n):
        self.fg = n % 8 if 0 <= n < 16 else -1
        self.bright_fg = 8 <= n < 16

    def set_bg(self, n):
        self.bg = n % 8 if 0 <= n < 16 else -1
        self.bright_bg = 8 <= n < 16

    def apply(self, params):
        ps = [int(p) if p.isdigit() else 0 for p in params.split(";")] if params else [0]
        i = 0
        while i < len(ps):
            p = ps[i]
            if p == 0:
                self.reset()
            elif p == 1:
                self.bold = True
            elif p == 22:
                self.bold = False
            elif p == 7:
                self.reverse = True
            elif p == 27:
                self.reverse = False
            elif 30 <= p <= 37:
                self.set_fg(p - 30)
            elif p == 39:
                self.fg, self.bright_fg = None, False
            elif 40 <= p <= 47:
                self.set_bg(p - 40)
            elif p == 49:
                self.bg, self.bright_bg = None, False
            elif 90 <= p <= 97:
                self.set_fg(p - 90 + 8)
            elif 100 <= p <= 107:
                self.set_bg(p - 100 + 8)
            elif p in (38, 48) and i + 1 < len(ps):
                if ps[i + 1] == 5 and i + 2 < len(ps):
                    (self.set_fg if p == 38 else self.set_bg)(ps[i + 2])
                    i += 2
                elif ps[i + 1] == 2:
                    (self.set_fg if p == 38 else self.set_bg)(-1)
                    i += 4
            i += 1

    def fg_pc(self):
        """The PC foreground 0-15, or None when the terminal's default or another colour."""
        if self.fg is None or self.fg < 0:
            return None
        return ANSI_TO_PC[self.fg] + (8 if self.bright_fg or self.bold else 0)

    def bg_pc(self):
        if self.bg is None or self.bg < 0 or self.bright_bg:
            return None
        return ANSI_TO_PC[self.bg]

    def describe(self):
        def colour(c, bright, base):
            if c is None:
                return "default"
            if c < 0:
                return "other"
            return str(c + base) + ("+bright" if bright else "")

        flags = (" bold" if self.bold else "") + (" reverse" if self.reverse else "")
        return "SGR fg %s bg %s%s" % (colour(self.fg, self.bright_fg, 30),
                                      colour(self.bg, self.bright_bg, 40), flags)


class Cell:
    def __init__(self, ch, state):
        self.ch = ch
        self.fg = state.fg_pc()
        self.bg = state.bg_pc()
        self.reverse = state.reverse
        self.text = state.describe()


def parse_pane(text):
    """Rows (from 0) of cells (from column 0) as the pane shows them; SGR state runs on."""
    state = State()
    rows = []
    for line in text.split("\n")[:ROWS]:
        cells = []
        i = 0
        while i < len(line):
            c = line[i]
            if c == "\x1b" and i + 1 < len(line) and line[i + 1] == "[":
                j = i + 2
                while j < len(line) and not ("@" <= line[j] <= "~"):
                    j += 1
                if j < len(line) and line[j] == "m":
                    state.apply(line[i + 2:j])
                i = j + 1
                continue
            cells.append(Cell(c, state))
            i += 1
        rows.append(cells)
    while len(rows) < ROWS:
        rows.append([])
    return rows


def difference(cell, expected):
    """Why the cell does not show attribute `expected`; None when it does."""
    want_fg, want_bg = expected & 15, (expected >> 4) & 7
    if cell.reverse:
        return "reverse video"
    if cell.bg != want_bg:
        return "background"
    if cell.ch != " " and cell.fg != want_fg:
        return "foreground"
    return None


def report(problems, r, c, cell, expected, why):
    shown = "missing" if cell is None else "%r %s" % (cell.ch, cell.text)
    problems.append("row %d col %d: %s; expected %02x (%s)" % (r + 1, c + 1, shown, expected, why))


# cells is ROW:COL:LEN:HEX: LEN cells from ROW, COL (counting from 1) that must show attribute HEX.
def check_range(rows, cells, problems):
    r, c, n, hexa = cells.split(":")
    r, c, n, expected = int(r) - 1, int(c) - 1, int(n), int(hexa, 16)
    for col in range(c, c + n):
        cell = rows[r][col] if col < len(rows[r]) else None
        if cell is None:
            report(problems, r, col, None, expected, "the pane does not show this cell")
            continue
        why = difference(cell, expected)
        if why:
            report(problems, r, col, cell, expected, why)


def check_program(rows, path, problems):
    with open(path) as f:
        lines = f.read().split("\n")
    compared = 0
    for r in range(ROWS):
        want = lines[r] if r < len(lines) else ""
        if len(want) != 2 * COLS:
            problems.append("%s line %d is not 80 attributes" % (path, r + 1))
            return
        for col, cell in enumerate(rows[r][:COLS]):
            expected = int(want[2 * col:2 * col + 2], 16)
            why = difference(cell, expected)
            compared += 1
            if why:
                report(problems, r, col, cell, expected, why + " differs from the program's")
    if compared < ROWS * COLS // 2:
        problems.append("only %d cells of the pane could be compared" % compared)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    with open(argv[1], encoding="utf-8", errors="replace") as f:
        rows = parse_pane(f.read())
    problems = []
    args = argv[2:]
    while args:
        a = args.pop(0)
        if a == "--program":
            check_program(rows, args.pop(0), problems)
        else:
            check_range(rows, a, problems)
    for p in problems[:MAX_REPORTED]:
        print(p)
    if len(problems) > MAX_REPORTED:
        print("... and %d more" % (len(problems) - MAX_REPORTED))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
