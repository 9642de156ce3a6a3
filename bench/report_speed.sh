#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Command-line benchmark: tallybrook-report against C programs that write the
# same bytes (bench/floor/), each pair run alternately in one run.
#   time      wall clock from spawn to exit of each run (output to
#             /dev/null), median of RUNS runs of each;
#   per row   instructions (callgrind, deterministic where the clock is not)
#             that a row adds: a 40-year savings save less a 1-year one, over
#             39 rows, for the program and for its floor.
# Before timing, each pair's output is compared byte for byte.
#
# Usage: bench/report_speed.sh BUILD_DIR [RUNS]   (RUNS defaults to 300)
#        bench/report_speed.sh BUILD_DIR check    (the byte comparison alone)
# Exit status 0 when every bound holds, 1 when one fails, 2 on an error.
set -u

fail() { echo "report_speed: $*" >&2; exit 2; }
[ $# -ge 1 ] || fail "usage: $0 BUILD_DIR [RUNS]"
build=$(cd "$1" 2>/dev/null && pwd) || fail "no build folder $1"
runs=${2:-300}
check_only=0
[ "$runs" = check ] && check_only=1 runs=1
[[ $runs =~ ^[1-9][0-9]*$ ]] || fail "RUNS must be a positive whole number"
report=$build/tallybrook-report
for p in "$report" "$build/bench/savings_save_floor" "$build/bench/amortization_print_floor" \
  "$build/bench/loan_screen_floor" "$build/bench/comparison_screen_floor" \
  "$build/bench/qualifier_screen_floor"; do
  [ -x "$p" ] || fail "$p is not built"
done

readonly time_bound=1.3
readonly row_bound=1.5

savings=(savings --balance 1000 --rate 5 --deposit 100 --tax 28 --years 40 --as save)
savings_floor=("$build/bench/savings_save_floor" 1000 5 100 28 40)
amortization=(amortization --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995
  --monthly 50 --monthly-month 1 --monthly-year 1996 --annual 1000 --annual-month 6
  --annual-year 1997 --one-time 5000 --one-time-month 3 --one-time-year 2000
  --payment 699.21 --as print)
amortization_floor=("$build/bench/amortization_print_floor" 699.21 100000 7.5 360 1 1995
  50 1 1996 1000 6 1997 5000 3 2000)
loan=(loan --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995)
loan_floor=("$build/bench/loan_screen_floor" 100000 7.5 360)
# Compared only; bench/cli_startup.sh times them.
comparison=(comparison --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995
  --monthly 50 --monthly-month 1 --monthly-year 1996 --annual 1000 --annual-month 6
  --annual-year 1997 --one-time 5000 --one-time-month 3 --one-time-year 2000)
comparison_floor=("$build/bench/comparison_screen_floor" 100000 7.5 360 1 1995
  50 1 1996 1000 6 1997 5000 3 2000)
qualifier=(qualifier --income 60000 --debt 300 --ratio .36 --rate 8 --term 30)
qualifier_floor=("$build/bench/qualifier_screen_floor" 60000 300 .36 8 30)

cmp -s <("$report" "${savings[@]}") <("${savings_floor[@]}") ||
  fail "savings: the floor's bytes differ from tallybrook-report's"
cmp -s <("$report" "${amortization[@]}") <("${amortization_floor[@]}") ||
  fail "amortization: the floor's bytes differ from tallybrook-report's"
cmp -s <("$report" "${loan[@]}") <("${loan_floor[@]}") ||
  fail "loan: the floor's bytes differ from tallybrook-report's"
cmp -s <("$report" "${comparison[@]}") <("${comparison_floor[@]}") ||
  fail "comparison: the floor's bytes differ from tallybrook-report's"
cmp -s <("$report" "${qualifier[@]}") <("${qualifier_floor[@]}") ||
  fail "qualifier: the floor's bytes differ from tallybrook-report's"
echo "each floor writes the same bytes as tallybrook-report"
((check_only)) && exit 0
command -v python3 >/dev/null || fail "python3 is not installed"
echo "$runs runs of each, alternately; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

# Spawns each command of a pair in turn, RUNS times, and prints the medians
# in milliseconds and their ratio. Python times the spawn and the wait only.
timed_pair() {
  python3 - "$runs" "$@" <<'PY'
import os, statistics, sys, time
runs = int(sys.argv[1])
name, split = sys.argv[2], sys.argv.index("--")
first, second = sys.argv[3:split], sys.argv[split + 1:]
null = os.open(os.devnull, os.O_WRONLY)
fa = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
def once(argv):
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=fa)
    os.waitpid(pid, 0)
    return (time.perf_counter_ns() - start) / 1e6
for argv in (first, second):  # into the page cache, not counted
    once(argv)
a, b = [], []
for i in range(runs):
    for which in ((first, a), (second, b)) if i % 2 == 0 else ((second, b), (first, a)):
        which[1].append(once(which[0]))
ma, mb = statistics.median(a), statistics.median(b)
print(f"{name} {ma:.3f} {mb:.3f} {ma / mb:.2f}")
PY
}

# Instructions of one run under callgrind, the dynamic loader included.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}

{
  timed_pair savings "$report" "${savings[@]}" -- "${savings_floor[@]}"
  timed_pair amortization "$report" "${amortization[@]}" -- "${amortization_floor[@]}"
  timed_pair loan "$report" "${loan[@]}" -- "${loan_floor[@]}"
} >"${TMPDIR:-/tmp}/report_speed.$$" || fail "timing failed"

printf '\n%-14s %12s %12s %7s %7s\n' case 'program ms' 'floor ms' ratio bound
status=0
while read -r name ours floor ratio; do
  verdict=PASS
  awk -v r="$ratio" -v b="$time_bound" 'BEGIN { exit !(r <= b) }' || verdict=FAIL status=1
  printf '%-14s %12s %12s %7s %7s %s\n' "$name" "$ours" "$floor" "$ratio" "$time_bound" "$verdict"
done <"${TMPDIR:-/tmp}/report_speed.$$"
rm -f "${TMPDIR:-/tmp}/report_speed.$$"

if command -v valgrind >/dev/null; then
  one=(savings --balance 1000 --rate 5 --deposit 100 --tax 28 --years 1 --as save)
  p40=$(instructions "$report" "${savings[@]}")
  p1=$(instructions "$report" "${one[@]}")
  f40=$(instructions "${savings_floor[@]}")
  f1=$(instructions "$build/bench/savings_save_floor" 1000 5 100 28 1)
  awk -v p40="$p40" -v p1="$p1" -v f40="$f40" -v f1="$f1" -v b="$row_bound" '
    BEGIN {
      p = (p40 - p1) / 39; f = (f40 - f1) / 39; r = p / f
      printf "%-14s %12.0f %12.0f %7.2f %7.1f %s   (instructions a row adds)\n",
             "per row", p, f, r, b, r <= b ? "PASS" : "FAIL"
      printf "%-14s %12d %12d %7.2f   (instructions of the 40-year save)\n",
             "whole call", p40, f40, p40 / f40
      exit r <= b ? 0 : 1
    }' || status=1
else
  echo "per row: valgrind is not installed, not measured"
fi
exit $status
