#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The program on a screen too small for its dialogs, as the window manager
# sees it: 1280x1024 at QT_SCALE_FACTOR=2, where the loan input is wider than
# the screen. The loan input scrolls inside a frame as wide as the screen,
# whole on it; the qualifier and About, which fit, stand where the rule puts them. The
# keyboard: the qualifier opens in the income and Tab goes down its boxes;
# About closes with Enter.
set -u
program=$1
tag=small_screen
screen_size=1280x1024
. "$(dirname "$0")/../x11/session.sh"
start_x_session

extents() { xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,; }
framed() { [ -n "$(extents "$1")" ]; }
# The frame's rectangle "x y w h".
frame_rect() {
  local l r t b x y w h
  read -r l r t b <<<"$(extents "$1")"
  read -r x y <<<"$(inner_pos "$1")"
  read -r w h <<<"$(inner_size "$1")"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# Where the rule puts a frame of w h pixels, moved by dy dialog pixels (two
# screen pixels each): halves of the screen and of the window in its pixels.
rule_pos() { echo $((2 * (640 / 2 - $1 / 4))) $((2 * (512 / 2 - $2 / 4 + $3))); }
on_screen() { # window -> the whole frame inside 1280x1024
  local x y w h
  read -r x y w h <<<"$(frame_rect "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ]
}
# At the left edge, to one of the program's pixels (two of the screen's): a
# frame side of an odd width has no whole number of them.
at_left_edge() { local x; x=$(frame_rect "$1" | cut -d' ' -f1); [ "$x" -ge 0 ] && [ "$x" -le 1 ]; }
near_rule() { # window dy: within a pixel of the rule (halves of odd pixel sizes)
  local x y w h ex ey
  read -r x y w h <<<"$(frame_rect "$1")"
  read -r ex ey <<<"$(rule_pos "$w" "$h" "$2")"
  [ $((x - ex)) -ge -2 ] && [ $((x - ex)) -le 2 ] && [ $((y - ey)) -ge -2 ] && [ $((y - ey)) -le 2 ]
}
describe() { echo "frame $(frame_rect "$1" | tr ' ' ,)"; }

QT_SCALE_FACTOR=2 "$program" 2>"$work/program.log" &
app=$!
pids+=($app)

wait_window "Tallybrook 1.6"
launcher=$found
wait_for 5 framed "$launcher" || fail "the launcher has no frame"
read -r lw lh <<<"$(inner_size "$launcher")"
unit_x() { echo $(($1 * lw / 296)); }
unit_y() { echo $(($1 * lh / 211)); }

open_by_click "$launcher" "$(unit_x 63)" "$(unit_y 36)" "Data Input for Loan Amortization"
input=$found
wait_for 5 framed "$input" || fail "the loan input has no frame"
read -r _ _ iw _ <<<"$(frame_rect "$input")"
# 1,484 of the screen's pixels wide with its frame: it takes the screen's
# width, to one of the program's pixels, and scrolls the rest.
[ "$iw" -ge 1278 ] || fail "the loan input is narrower than the screen ($(describe "$input")): nothing to show"
wait_for 2 at_left_edge "$input" || fail "the loan input is not at the screen's left edge: $(describe "$input")"
# Once the frame is known it is fitted to the screen again, then placed.
wait_for 2 on_screen "$input" || fail "the loan input leaves the screen: $(describe "$input")"
keys_to "$input" Escape
wait_for 5 gone "$input" || fail "Escape did not close the loan input"

open_by_click "$launcher" "$(unit_x 148)" "$(unit_y 32)" "Home Loan Qualifier"
qualifier=$found
wait_for 5 framed "$qualifier" || fail "the qualifier has no frame"
wait_for 2 near_rule "$qualifier" 0 || fail "the qualifier is not placed by the rule: $(describe "$qualifier")"
keys_to "$qualifier" 6 0 0 0 0 Tab 3 0 0 Tab period 3 6 Tab 8 Tab 3 0 Return
wait_for 5 gone "$qualifier" || fail "Enter did not close the qualifier"
stored=$(tr '\n' ' ' <lonqual.dll)
[ "$stored" = "60000 300 .36 8 30 " ] || fail "typed with Tab between the figures, lonqual.dll holds: $stored"

open_by_click "$launcher" "$(unit_x 148)" "$(unit_y 113)" "About "
about=$found
wait_for 5 framed "$about" || fail "About has no frame"
wait_for 2 near_rule "$about" 0 || fail "About is not placed by the rule: $(describe "$about")"
keys_to "$about" Return
wait_for 5 gone "$about" || fail "Enter did not close About"

keys_to "$launcher" Escape
wait_for 5 eval '! kill -0 $app' || fail "the program did not end on Escape"
echo "small_screen: dialogs on a small screen and the keyboard in them"
