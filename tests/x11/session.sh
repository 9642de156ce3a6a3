# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The real program on a virtual X server with openbox: what the window
# manager test and the whole-program test share. Sourced; the sourcing script
# sets `tag` (the prefix of its messages) and then calls start_x_session.
#
# start_x_session makes a working folder $work (the current folder from then
# on) with a home of its own beside it, starts Xvfb (a screen of
# $screen_size, 1024x768 unless the script says otherwise) on a display of its own
# and openbox on it, and removes everything again on exit. Functions in
# `cleanup` run first on exit, processes in `pids` are ended.

skip() { echo "$tag: skipped: $*"; exit 77; }
fail() {
  echo "$tag: $*" >&2
  [ -s "$work/program.log" ] && sed "s/^/$tag: program: /" "$work/program.log" >&2
  exit 1
}
require_tools() { local tool; for tool in "$@"; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done; }

# Polls `condition` every 50 ms for up to `seconds`.
wait_for() {
  local seconds=$1
  shift
  local i
  for ((i = 0; i < seconds * 20; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

work=""
pids=()
cleanup=()
end_session() {
  local c p
  for c in "${cleanup[@]}"; do "$c"; done
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$work" ] && rm -rf "$work"
}
start_x_session() {
  local tool
  for tool in Xvfb openbox; do command -v $tool >/dev/null || skip "$tool is not installed"; done
  require_tools xdotool xprop xwininfo
  work=$(mktemp -d)
  trap end_session EXIT
  cd "$work" || fail "no working folder"
  # openbox reads its defaults, not a user's configuration; a home of its own
  # beside the working folder, so that the program works where it is started
  # (started in its home it would move to its per-user folder).
  export HOME=$work/home
  mkdir -p "$HOME"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for 5 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 5 wm_running || fail "openbox did not start"
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# --- what the window manager knows of a window -------------------------------
# The one visible window titled exactly $1 (its id in decimal).
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
found=""
find_window() { found=$(window_named "$1"); [ -n "$found" ]; }
wait_window() { # name -> sets $found
  wait_for 10 find_window "$1" || fail "no window \"$1\" appeared"
}
# "w h" of the window itself, "x y" of its top-left corner on the screen.
inner_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
inner_pos() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
gone() { ! viewable "$1"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Keys from the keyboard, to the window that has the focus once it is $1's.
keys_to() { # window keys...
  local w=$1
  shift
  wait_for 5 active_is "$w" || fail "window $w did not get the focus"
  xdotool key --clearmodifiers "$@"
}
# A click at (x, y) inside the window.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Clicks a button at (x, y) of a window until the window named $4 appears
# (a window just unblocked by a closed dialog may miss the first click).
open_by_click() { # window x y name -> sets $found
  local try
  for try in 1 2 3 4 5; do
    click_in "$1" "$2" "$3"
    wait_for 2 find_window "$4" && return 0
  done
  fail "no window \"$4\" appeared"
}
