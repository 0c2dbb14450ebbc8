#!/usr/bin/env python3
"""A whole `kledg import` run against the physical floor, each as a process of its own.

    bench/whole_import.py BIN_DIR [RUNS]

Writes the benchmarks' GEDCOM file of 30000 individuals (kledg_generate --gedcom), then times
RUNS runs (median) of
  - `eatmydata kledg -C EMPTY_DIR import FILE`: start-up, reading, the records and their keys,
    the commit and import.log, with the disk flushes turned off, so what is left is the
    program's own work;
  - `eatmydata kledg_generate --read-lines FILE`: a process that reads the file's lines and
    nothing else, under the same wrapper;
and prints both and their ratio (the target is at most 5). The runs of the two take turns.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, before=None):
    if before:
        before()
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    if not shutil.which("eatmydata"):
        print("whole import: eatmydata is not installed (apt-get install eatmydata)")
        return 0
    work = tempfile.mkdtemp(prefix="kledg-whole-import-")
    try:
        ged = os.path.join(work, "30000.ged")
        subprocess.run([os.path.join(bin_dir, "kledg_generate"), "--gedcom", ged], check=True)
        data = os.path.join(work, "data")

        def empty():
            shutil.rmtree(data, ignore_errors=True)
            os.mkdir(data)

        read_command = ["eatmydata", os.path.join(bin_dir, "kledg_generate"), "--read-lines", ged]
        import_command = ["eatmydata", os.path.join(bin_dir, "kledg"), "-C", data, "import", ged]
        # The two take turns, so a machine whose speed drifts (other work, a virtual machine's
        # host) slows both alike.
        reads, imports = [], []
        for _ in range(runs):
            reads.append(timed(read_command))
            imports.append(timed(import_command, empty))
        read = statistics.median(reads)
        imp = statistics.median(imports)
        ratio = imp / read
        flag = "  OVER" if ratio > 5 else ""
        print(f"{'whole process: eatmydata kledg import (30000)':<52} {imp * 1000:>9.1f} ms"
              f" {'':>10} {ratio:>5.1f} (<=5){flag}")
        print(f"{'whole process: eatmydata, reading the lines':<52} {read * 1000:>9.1f} ms")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
