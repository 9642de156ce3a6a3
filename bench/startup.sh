#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Start-up benchmark: how long Tallybrook takes from process start to its
# splash being shown, and from the splash gone to its launcher shown, and its
# peak memory, each set against a minimal Qt 6 Widgets program that shows one
# dialog (bench/minimal_qt_dialog). Both run on one Xvfb, in turns, in the
# same run, and are timed and measured the same way, by bench/map_watch:
#   first  from just before the start until the X server maps the program's
#          first top-level window (Tallybrook's splash, the minimal dialog);
#   shown  until it maps the window titled as the launcher (the minimal
#          program: its dialog); for Tallybrook less the 1500 ms the splash
#          stays up, and less the moment the splash was unmapped for the
#          time from the splash closed to the launcher shown;
#   memory VmHWM of /proc/PID/status as the first window is mapped, and
#          once the window titled as the launcher is shown and has had a
#          moment to settle, just before the program is ended (the peak).
# Each round starts every program once, in an order that turns from round to
# round through every order; the ratios are the medians of each round's ratio to the minimal
# program in that round, so that the machine's load falls on both alike.
# The bounds: Tallybrook's median ratios of the time and of the memory to its
# first window each within 1.05, the splash closed to the launcher shown
# within 5 ms, its median ratio of peak memory within 1.08 (the launcher is a
# larger window than the minimal dialog, with pictures and three faces).
#
# Usage: bench/startup.sh BUILD_DIR [RUNS] [BEFORE_DIR]   (RUNS defaults to 10)
# BUILD_DIR holds the built targets tallybrook, bench/minimal_qt_dialog and
# bench/map_watch. BEFORE_DIR, another build (its tallybrook is enough), is
# started in the same rounds as a third program, for the figures before and
# after a change; the bounds are Tallybrook's of BUILD_DIR. Exit status 0 when
# the bounds hold, 1 when one fails, 2 on an error. The programs get the
# environment the script was started with (DISPLAY pointed at the script's own
# server) and no arguments. The medians move by a hundredth or two of the
# ratio on a busy machine: use more runs where it is close.
set -u

fail() { echo "startup: $*" >&2; exit 2; }
[ $# -ge 1 ] || fail "usage: $0 BUILD_DIR [RUNS]"
build=$(cd "$1" 2>/dev/null && pwd) || fail "no build folder $1"
runs=${2:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || fail "RUNS must be a positive whole number"
before=
if [ $# -ge 3 ]; then
  before=$(cd "$3" 2>/dev/null && pwd)/tallybrook || fail "no build folder $3"
  [ -x "$before" ] || fail "$before is not built"
fi

tallybrook=$build/tallybrook
minimal=$build/bench/minimal_qt_dialog
watch=$build/bench/map_watch
[ -x "$tallybrook" ] || fail "$tallybrook is not built"
[ -x "$minimal" ] || fail "$minimal is not built (target minimal_qt_dialog)"
[ -x "$watch" ] || fail "$watch is not built (target map_watch, needs libx11-dev)"
command -v Xvfb >/dev/null || fail "Xvfb is not installed"

readonly splash_ms=1500
readonly first_bound=1.05
readonly after_bound=5
readonly first_memory_bound=1.05
readonly memory_bound=1.08
readonly settle_ms=300
readonly tallybrook_title='Tallybrook 1.6'
readonly minimal_title='Minimal Qt dialog'

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP
mkdir "$work/run"
cd "$work/run" || fail "no working folder"

# -noreset: without it the server starts afresh (GL included) each time its
# last client leaves, which happens after every program, and that would cost
# tens of milliseconds within the times measured.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# measure PROGRAM TITLE: one start; sets first, shown, gone (ms), kb and
# first_kb.
measure() {
  local line
  line=$("$watch" "$2" "$settle_ms" "$1" </dev/null 2>>"$work/program.log") ||
    fail "no window titled $2 from $1 (see its messages below)
$(tail -n 20 "$work/program.log")"
  read -r first shown gone kb first_kb <<<"$(awk '{ printf "%.1f %.1f %.1f %d %d", $1 / 1000, $2 / 1000, $3 / 1000, $4, $5 }' <<<"$line")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure_tallybrook PROGRAM: one start of a Tallybrook; sets t_first,
# t_shown (less the splash), t_after, t_kb and t_fkb.
measure_tallybrook() {
  measure "$1" "$tallybrook_title"
  t_first=$first t_kb=$kb t_fkb=$first_kb
  t_shown=$(awk -v t="$shown" -v s="$splash_ms" 'BEGIN { printf "%.1f", t - s }')
  t_after=$(awk -v t="$shown" -v g="$gone" 'BEGIN { printf "%.1f", t - g }')
}

# The programs' own files are dropped from the page cache and read back by
# the warm-up: a file the linker has just written lies in the cache in other
# pieces than one read from the disk, and a start maps its pages piece by
# piece, so that a fresh build would measure otherwise than an installed one.
for program in "$minimal" "$tallybrook" ${before:+"$before"}; do
  dd if="$program" iflag=nocache count=0 status=none 2>/dev/null
done
# One start of each first, not counted: it brings the libraries and fonts
# into the page cache for all alike.
measure "$minimal" "$minimal_title"
measure "$tallybrook" "$tallybrook_title"
[ -n "$before" ] && measure "$before" "$tallybrook_title"

programs=(minimal tallybrook)
[ -n "$before" ] && programs+=(before)
echo "$runs rounds of each, in turns; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
[ -n "$before" ] && echo "before: $before"
header=$(printf '%-4s %10s %9s %9s %9s %9s %8s %10s %10s' run 'minimal' 'KiB' '' \
  'splash' 'launcher*' 'after**' 'tallybrook' '')
[ -n "$before" ] && header+=$(printf ' %9s %10s %10s' 'before' '' '')
echo "$header"
header=$(printf '%-4s %10s %9s %9s %9s %9s %8s %10s %10s' '' 'ms' 'first' 'peak' 'ms' 'ms' 'ms' \
  'KiB first' 'peak')
[ -n "$before" ] && header+=$(printf ' %9s %10s %10s' 'ms' 'KiB first' 'peak')
echo "$header"
: >"$work/results"
# The orders of the rounds, in turn: every order of the programs, so that each
# program follows each other one as often.
if [ ${#programs[@]} -eq 2 ]; then
  orders=("0 1" "1 0")
else
  orders=("0 1 2" "1 2 0" "2 0 1" "0 2 1" "2 1 0" "1 0 2")
fi
for ((i = 1; i <= runs; ++i)); do
  for k in ${orders[(i - 1) % ${#orders[@]}]}; do
    case ${programs[k]} in
      minimal)
        measure "$minimal" "$minimal_title"
        m_ms=$first m_kb=$kb m_fkb=$first_kb
        ;;
      tallybrook)
        measure_tallybrook "$tallybrook"
        a_first=$t_first a_shown=$t_shown a_after=$t_after a_kb=$t_kb a_fkb=$t_fkb
        ;;
      before)
        measure_tallybrook "$before"
        b_first=$t_first b_kb=$t_kb b_fkb=$t_fkb
        ;;
    esac
  done
  line=$(printf '%-4d %10s %9s %9s %9s %9s %8s %10s %10s' "$i" "$m_ms" "$m_fkb" "$m_kb" "$a_first" \
    "$a_shown" "$a_after" "$a_fkb" "$a_kb")
  [ -n "$before" ] && line+=$(printf ' %9s %10s %10s' "$b_first" "$b_fkb" "$b_kb")
  echo "$line"
  row="$m_ms $m_kb $m_fkb $a_first $a_shown $a_after $a_kb $a_fkb"
  [ -n "$before" ] && row+=" $b_first $b_kb $b_fkb"
  echo "$row" >>"$work/results"
done
echo "* less the ${splash_ms} ms of the splash   ** ms from the splash unmapped to the launcher mapped"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

# col EXPRESSION: the median over the rounds of an awk expression of the
# columns: 1 minimal ms, 2 its peak KiB, 3 its KiB at the first window,
# 4 splash ms, 5 launcher ms, 6 after ms, 7 peak KiB, 8 KiB at the first
# window, and for BEFORE_DIR 9 splash ms, 10 peak KiB, 11 KiB at the first window.
col() { awk "{ print $1 }" "$work/results" | median; }
# shellcheck disable=SC2016  # the $N are awk's columns
awk -v mt="$(col '$1')" -v mm="$(col '$2')" -v mf="$(col '$3')" -v tf="$(col '$4')" \
  -v tl="$(col '$5')" -v ta="$(col '$6')" -v tm="$(col '$7')" -v tk="$(col '$8')" \
  -v rf="$(col '$4 / $1')" -v rl="$(col '$5 / $1')" -v rm="$(col '$7 / $2')" \
  -v rk="$(col '$8 / $3')" -v bf="$first_bound" -v ba="$after_bound" -v bk="$first_memory_bound" \
  -v bm="$memory_bound" -v n="$runs" '
  BEGIN {
    printf "\nmedians of %d rounds (each ratio: the median of its ratio in each round)\n", n
    printf "  start to the first window: tallybrook %.1f ms, minimal %.1f ms, ratio %.3f (bound %.2f): %s\n",
           tf, mt, rf, bf, rf <= bf ? "PASS" : "FAIL"
    printf "  memory at the first window: tallybrook %d KiB, minimal %d KiB, ratio %.3f (bound %.2f): %s\n",
           tk, mf, rk, bk, rk <= bk ? "PASS" : "FAIL"
    printf "  start to the launcher, less the splash: tallybrook %.1f ms, ratio %.3f\n", tl, rl
    printf "  splash closed to the launcher shown: %.1f ms (bound %d ms): %s\n",
           ta, ba, ta <= ba ? "PASS" : "FAIL"
    printf "  peak memory: tallybrook %d KiB, minimal %d KiB, ratio %.3f (bound %.2f): %s\n",
           tm, mm, rm, bm, rm <= bm ? "PASS" : "FAIL"
    exit (rf <= bf && rk <= bk && ta <= ba && rm <= bm) ? 0 : 1
  }'
status=$?
if [ -n "$before" ]; then
  # shellcheck disable=SC2016
  awk -v f="$(col '$9')" -v m="$(col '$10')" -v k="$(col '$11')" -v rf="$(col '$9 / $1')" \
    -v rm="$(col '$10 / $2')" -v rk="$(col '$11 / $3')" -v af="$(col '$4 / $9')" \
    -v am="$(col '$7 / $10')" -v ak="$(col '$8 / $11')" 'BEGIN {
    printf "  before: first window %.1f ms, ratio %.3f; memory there %d KiB, ratio %.3f; peak %d KiB, ratio %.3f\n",
           f, rf, k, rk, m, rm
    printf "  tallybrook against before, round by round: first window %.3f, memory there %.3f, peak %.3f\n",
           af, ak, am
  }'
fi
exit $status
