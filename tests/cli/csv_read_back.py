#!/usr/bin/env python3
"""Reads tallybrook-report's --as csv back with Python's own CSV reader and
holds every record against the screen of the same call: as many rows as the
table shows, every cell the screen's item text at the same place, CRLF after
every record. Usage: csv_read_back.py TALLYBROOK_REPORT"""
import csv
import io
import subprocess
import sys

LOAN = ["--amount", "100000", "--rate", "8", "--term", "360", "--month", "1", "--year", "1995"]
EXTRA = ["--monthly", "100", "--monthly-month", "1", "--monthly-year", "1995"]

# (calculator, arguments, the table box; None for the result boxes)
CALLS = [
    ("savings", ["--balance", "1000", "--rate", "5", "--deposit", "100", "--years", "3"], 101),
    ("savings", ["--balance", "10000000", "--rate", "40", "--years", "20"], 101),
    ("savings", ["--years", "50", "--deposit", "1000000", "--rate", "0.5", "--tax", "28"], 101),
    ("savings", ["--balance", "5"], 101),
    ("amortization", LOAN, 101),
    ("amortization", LOAN + EXTRA + ["--days", "30"], 101),
    ("amortization", ["--payment", "100"], 101),
    ("loan", LOAN, None),
    ("loan", [], None),
    ("comparison", LOAN + EXTRA, None),
    ("comparison", ["--payment", "100"], None),
]


def run(binary, calculator, args, kind):
    done = subprocess.run([binary, calculator, *args, "--as", kind], capture_output=True)
    if done.returncode != 0:
        raise AssertionError(f"{calculator} {args} --as {kind}: exit {done.returncode}: "
                             f"{done.stderr.decode()}")
    return done.stdout.decode()


def main():
    binary = sys.argv[1]
    faults = []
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
