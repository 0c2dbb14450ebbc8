#!/usr/bin/env python3
"""Prints the benchmark medians as one table: operation, median, target, ratio to a baseline.

Reads Google Benchmark's JSON (with repetitions) on standard input. A row is flagged OVER when
its median passes its target, or its ratio to the baseline passes the ratio it is allowed.
Whole processes (the import's CPU time, each command's peak memory) are measured by
bench/whole_import.py.
"""
import json
import sys

# benchmark name prefix -> (operation, target in ms, baseline name, largest ratio to it)
TARGETS = [
    ("BM_ReadFilesBaseline", "baseline: reading the data files' bytes", None, None, None),
    ("BM_CopyDataSetBaseline", "baseline: copying the data set's bytes in memory", None, None,
     None),
    ("BM_GedcomReadLinesBaseline", "baseline: reading the GEDCOM file, split into lines", None,
     None, None),
    ("BM_OpenAndDrawFirstScreen", "opening the full data set, first screen", 50,
     "BM_ReadFilesBaseline", None),
    ("BM_LoadFamily", "LOADFAMILY", 0.020, None, None),
    ("BM_NameKeyProbe", "name key probe", 0.002, None, None),
    ("BM_NameSearchKeystroke", "name-search keystroke", 0.100, None, None),
    ("BM_OpenIndividualEditor", "opening the individual editor", 1, None, None),
    ("BM_HelpSearchWholeManual", "help search through the manual", 5, None, None),
    ("BM_GedcomImport", "kledg import of 30000 individuals", 400, None, None),
    ("BM_GedcomExport7", "kledg export --gedcom7", 200, None, None),
    ("BM_GedcomExport", "kledg export", 200, None, None),
    ("BM_AlphaIndividualList", "alphabetical individual list", 300, None, None),
    ("BM_RinIndividualList", "RIN individual list", 300, None, None),
    ("BM_ViewerDrawPage", "viewer draws a page", 1, None, None),
    ("BM_StatisticsReport", "statistics", 50, None, None),
    ("BM_BirthdayListByDate", "birthday list", 100, None, None),
    ("BM_MissingInformationList", "missing information", 100, None, None),
    ("BM_DateCheck", "date check of every individual and marriage", 100, None, None),
    ("BM_PedigreeAutomatic100Charts", "automatic pedigree, 100 charts", 200, None, None),
    ("BM_Descendants14Generations", "descendants of 14 generations", 100, None, None),
    ("BM_FamilyGroupSheets30", "family group sheets of 30 marriages", None, None, None),
    ("BM_DrawPedigree6Generations", "drawn pedigree, 6 generations, 100 charts (PDF)", 1000, None,
     None),
    ("BM_DrawDescendants14Generations", "drawn descendants of RIN 9, 14 generations (PDF)", 1000,
     None, None),
    ("BM_MergeTwoPlaces", "merging two places", 30, None, None),
    ("BM_DeleteIndividual", "deleting an individual", 1, None, None),
    ("BM_SearchAllIndividuals", "database search pass", 10, None, None),
    ("BM_CommitOneRecord", "commit after one record changed", 5, "BM_CopyDataSetBaseline",
     None),
    ("BM_UndoOneChange", "undo of a one-record change, with its commit", 5, None, None),
    ("BM_FindDuplicates", "possible duplicates, full data set", 300, None, None),
    ("BM_Relate", "relationship of two individuals", 10, None, None),
    ("BM_SiteGenerated30000", "web site of the generated 30000 individuals", 3000, None, None),
    ("BM_SiteSampleFamily", "web site of the sample family", 100, None, None),
    ("BM_FactRows200Events", "FACTS AND SOURCES rows of a person with 200 events", 5, None, None),
    ("BM_SourceList10000", "source list of 10000 sources", 20, None, None),
    ("BM_FactsWithoutSources", "facts without sources, full data set", 1000, None, None),
]

# benchmark name, counter -> (what it measures, largest value, unit)
SIZE_TARGETS = [
    ("BM_SiteGenerated30000", "person_page_KB", "web site: average person page", 15, "KB"),
    ("BM_SiteGenerated30000", "names_KB", "web site: search index names.js", 2048, "KB"),
]

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}


def main():
    data = json.load(sys.stdin)
    medians = {}
    counters = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        medians[name] = b["real_time"] * UNIT_MS[b["time_unit"]]
        counters[name] = b
    print(f"{'operation':<52} {'median':>12} {'target':>10} {'x baseline':>12}")
    for prefix, label, target, baseline, max_ratio in TARGETS:
        for name, ms in sorted(medians.items()):
            if name != prefix and not name.startswith(prefix + "/"):
                continue
            shown = label + (name[len(prefix):] if name != prefix else "")
            tgt = f"{target:g} ms" if target else ""
            ratio = ""
            over = target is not None and ms > target
            if baseline and baseline in medians and medians[baseline] > 0:
                r = ms / medians[baseline]
                ratio = f"{r:.1f}" + (f" (<={max_ratio:g})" if max_ratio else "")
                over = over or (max_ratio is not None and r > max_ratio)
            flag = "  OVER" if over else ""
            print(f"{shown:<52} {ms:>9.4f} ms {tgt:>10} {ratio:>12}{flag}")
    for name, ms in sorted(medians.items()):
        if not any(name == p or name.startswith(p + "/") for p, *_ in TARGETS):
            print(f"{name:<52} {ms:>9.4f} ms")
    for name, counter, label, most, unit in SIZE_TARGETS:
        if name in counters and counter in counters[name]:
            value = counters[name][counter]
            flag = "  OVER" if value > most else ""
            print(f"{label:<52} {value:>9.1f} {unit} {most:>7} {unit}{flag}")


if __name__ == "__main__":
    main()
