#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Starts the real program on a virtual X server, as a user would: the splash
# shows first, then the launcher window titled "Tallybrook 1.6"; Escape ends
# the program with exit status 0.
set -u
program=$1
fail() { echo "smoke: $*" >&2; exit 1; }
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
command -v xdotool >/dev/null || fail "xdotool is not installed"

work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" 2>"$work/program.log" &
app=$!

timeout 5 xdotool search --sync --onlyvisible --name '^Tallybrook version 1\.6$' >/dev/null ||
  fail "no splash window appeared"
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tallybrook 1\.6$' | head -n 1)
[ -n "$win" ] || fail "no launcher window titled \"Tallybrook 1.6\" appeared"
if xdotool search --onlyvisible --name '^Tallybrook version 1\.6$' >/dev/null 2>&1; then
  fail "the splash is still shown beside the launcher"
fi
# Charts are loaded when one is first opened, never at start-up.
grep -qE 'Qt6Charts|tallybrook_charts' "/proc/$app/maps" &&
  fail "the launcher has loaded a charting library at start-up"

xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
sleep 0.2
xdotool key --clearmodifiers Escape

for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.05; done
kill -0 $app 2>/dev/null && fail "the program did not end on Escape"
wait $app
status=$?
[ $status -eq 0 ] || { cat "$work/program.log" >&2; fail "exit status $status, expected 0"; }
echo "smoke: splash, launcher, Escape, exit status 0"
