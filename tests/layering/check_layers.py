#!/usr/bin/env python3
"""Counts the includes between the folders of src/ and fails on one the layering does not allow.

The layers, from the bottom: store/, screen/, core/ (the shared App state), ui/ (what every
window shares), then the feature folders, then home/ (the menus that reach every feature), then
app/ (the entry procedure and the command line). A folder may include any folder of a lower
layer. Feature folders may include each other as long as no circle forms. Any other include is
refused unless it is one of the few named in ALLOWED below, each with its reason.

    check_layers.py [SRC_DIR]      prints the folder-to-folder counts; exit 1 on a fault
"""
import os
import re
import sys
from collections import Counter, defaultdict

LAYERS = [
    ["store"],
    ["screen"],
    ["core"],
    ["ui"],
    ["reports", "individual", "linking", "notes_places", "charts", "lists", "gedcom", "gedcom7",
     "config", "tools", "pictures", "site"],
    ["home"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
FEATURE_RANK = 4

# Includes against the layering that are known and wanted: (including file, included header).
ALLOWED = {
    # GEDCOM 7.0 builds on the 5.5 lines, dates and writer; the import and the export (screen
    # and verb) of gedcom/ are where a 7.0 file or GEDZIP archive is told apart and handed over.
    ("gedcom/import.cpp", "gedcom7/gedcom7_lines.h"): "the import reads a 7.0 file",
    ("gedcom/import.cpp", "gedcom7/gedzip.h"): "the import opens a GEDZIP archive",
    ("gedcom/gedcomex.cpp", "gedcom7/export7.h"): "the export screen writes 7.0 on F2",
    ("gedcom/cli.cpp", "gedcom7/export7.h"): "kledg export writes 7.0 for .gdz or --gedcom7",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def includes(src):
    """Yields (file relative to src, included path) for every include of a header of src/."""
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m:
                        yield rel, m.group(1)


def folder(rel):
    return rel.split("/")[0]


def find_circle(edges):
    """A list of folders forming a circle in edges (folder -> set of folders), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    counts = Counter()
    faults = []
    feature_edges = defaultdict(set)
    used_allowed = set()
    for rel, header in includes(src):
        here = folder(rel)
        if header in ("curses.h", "ncurses.h", "ncursesw/curses.h") and here != "screen":
            faults.append(f"{rel}: includes {header}; only screen/ talks to curses")
            continue
        if "/" not in header or folder(header) not in RANK:
            continue
        there = folder(header)
        if here not in RANK:
            faults.append(f"{rel}: folder {here}/ has no layer; add it to LAYERS")
            continue
        if there == here:
            continue
        counts[(here, there)] += 1
        if (rel, header) in ALLOWED:
            used_allowed.add((rel, header))
            continue
        if RANK[there] < RANK[here]:
            continue
        if RANK[there] == RANK[here] == FEATURE_RANK:
            feature_edges[here].add(there)
            continue
        faults.append(f"{rel}: includes {header}, from {here}/ up to {there}/")

    circle = find_circle(feature_edges)
    if circle:
        faults.append("feature folders include each other in a circle: " + " -> ".join(circle))

    for (here, there), n in sorted(counts.items(), key=lambda e: (RANK[e[0][0]], e[0])):
        print(f"{here:>13} -> {there:<13} {n:4}")
    for key in sorted(set(ALLOWED) - used_allowed):
        print(f"note: the allowed include {key[0]} -> {key[1]} is no longer made")
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
