#!/usr/bin/env bash
# Start-up benchmark: how long Tallybrook takes from process start to its
# launcher window being shown, less the 1500 ms the splash stays up, and its
# peak memory, each set against a minimal Qt 6 Widgets program that shows one
# dialog (bench/minimal_qt_dialog). Both run on one Xvfb, alternately, in the
# same run, and are timed and measured the same way:
#   time   from just before the spawn until `xdotool search --onlyvisible`
#          first finds the window by its title (looked for again 5 ms after
#          each miss);
#   splash from the same start until `xdotool search --onlyvisible --pid`
#          first finds any window of the program (Tallybrook's splash, the
#          minimal program's dialog); the launcher's time less the splash's
#          is the time from the splash closed to the launcher shown;
#   memory VmHWM of /proc/PID/status once the window is shown and has had
#          a moment to settle, just before the program is ended.
# The bounds: Tallybrook's median time within 1.2 times the minimal program's,
# its median peak memory within 1.3 times.
#
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (RUNS defaults to 10)
# BUILD_DIR holds the built targets tallybrook and bench/minimal_qt_dialog.
# Exit status 0 when both bounds hold, 1 when one fails, 2 on an error.
# Both programs get the environment the script was started with (DISPLAY
# pointed at the script's own server) and no arguments. The medians move by
# a tenth of the ratio on a busy machine: use more runs where it is close.
set -u

fail() { echo "startup: $*" >&2; exit 2; }
[ $# -ge 1 ] || fail "usage: $0 BUILD_DIR [RUNS]"
build=$(cd "$1" 2>/dev/null && pwd) || fail "no build folder $1"
runs=${2:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || fail "RUNS must be a positive whole number"

tallybrook=$build/tallybrook
minimal=$build/bench/minimal_qt_dialog
[ -x "$tallybrook" ] || fail "$tallybrook is not built"
[ -x "$minimal" ] || fail "$minimal is not built (target minimal_qt_dialog)"
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
command -v xdotool >/dev/null || fail "xdotool is not installed"
[ -n "${EPOCHREALTIME:-}" ] || fail "needs bash 5 or later (EPOCHREALTIME)"

readonly splash_ms=1500
readonly time_bound=1.2
readonly memory_bound=1.3
readonly poll_s=0.005
readonly settle_s=0.3
readonly give_up_ms=20000
readonly tallybrook_title='^Tallybrook 1\.6$'
readonly minimal_title='^Minimal Qt dialog$'

work=$(mktemp -d)
app=
xvfb=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP
mkdir "$work/run"
cd "$work/run" || fail "no working folder"

# -noreset: without it the server starts afresh (GL included) each time its
# last client leaves, which happens after every poll and every program, and
# that would cost tens of milliseconds within the times measured.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Sets now to the clock in microseconds, without a subshell (a fork would add
# to the times).
now_us() {
  local t=${EPOCHREALTIME/[.,]/}
  now=$((10#$t))
}

# measure PROGRAM TITLE: one start; sets ms (to the window shown), first_ms
# (to the program's first window shown: Tallybrook's splash) and kb (peak).
measure() {
  local program=$1 title=$2 start found=0 elapsed_us hwm='' now first_us=''
  now_us
  start=$now
  "$program" </dev/null >/dev/null 2>>"$work/program.log" &
  app=$!
  while :; do
    if [ -z "$first_us" ] && xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1; then
      now_us
      first_us=$((now - start))
    fi
    if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
      found=1
      break
    fi
    kill -0 "$app" 2>/dev/null || break
    now_us
    ((now - start > give_up_ms * 1000)) && break
    sleep "$poll_s"
  done
  now_us
  elapsed_us=$((now - start))
  if ((found)); then
    sleep "$settle_s"
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app/status" 2>/dev/null)
  fi
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=
  ((found)) || fail "no window matching $title from $program (see its messages below)
$(tail -n 20 "$work/program.log")"
  [ -n "$hwm" ] || fail "no VmHWM for $program"
  ms=$(awk -v us="$elapsed_us" 'BEGIN { printf "%.1f", us / 1000 }')
  first_ms=$(awk -v us="${first_us:-$elapsed_us}" 'BEGIN { printf "%.1f", us / 1000 }')
  kb=$hwm
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of each first, not counted: it brings the libraries and fonts
# into the page cache for both alike.
measure "$minimal" "$minimal_title"
measure "$tallybrook" "$tallybrook_title"

echo "$runs runs of each, alternately; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-4s %14s %14s %16s %14s %14s\n' run 'minimal ms' 'minimal KiB' 'tallybrook ms*' 'tallybrook KiB' \
  'splash ms'
: >"$work/results"
for ((i = 1; i <= runs; ++i)); do
  # Alternate which program goes first so neither always follows the other.
  order="minimal tallybrook"
  ((i % 2)) || order="tallybrook minimal"
  for program in $order; do
    if [ "$program" = minimal ]; then
      measure "$minimal" "$minimal_title"
      m_ms=$ms m_kb=$kb
    else
      measure "$tallybrook" "$tallybrook_title"
      t_ms=$ms t_kb=$kb t_first=$first_ms
    fi
  done
  t_ms=$(awk -v t="$t_ms" -v s="$splash_ms" 'BEGIN { printf "%.1f", t - s }')
  printf '%-4d %14s %14s %16s %14s %14s\n' "$i" "$m_ms" "$m_kb" "$t_ms" "$t_kb" "$t_first"
  echo "$m_ms $m_kb $t_ms $t_kb $t_first" >>"$work/results"
done
echo "* less the ${splash_ms} ms of the splash"

m_ms=$(awk '{ print $1 }' "$work/results" | median)
m_kb=$(awk '{ print $2 }' "$work/results" | median)
t_ms=$(awk '{ print $3 }' "$work/results" | median)
t_kb=$(awk '{ print $4 }' "$work/results" | median)
t_first=$(awk '{ print $5 }' "$work/results" | median)
after=$(awk '{ print $3 - $5 }' "$work/results" | median)

awk -v mt="$m_ms" -v mm="$m_kb" -v tt="$t_ms" -v tm="$t_kb" \
  -v bt="$time_bound" -v bm="$memory_bound" -v n="$runs" -v tf="$t_first" -v af="$after" '
  BEGIN {
    rt = tt / mt; rm = tm / mm
    printf "\nmedians of %d runs\n", n
    printf "  start-up: tallybrook %.1f ms, minimal %.1f ms, ratio %.2f (bound %.1f): %s\n",
           tt, mt, rt, bt, rt <= bt ? "PASS" : "FAIL"
    printf "  start to the splash shown: tallybrook %.1f ms, ratio %.2f to the minimal program\n", tf, tf / mt
    printf "  splash closed to the launcher shown: about %.1f ms\n", af
    printf "  peak memory: tallybrook %d KiB, minimal %d KiB, ratio %.2f (bound %.1f): %s\n",
           tm, mm, rm, bm, rm <= bm ? "PASS" : "FAIL"
    exit (rt <= bt && rm <= bm) ? 0 : 1
  }'
