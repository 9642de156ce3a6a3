#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Start-up benchmark: how long Tallybrook takes from process start to its
# splash being shown, and from the splash gone to its launcher shown, and its
# peak memory, each set against a minimal Qt 6 Widgets program that shows one
# dialog (bench/minimal_qt_dialog). Both run on one Xvfb, alternately, in the
# same run, and are timed and measured the same way, by bench/map_watch:
#   first  from just before the start until the X server maps the program's
#          first top-level window (Tallybrook's splash, the minimal dialog);
#   shown  until it maps the window titled as the launcher (the minimal
#          program: its dialog); for Tallybrook less the 1500 ms the splash
#          stays up, and less the moment the splash was unmapped for the
#          time from the splash closed to the launcher shown;
#   memory VmHWM of /proc/PID/status once the window is shown and has had
#          a moment to settle, just before the program is ended.
# The bounds: Tallybrook's median time to its first window within 1.05 times
# the minimal program's, the splash closed to the launcher shown within 5 ms,
# its median peak memory within 1.1 times.
#
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (RUNS defaults to 10)
# BUILD_DIR holds the built targets tallybrook, bench/minimal_qt_dialog and
# bench/map_watch. Exit status 0 when the bounds hold, 1 when one fails, 2 on
# an error. Both programs get the environment the script was started with
# (DISPLAY pointed at the script's own server) and no arguments. The medians
# move by a few hundredths of the ratio on a busy machine: use more runs
# where it is close.
set -u

fail() { echo "startup: $*" >&2; exit 2; }
[ $# -ge 1 ] || fail "usage: $0 BUILD_DIR [RUNS]"
build=$(cd "$1" 2>/dev/null && pwd) || fail "no build folder $1"
runs=${2:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || fail "RUNS must be a positive whole number"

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
readonly memory_bound=1.1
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

# measure PROGRAM TITLE: one start; sets first, shown, gone (ms) and kb.
measure() {
  local line
  line=$("$watch" "$2" "$settle_ms" "$1" </dev/null 2>>"$work/program.log") ||
    fail "no window titled $2 from $1 (see its messages below)
$(tail -n 20 "$work/program.log")"
  read -r first shown gone kb <<<"$(awk '{ printf "%.1f %.1f %.1f %d", $1 / 1000, $2 / 1000, $3 / 1000, $4 }' <<<"$line")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of each first, not counted: it brings the libraries and fonts
# into the page cache for both alike.
measure "$minimal" "$minimal_title"
measure "$tallybrook" "$tallybrook_title"

echo "$runs runs of each, alternately; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-4s %11s %12s %13s %13s %12s %15s\n' run 'minimal ms' 'minimal KiB' 'splash ms' \
  'launcher ms*' 'after ms**' 'tallybrook KiB'
: >"$work/results"
for ((i = 1; i <= runs; ++i)); do
  # Alternate which program goes first so neither always follows the other.
  order="minimal tallybrook"
  ((i % 2)) || order="tallybrook minimal"
  for program in $order; do
    if [ "$program" = minimal ]; then
      measure "$minimal" "$minimal_title"
      m_ms=$first m_kb=$kb
    else
      measure "$tallybrook" "$tallybrook_title"
      t_first=$first t_kb=$kb
      t_ms=$(awk -v t="$shown" -v s="$splash_ms" 'BEGIN { printf "%.1f", t - s }')
      t_after=$(awk -v t="$shown" -v g="$gone" 'BEGIN { printf "%.1f", t - g }')
    fi
  done
  printf '%-4d %11s %12s %13s %13s %12s %15s\n' "$i" "$m_ms" "$m_kb" "$t_first" "$t_ms" "$t_after" "$t_kb"
  echo "$m_ms $m_kb $t_first $t_ms $t_after $t_kb" >>"$work/results"
done
echo "* less the ${splash_ms} ms of the splash   ** from the splash unmapped to the launcher mapped"

col() { awk -v c="$1" '{ print $c }' "$work/results" | median; }
awk -v mt="$(col 1)" -v mm="$(col 2)" -v tf="$(col 3)" -v tl="$(col 4)" -v ta="$(col 5)" \
  -v tm="$(col 6)" -v bf="$first_bound" -v ba="$after_bound" -v bm="$memory_bound" -v n="$runs" '
  BEGIN {
    rf = tf / mt; rm = tm / mm
    printf "\nmedians of %d runs\n", n
    printf "  start to the first window: tallybrook %.1f ms, minimal %.1f ms, ratio %.3f (bound %.2f): %s\n",
           tf, mt, rf, bf, rf <= bf ? "PASS" : "FAIL"
    printf "  start to the launcher, less the splash: tallybrook %.1f ms, ratio %.2f\n", tl, tl / mt
    printf "  splash closed to the launcher shown: %.1f ms (bound %d ms): %s\n",
           ta, ba, ta <= ba ? "PASS" : "FAIL"
    printf "  peak memory: tallybrook %d KiB, minimal %d KiB, ratio %.3f (bound %.2f): %s\n",
           tm, mm, rm, bm, rm <= bm ? "PASS" : "FAIL"
    exit (rf <= bf && ta <= ba && rm <= bm) ? 0 : 1
  }'
