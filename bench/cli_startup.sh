#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The command line's start-up: tallybrook-report against a static C program
# that writes the same bytes and does nothing else, for a report of each
# calculator (and one CSV), --version, --help and one calculator's --help.
# The script writes that C program for each case from the bytes that
# tallybrook-report writes (a string and one fwrite), links it with
# `cc -O2 -static` and checks that both write the same bytes. Where a floor
# of bench/floor/ computes the same report in C (savings, amortization,
# loan, comparison, qualifier), it is linked statically too and timed
# beside them: what the
# report's own computation costs.
#
# Every program is timed as a copy made by cp(1) into a folder of the
# script's own: on the kernel this was measured on, a file just written by
# the linker starts 10 to 20 % slower than a copy of it, so each program is
# laid down the same way, as an installed one is.
#
# For each case, PAIRS rounds: CALLS calls of each program in a row, the
# programs in turn (in the other order every other round). Then:
#   ms      wall clock of the CALLS calls in a row, per call (spawn to exit,
#           output to /dev/null), the median of the rounds;
#   ratio   tallybrook-report's time over the floor's, taken within each
#           round so that the machine's load falls on both alike, the median
#           of the rounds (and over the C program that computes, "C");
#   faults  minor page faults of one call (the kernel's count), the median;
#   sys     system time of one call in milliseconds, the mean (the kernel
#           counts it in ticks, too coarse for a median).
# The load average is printed before and after.
#
# Usage: bench/cli_startup.sh BUILD_DIR [PAIRS [CALLS [CASE...]]]
#   PAIRS defaults to 15, CALLS to 100; CASE is a calculator, "cd-csv",
#   "version", "help" or "savings-help" (all cases without one).
# Exit status 0 when every ratio to the floor is within the bound, 1 when
# one is not, 2 on an error.
set -u

fail() { echo "cli_startup: $*" >&2; exit 2; }
[ $# -ge 1 ] || fail "usage: $0 BUILD_DIR [PAIRS [CALLS [CASE...]]]"
build=$(cd "$1" 2>/dev/null && pwd) || fail "no build folder $1"
pairs=${2:-15}
calls=${3:-100}
shift $(($# < 3 ? $# : 3))
[[ $pairs =~ ^[1-9][0-9]*$ && $calls =~ ^[1-9][0-9]*$ ]] ||
  fail "PAIRS and CALLS must be positive whole numbers"
[ -x "$build/tallybrook-report" ] || fail "$build/tallybrook-report is not built"
command -v python3 >/dev/null || fail "python3 is not installed"
command -v cc >/dev/null || fail "no C compiler (cc)"
work=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT

python3 - "$build/tallybrook-report" "$(dirname "$0")/floor" "$work" "$pairs" "$calls" "$@" <<'PY'
import os, statistics, subprocess, sys, time

built, floors, work = sys.argv[1:4]
pairs, calls, wanted = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6:]
BOUND = 1.15

# name, tallybrook-report's arguments, and the floor of bench/floor/ that
# computes the same bytes with its arguments, where there is one.
CASES = [
    ("savings", "savings --balance 1000 --rate 5 --deposit 100 --tax 28 --years 40 --as save",
     ("savings_save.c", "1000 5 100 28 40")),
    ("cd", "cd --rate 5 --months 24 --balance 10000", None),
    ("cd-csv", "cd --rate 5 --months 24 --balance 10000 --as csv", None),
    ("fund", "fund --deposit 200 --balance 5000 --rate 7 --tax 15 --years 30", None),
    ("ira", "ira --contribution 2000 --balance 1000 --rate 8 --years 30", None),
    ("401k", "401k --contribution 100 --rate 8 --limit 150 --periods 26 --match 50 --years 30"
     " --balance 1000", None),
    ("defcomp", "defcomp --balance 1000 --deferral 200 --periods 26 --rate 10 --years 20", None),
    ("payout", "payout --balance 500000 --payout 30000 --rate 6 --inflation 3", None),
    ("allocation", "allocation --rate1 8 --share1 30 --rate2 10 --share2 20 --rate3 4"
     " --share3 20 --rate4 5 --share4 20 --rate5 3 --share5 10", None),
    ("loan", "loan --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995",
     ("loan_screen.c", "100000 7.5 360")),
    ("amortization", "amortization --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995"
     " --monthly 50 --monthly-month 1 --monthly-year 1996 --annual 1000 --annual-month 6"
     " --annual-year 1997 --one-time 5000 --one-time-month 3 --one-time-year 2000"
     " --payment 699.21 --as print",
     ("amortization_print.c", "699.21 100000 7.5 360 1 1995 50 1 1996 1000 6 1997 5000 3 2000")),
    ("comparison", "comparison --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995"
     " --monthly 50 --monthly-month 1 --monthly-year 1996",
     ("comparison_screen.c", "100000 7.5 360 1 1995 50 1 1996 0 0 0 0 0 0")),
    ("qualifier", "qualifier --income 60000 --debt 300 --ratio .36 --rate 8 --term 30",
     ("qualifier_screen.c", "60000 300 .36 8 30")),
    ("version", "--version", None),
    ("help", "--help", None),
    ("savings-help", "savings --help", None),
]
names = [case[0] for case in CASES]
for name in wanted:
    if name not in names:
        sys.exit(f"cli_startup: no case {name} (the cases: {' '.join(names)})")
cases = [case for case in CASES if not wanted or case[0] in wanted]


def c_string(data):
    out = ['"']
    for byte in data:
        if byte == 10:
            out.append('\\n"\n"')
        elif byte in (34, 92):
            out.append("\\" + chr(byte))
        elif 32 <= byte < 127:
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return "".join(out) + '"'


def laid_down(source, name):
    """`source` linked statically, then copied as an installed program is."""
    linked = os.path.join(work, name + ".linked")
    subprocess.run(["cc", "-O2", "-static", "-o", linked, source, "-lm"], check=True)
    subprocess.run(["cp", linked, os.path.join(work, name)], check=True)
    return os.path.join(work, name)


report = os.path.join(work, "tallybrook-report")
subprocess.run(["cp", built, report], check=True)
programs = {}  # name: [tallybrook-report's argv, the floor's, the computing floor's]
for name, args, computing in cases:
    ours = [report] + args.split()
    run = subprocess.run(ours, capture_output=True)
    if run.returncode != 0 or run.stderr:
        sys.exit(f"cli_startup: {name}: tallybrook-report exits {run.returncode}: "
                 f"{run.stderr.decode(errors='replace').strip()}")
    source = os.path.join(work, name + ".c")
    with open(source, "w") as f:
        f.write("#include <stdio.h>\n"
                f"static const char bytes[] = {c_string(run.stdout)};\n"
                "int main(void) {\n"
                "  fwrite(bytes, 1, sizeof bytes - 1, stdout);\n"
                "  return fflush(stdout) == 0 ? 0 : 3;\n"
                "}\n")
    argvs = [ours, [laid_down(source, name)]]
    if computing:
        argvs.append([laid_down(os.path.join(floors, computing[0]), name + "-c")] +
                     computing[1].split())
    for argv in argvs[1:]:
        if subprocess.run(argv, capture_output=True).stdout != run.stdout:
            sys.exit(f"cli_startup: {name}: {argv[0]} writes other bytes than tallybrook-report")
    programs[name] = argvs
print("each floor writes the same bytes as tallybrook-report; "
      f"{os.path.getsize(report) / 1e6:.2f} MB against "
      f"{os.path.getsize(programs[cases[0][0]][1][0]) / 1e6:.2f} MB")

null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]


def in_a_row(argv):
    """CALLS calls of argv in a row: wall ms per call; each call's faults and sys ms."""
    faults, system = [], []
    start = time.perf_counter_ns()
    for _ in range(calls):
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
        _, _, usage = os.wait4(pid, 0)
        faults.append(usage.ru_minflt)
        system.append(usage.ru_stime * 1e3)
    return (time.perf_counter_ns() - start) / 1e6 / calls, faults, system


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


print(f"{pairs} rounds of {calls} calls in a row of each; load average {load()}\n")
print(f"{'case':<13}{'ms':>7}{'floor':>7}{'ratio':>7}{'C':>7}{'ratio':>7}"
      f"{'faults':>8}{'floor':>6}{'sys ms':>8}{'floor':>7}")
median = statistics.median
status = 0
for name, _, _ in cases:
    argvs = programs[name]
    for argv in argvs:  # into the page cache, not counted
        in_a_row(argv)
    times = [[] for _ in argvs]
    faults = [[] for _ in argvs]
    system = [[] for _ in argvs]
    ratios = [[] for _ in argvs]
    for i in range(pairs):
        order = range(len(argvs)) if i % 2 == 0 else reversed(range(len(argvs)))
        for k in order:
            ms, f, s = in_a_row(argvs[k])
            times[k].append(ms)
            faults[k] += f
            system[k] += s
        for k in range(1, len(argvs)):
            ratios[k].append(times[0][-1] / times[k][-1])
    ratio = median(ratios[1])
    status |= ratio > BOUND
    computed = (f"{median(times[2]):7.3f}{median(ratios[2]):7.2f}" if len(argvs) > 2
                else " " * 14)
    print(f"{name:<13}{median(times[0]):7.3f}{median(times[1]):7.3f}{ratio:7.2f}{computed}"
          f"{median(faults[0]):8.0f}{median(faults[1]):6.0f}"
          f"{statistics.mean(system[0]):8.3f}{statistics.mean(system[1]):7.3f}"
          f"  {'PASS' if ratio <= BOUND else 'FAIL'}")
print(f"\nbound {BOUND} (the ratio to the floor); load average at the end {load()}")
sys.exit(status)
PY
