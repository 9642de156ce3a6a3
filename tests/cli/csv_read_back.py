#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers

"""Reads tallybrook-report's --as csv back with Python's own CSV reader and
holds every record against the screen of the same call: as many rows as the
table shows, every cell the screen's item text at the same place, CRLF after
every record. Scenarios side by side too, under names that hold what CSV
quotes. Usage: csv_read_back.py TALLYBROOK_REPORT"""
import csv
import io
import os
import subprocess
import sys
import tempfile

LOAN = ["--amount", "100000", "--rate", "8", "--term", "360", "--month", "1", "--year", "1995"]
K401 = ["--contribution", "100", "--limit", "150", "--match", "50", "--periods", "12",
        "--rate", "8", "--balance", "1000", "--years", "3"]
EXTRA = ["--monthly", "100", "--monthly-month", "1", "--monthly-year", "1995"]

# (calculator, arguments, the table box; None for the result boxes)
CALLS = [
    ("savings", ["--balance", "1000", "--rate", "5", "--deposit", "100", "--years", "3"], 101),
    ("savings", ["--balance", "10000000", "--rate", "40", "--years", "20"], 101),
    ("savings", ["--years", "50", "--deposit", "1000000", "--rate", "0.5", "--tax", "28"], 101),
    ("savings", ["--balance", "5"], 101),
    ("cd", ["--balance", "10000", "--rate", "6", "--months", "3"], 101),
    ("cd", ["--balance", "10000000", "--rate", "100", "--months", "60"], 101),
    ("cd", ["--balance", "5000"], 101),
    ("fund", ["--balance", "1000", "--deposit", "100", "--rate", "10", "--tax", "15",
              "--years", "3"], 102),
    ("fund", ["--years", "2"], 102),
    ("fund", [], 102),
    ("ira", ["--balance", "1000", "--contribution", "2000", "--rate", "8", "--years", "3"], 102),
    ("ira", ["--balance", "10000000", "--rate", "50", "--years", "40"], 102),
    ("ira", [], 102),
    ("401k", K401, 102),
    ("401k", K401 + ["--contribution", "200", "--years", "50"], 102),
    ("401k", ["--balance", "1000", "--years", "0"], 102),
    ("defcomp", ["--deferral", "200", "--periods", "26", "--rate", "10", "--balance", "1000",
                 "--years", "3"], 101),
    ("defcomp", ["--balance", "10000000", "--rate", "100", "--years", "50"], 101),
    ("defcomp", [], 101),
    ("payout", ["--balance", "100000", "--payout", "10000", "--rate", "6", "--inflation", "3"],
     101),
    ("payout", ["--balance", "100000", "--payout", "5000", "--rate", "6", "--inflation", "3"],
     101),
    ("payout", ["--balance", "10000000", "--rate", "100"], 101),
    ("payout", [], 101),
    ("amortization", LOAN, 101),
    ("amortization", LOAN + EXTRA + ["--days", "30"], 101),
    ("amortization", ["--payment", "100"], 101),
    ("loan", LOAN, None),
    ("loan", [], None),
    ("comparison", LOAN + EXTRA, None),
    ("comparison", ["--payment", "100"], None),
    ("qualifier", ["--income", "60000", "--debt", "300", "--ratio", ".36", "--rate", "8",
                   "--term", "30"], None),
    ("qualifier", ["--income", "24000", "--debt", "1000", "--ratio", ".5", "--rate", "8",
                   "--term", "30"], None),
    ("allocation", ["--rate1", "8", "--share1", "60", "--rate2", "4", "--share2", "40"], None),
    ("allocation", [], None),
]


def run(binary, calculator, args, kind):
    done = subprocess.run([binary, calculator, *args, "--as", kind], capture_output=True)
    if done.returncode != 0:
        raise AssertionError(f"{calculator} {args} --as {kind}: exit {done.returncode}: "
                             f"{done.stderr.decode()}")
    return done.stdout.decode()


# Scenario names that CSV must quote: a comma, quotes, a line end, and a
# plain one after them.
NAMES = ["Retire, early", 'The "safe" plan', "Two\nlines", "Plain"]


def compare_faults(binary):
    """`compare --as csv` of scenarios so named, read back: the heading holds
    the names as typed, and every record as many cells as the heading, one
    record for each row of the screen's table."""
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for i, name in enumerate(NAMES):
            years = str(10 + 5 * i)
            scenario = run(binary, "savings", ["--balance", "1000", "--rate", "5", "--years", years,
                                               "--name", name], "scenario")
            files.append(os.path.join(folder, f"plan{i}.toml"))
            with open(files[-1], "w", encoding="utf-8") as out:
                out.write(scenario)
        text = run(binary, "compare", files, "csv")
        screen = run(binary, "compare", files, "screen").splitlines()
    records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if records[0] != [""] + NAMES:
        faults.append(f"compare: the heading {records[0]} where the names are {NAMES}")
    for record in records:
        if len(record) != len(NAMES) + 1:
            faults.append(f"compare: a record of {len(record)} cells: {record}")
    # The screen's lines but its three section titles.
    if len(records) != len(screen) - 3:
        faults.append(f"compare: {len(records)} records for the screen's {len(screen) - 3} rows")
    print(f"compare: {len(records)} records under {records[0]}")
    return faults


def main():
    binary = sys.argv[1]
    faults = compare_faults(binary)
    for calculator, args, table in CALLS:
        screen = [line.split("\t", 1) for line in run(binary, calculator, args, "screen")
                  .splitlines()]
        text = run(binary, calculator, args, "csv")
        what = f"{calculator} {' '.join(args)}"
        if text.replace("\r\n", "") .count("\n") or text.replace("\r\n", "").count("\r"):
            faults.append(f"{what}: a line end that is not CRLF")
        if not text.endswith("\r\n"):
            faults.append(f"{what}: the last record has no CRLF")
        records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
        if table is None:
            expected = [[item for _, item in screen]]
        else:
            expected = [item.split("\t") for box, item in screen if box == str(table)]
        header, rows = records[0], records[1:]
        if rows != expected:
            faults.append(f"{what}: rows {rows[:3]}... where the screen shows {expected[:3]}...")
        if any(len(row) != len(header) for row in rows):
            faults.append(f"{what}: a row whose cells do not match the {len(header)} titles")
        print(f"{what}: {len(rows)} rows under {header}")
    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
