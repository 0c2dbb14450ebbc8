#!/usr/bin/env python3
"""Prints the benchmark medians as one table: operation, median, target, ratio to a baseline.

Reads Google Benchmark's JSON (with repetitions) on standard input.
"""
import json
import sys

# benchmark name prefix -> (operation, target in ms, baseline name or None)
TARGETS = [
    ("BM_ReadFilesBaseline", "baseline: reading the data files' bytes", None, None),
    ("BM_CopyDataSetBaseline", "baseline: copying the data set's bytes in memory", None, None),
    ("BM_OpenAndDrawFirstScreen", "opening the full data set, first screen", 50, "BM_ReadFilesBaseline"),
    ("BM_LoadFamily", "LOADFAMILY", 0.020, None),
    ("BM_NameKeyProbe", "name key probe", 0.002, None),
    ("BM_NameSearchKeystroke", "name-search keystroke", 0.100, None),
    ("BM_OpenIndividualEditor", "opening the individual editor", 1, None),
    ("BM_HelpSearchWholeManual", "help search through the manual", 5, None),
    ("BM_AlphaIndividualList", "alphabetical individual list", 300, None),
    ("BM_ViewerDrawPage", "viewer draws a page", 1, None),
    ("BM_StatisticsReport", "statistics", 50, None),
    ("BM_BirthdayListByDate", "birthday list", 100, None),
    ("BM_MissingInformationList", "missing information", 100, None),
    ("BM_PedigreeAutomatic100Charts", "automatic pedigree, 100 charts", 200, None),
    ("BM_Descendants14Generations", "descendants of 14 generations", 100, None),
    ("BM_MergeTwoPlaces", "merging two places", 30, None),
    ("BM_DeleteIndividual", "deleting an individual", 1, None),
    ("BM_SearchAllIndividuals", "database search pass", 10, None),
    ("BM_CommitOneRecord", "commit after one record changed", 5, "BM_CopyDataSetBaseline"),
]

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}


def main():
    data = json.load(sys.stdin)
    medians = {}
    rss = 0.0
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        medians[name] = b["real_time"] * UNIT_MS[b["time_unit"]]
        rss = max(rss, b.get("peak_rss_MB", 0.0))
    print(f"{'operation':<50} {'median':>12} {'target':>10} {'x baseline':>10}")
    for prefix, label, target, baseline in TARGETS:
        for name, ms in sorted(medians.items()):
            if name != prefix and not name.startswith(prefix + "/"):
                continue
            shown = label + (name[len(prefix):] if name != prefix else "")
            tgt = f"{target:g} ms" if target else ""
            ratio = ""
            if baseline and baseline in medians and medians[baseline] > 0:
                ratio = f"{ms / medians[baseline]:.1f}"
            flag = "" if not target or ms <= target else "  OVER"
            print(f"{shown:<50} {ms:>9.4f} ms {tgt:>10} {ratio:>10}{flag}")
    for name, ms in sorted(medians.items()):
        if not any(name == p or name.startswith(p + "/") for p, *_ in TARGETS):
            print(f"{name:<50} {ms:>9.4f} ms")
    if rss:
        print(f"{'peak resident memory':<50} {rss:>9.1f} MB {'64 MB':>10}")


if __name__ == "__main__":
    main()
