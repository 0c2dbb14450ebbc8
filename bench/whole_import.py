#!/usr/bin/env python3
"""Whole `kledg` processes against their budgets, each run as a process of its own.

    bench/whole_import.py BIN_DIR [RUNS]

Writes the benchmarks' GEDCOM file of 30000 individuals (kledg_generate --gedcom) and the full
data set (kledg_generate DIR), then runs RUNS times (median) each of
  - `eatmydata kledg -C EMPTY_DIR import FILE`: start-up, reading, the records and their keys,
    the commit and import.log, with the disk flushes turned off, so what is left is the
    program's own work;
  - `eatmydata kledg_generate --read-lines FILE`: a process that reads the file's lines and
    nothing else, under the same wrapper;
  - `kledg -C FULL_DIR --keys ''`: the program opening the full data set and drawing its first
    screen;
and prints for each its wall time, its CPU time (user + system, from the kernel's accounting of
the process) and its peak resident memory, against the targets: the import at most 70 ms of CPU
time and at most 8 times the reading's, each command at most 64 MB. The runs take turns, so a
machine whose speed drifts (other work, a virtual machine's host) slows all alike.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

IMPORT_CPU_MS = 70
IMPORT_CPU_RATIO = 8
PEAK_MB = 64


def timed(command, before=None):
    """(wall ms, CPU ms, peak resident MB) of one run of command."""
    if before:
        before()
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        raise RuntimeError(f"{' '.join(command)} failed ({status})")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024


def row(label, runs, cpu_target=None, ratio=None, ratio_target=None):
    wall = statistics.median(r[0] for r in runs)
    cpu = statistics.median(r[1] for r in runs)
    peak = max(r[2] for r in runs)
    over = (cpu_target is not None and cpu > cpu_target) or \
        (ratio is not None and ratio > ratio_target)
    budget = f"<={cpu_target} ms" if cpu_target else ""
    shown_ratio = f"{ratio:.1f} (<={ratio_target})" if ratio is not None else ""
    print(f"{label:<44} {wall:>7.1f} ms {cpu:>7.1f} ms {budget:>9} {shown_ratio:>10}"
          f" {peak:>6.1f} MB{'  OVER' if over else ''}")
    return cpu


def peak_row(label, runs):
    peak = max(r[2] for r in runs)
    flag = "  OVER" if peak > PEAK_MB else ""
    print(f"{label:<44} peak resident memory {peak:>6.1f} MB (<={PEAK_MB} MB){flag}")


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    if not shutil.which("eatmydata"):
        print("whole process: eatmydata is not installed (apt-get install eatmydata)")
        return 0
    work = tempfile.mkdtemp(prefix="kledg-whole-import-")
    generate = os.path.join(bin_dir, "kledg_generate")
    kledg = os.path.join(bin_dir, "kledg")
    try:
        ged = os.path.join(work, "30000.ged")
        full = os.path.join(work, "full")
        subprocess.run([generate, "--gedcom", ged], check=True, stdout=subprocess.DEVNULL)
        subprocess.run([generate, full], check=True, stdout=subprocess.DEVNULL)
        data = os.path.join(work, "data")

        def empty():
            shutil.rmtree(data, ignore_errors=True)
            os.mkdir(data)

        read_command = ["eatmydata", generate, "--read-lines", ged]
        import_command = ["eatmydata", kledg, "-C", data, "import", ged]
        open_command = [kledg, "-C", full, "--keys", ""]
        reads, imports, opens = [], [], []
        for _ in range(runs):
            reads.append(timed(read_command))
            imports.append(timed(import_command, empty))
            opens.append(timed(open_command))
        print(f"{'whole process':<44} {'wall':>10} {'CPU':>10} {'budget':>9} {'x reading':>10}"
              f" {'peak':>9}")
        read_cpu = statistics.median(r[1] for r in reads)
        import_cpu = statistics.median(r[1] for r in imports)
        row("eatmydata kledg import (30000)", imports, IMPORT_CPU_MS,
            import_cpu / read_cpu if read_cpu > 0 else 0.0, IMPORT_CPU_RATIO)
        row("eatmydata, reading the lines", reads)
        row("kledg opening the full data set", opens)
        peak_row("kledg import (30000)", imports)
        peak_row("kledg opening the full data set", opens)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
