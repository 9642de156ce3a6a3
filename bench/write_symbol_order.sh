#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Writes the order in which the link lays out the functions that a call of
# tallybrook-report runs (cmake/report_symbol_order.txt), so that a call's
# code lies on a few pages side by side instead of across the whole program.
# Each call below runs under callgrind; every function any of them runs is
# listed, those that more calls run first (the start's, then the reports'
# and the usages'), each group in the order of the program as it is linked
# now. The C library picks its string functions by processor at start, and
# valgrind's processor is not the machine's, so each family of them comes
# whole (every variant beside the one that ran), and so does every resolver
# that picks one: the start runs them all. Then the data the calls read or
# write (valgrind's lackey), those of more calls first.
#
# A stale list costs only speed: the link skips a name it does not find.
# Write it anew when the start or a report's path changes much
# (bench/cli_startup.sh shows the faults of a call).
#
# With --gui, the desktop program's list instead (cmake/gui_symbol_order.txt):
# the functions of its own that its start runs up to the launcher shown, on
# a private Xvfb (the order of its code only; its data is the libraries').
#
# Usage: bench/write_symbol_order.sh [--gui] BUILD_DIR [OUTPUT]
set -euo pipefail
gui=
if [ "${1:-}" = --gui ]; then gui=1; shift; fi
[ $# -ge 1 ] || { echo "usage: $0 [--gui] BUILD_DIR [OUTPUT]" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$gui" ]; then
  output=${2:-$top/cmake/gui_symbol_order.txt}
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb and xdotool are needed" >&2
    exit 2
  fi
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  mkdir "$work/folder"
  (cd "$work/folder" && exec valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$work/gui.out" "$build/tallybrook" >/dev/null 2>&1) &
  started=$!
  # The launcher is the window with the program's name; a moment later
  # it has drawn itself and the start is over.
  for _ in $(seq 600); do
    xdotool search --name '^Tallybrook [0-9.]+$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 3
  kill -TERM "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  nm --defined-only "$build/tallybrook" | awk 'NF == 3 && $2 ~ /^[tTW]$/ {print $3}' \
    >"$work/own"
  {
    printf '# SPDX-License-Identifier: GPL-3.0-or-later\n'
    printf '# Copyright The Tallybrook developers\n#\n'
    printf "# The desktop program's functions that its start runs, in the order the\n"
    printf '# link lays them out; written by bench/write_symbol_order.sh --gui.\n'
    cat "$work"/gui.out* | sed -nE 's/^c?fn=\([0-9]+\) ([^0].*)$/\1/p' | sort -u |
      grep -Fxf "$work/own"
  } >"$output"
  echo "$(grep -vc '^#' "$output") functions written to $output"
  exit 0
fi

program=$build/tallybrook-report
output=${2:-$top/cmake/report_symbol_order.txt}

calls=(
  "--version"
  "--help"
  "savings --help"
  "savings --balance 1000 --rate 5 --deposit 100 --tax 28 --years 40 --as save"
  "savings --balance 1000 --rate 5 --deposit 100 --tax 28 --years 40"
  "cd --rate 5 --months 24 --balance 10000"
  "cd --rate 5 --months 24 --balance 10000 --as csv"
  "fund --deposit 200 --balance 5000 --rate 7 --tax 15 --years 30"
  "ira --contribution 2000 --balance 1000 --rate 8 --years 30"
  "401k --contribution 100 --rate 8 --limit 150 --periods 26 --match 50 --years 30 --balance 1000"
  "defcomp --balance 1000 --deferral 200 --periods 26 --rate 10 --years 20"
  "payout --balance 500000 --payout 30000 --rate 6 --inflation 3"
  "allocation --rate1 8 --share1 30 --rate2 10 --share2 20 --rate3 4 --share3 20 --rate4 5 --share4 20 --rate5 3 --share5 10"
  "loan --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995"
  "amortization --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995 --as print"
  "comparison --amount 100000 --rate 7.5 --term 360 --month 1 --year 1995 --monthly 50 --monthly-month 1 --monthly-year 1996"
  "qualifier --income 60000 --debt 300 --ratio .36 --rate 8 --term 30"
  "savings --rate 200"
)
nm -S "$program" >"$work/symbols"
i=0
for call in "${calls[@]}"; do
  # shellcheck disable=SC2086 # each call is its words
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$i.out" \
    "$program" $call >/dev/null 2>&1 || true
  # shellcheck disable=SC2086
  valgrind --tool=lackey --trace-mem=yes --log-file="$work/$i.mem" \
    "$program" $call >/dev/null 2>&1 || true
  python3 - "$work/symbols" "$work/$i.mem" >"$work/$i.data" <<'PY'
import bisect, sys
objects = []
with open(sys.argv[1]) as f:
    for line in f:
        parts = line.split()
        if len(parts) == 4 and parts[2] in "bBdDuV":
            objects.append((int(parts[0], 16), max(int(parts[1], 16), 1), parts[3]))
objects.sort()
starts = [o[0] for o in objects]
touched = set()
with open(sys.argv[2]) as f:
    for line in f:
        parts = line.split()
        if len(parts) == 2 and parts[0] in ("S", "M", "L"):
            address = int(parts[1].split(",")[0], 16)
            k = bisect.bisect_right(starts, address) - 1
            if k >= 0 and address < objects[k][0] + objects[k][1]:
                touched.add(objects[k][2])
print("\n".join(sorted(touched)))
PY
  rm "$work/$i.mem"
  i=$((i + 1))
done

python3 - "$work" "$output" <<'PY'
import collections, glob, re, sys

work, output = sys.argv[1:3]
runs = collections.Counter()
for name in glob.glob(f"{work}/*.out"):
    ran = set()
    with open(name) as f:
        for line in f:
            found = re.match(r"c?fn=\(\d+\) (\S+)", line)
            if found and not found.group(1).startswith("0x"):
                ran.add(found.group(1))
    runs.update(ran)

address, kind = {}, {}
with open(f"{work}/symbols") as f:
    for line in f:
        parts = line.split()
        if len(parts) >= 3:
            address.setdefault(parts[-1], int(parts[0], 16))
            kind.setdefault(parts[-1], parts[-2])
variant = re.compile(r"^(__\w+?)_(sse2|ssse3|sse4|avx|avx2|evex|avx512|erms|unaligned|x86_64|fma)")
families = {m.group(1) + "_" for m in map(variant.match, runs) if m}
calls = max(runs.values())
for name, k in kind.items():
    if k in "tT" and any(name.startswith(f) for f in families):
        runs.setdefault(name, runs.get(name, 0) or calls)
    if k == "i" or name.endswith("_ifunc"):
        runs[name] = calls
order = sorted((name for name in runs if name in address),
               key=lambda name: (-runs[name], address[name]))
# The data that the calls read and write, so that the pages they write
# are few: each written page of the data is a fault of its own.
touches = collections.Counter()
for name in glob.glob(f"{work}/*.data"):
    with open(name) as f:
        touches.update(set(f.read().split()))
order += sorted(touches, key=lambda name: (-touches[name], address[name]))
with open(output, "w") as f:
    f.write("# SPDX-License-Identifier: GPL-3.0-or-later\n"
            "# Copyright The Tallybrook developers\n"
            "#\n"
            "# The functions that calls of tallybrook-report run, in the order the link\n"
            "# lays them out; written by bench/write_symbol_order.sh.\n")
    for name in order:
        f.write(name + "\n")
print(f"{len(order)} functions and data written to {output}")
PY
