#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The program's windows as a window manager sees them: the real program on a
# virtual X server with openbox running. Captions exactly as the templates
# give them; dialogs with a fixed size and no maximise (openbox offers every
# dialog a minimise whatever its hints: a minimised dialog comes back at
# once, the launcher with it); each above the window it was opened from (a
# failed save's message too, and a message shown before its dialog is on the
# screen); placement by the rule (centre of the window with its frame, the
# frame 15 pixels up), kept when the user moves, minimises and restores the
# launcher.
set -u
program=$1
tag=wm
. "$(dirname "$0")/../x11/session.sh"
start_x_session

# --- what the window manager knows of a window -------------------------------
net_name() { xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
wm_name() { xprop -id "$1" -notype WM_NAME | sed -n 's/^WM_NAME = "\(.*\)"$/\1/p'; }
allowed() { xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS; }
transient_for() { printf '%d' "$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"; }
# Window ids bottom to top, in decimal.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do printf '%d ' "$id"; done
}
# left right top bottom
extents() { xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,; }
# The frame's rectangle "x y w h".
frame_rect() {
  local l r t b x y w h
  read -r l r t b <<<"$(extents "$1")"
  read -r x y <<<"$(inner_pos "$1")"
  read -r w h <<<"$(inner_size "$1")"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# Where the rule puts a window with frame size w h, moved by dx dy:
# halves that truncate, as 16-bit integer divisions do for positive sizes.
rule_pos() { echo $((1024 / 2 - $1 / 2 + $3)) $((768 / 2 - $2 / 2 + $4)); }
framed() { [ -n "$(extents "$1")" ]; }

check_caption() { # window caption
  local net wm
  net=$(net_name "$1")
  wm=$(wm_name "$1")
  [ "$net" = "$2" ] || fail "_NET_WM_NAME is \"$net\", expected \"$2\""
  [ "$wm" = "$2" ] || fail "WM_NAME is \"$wm\", expected \"$2\""
}
# A dialog: caption and close box; no maximise and no resizing, its size fixed.
check_dialog() { # window caption
  local hints w h actions
  check_caption "$1" "$2"
  read -r w h <<<"$(inner_size "$1")"
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  grep -q "minimum size: $w by $h" <<<"$hints" || fail "\"$2\": no minimum size $w by $h: $hints"
  grep -q "maximum size: $w by $h" <<<"$hints" || fail "\"$2\": no maximum size $w by $h: $hints"
  actions=$(allowed "$1")
  for a in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    grep -q "$a" <<<"$actions" && fail "\"$2\" allows $a: $actions"
  done
  grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "\"$2\" has no close box: $actions"
}
# `above` stands higher than `below` in the window manager's stacking order.
check_above() { # above below what
  local order i pa=-1 pb=-1
  read -r -a order <<<"$(stacking)"
  for i in "${!order[@]}"; do
    [ "${order[$i]}" = "$1" ] && pa=$i
    [ "${order[$i]}" = "$2" ] && pb=$i
  done
  [ $pa -ge 0 ] && [ $pb -ge 0 ] && [ $pa -gt $pb ] || fail "$3 (stacking ${order[*]}, $1 over $2?)"
}
placed_by_rule() { # window dx dy
  local x y w h ex ey
  read -r x y w h <<<"$(frame_rect "$1")"
  read -r ex ey <<<"$(rule_pos "$w" "$h" "$2" "$3")"
  [ "$x $y" = "$ex $ey" ]
}
# The program places a window again once its frame is known: allow it a moment.
check_placed() { # window dx dy what
  local x y w h ex ey
  wait_for 5 framed "$1" || fail "$4: the window manager gave no frame"
  wait_for 2 placed_by_rule "$1" "$2" "$3" && return 0
  read -r x y w h <<<"$(frame_rect "$1")"
  read -r ex ey <<<"$(rule_pos "$w" "$h" "$2" "$3")"
  fail "$4: frame at $x,$y, the rule gives $ex,$ey (frame ${w}x$h)"
}

# --- the run -------------------------------------------------------------------
mkdir x  # a report named "x" cannot be saved: a folder has that name
# Savings that pass the balance limit: the schedule's set-up shows a message.
printf '10000000.00\n40.00\n0.00\n0.00\n20\n' >savedat.dll

"$program" 2>"$work/program.log" &
app=$!
pids+=($app)

# The splash: no caption bar, its template's caption as its name, centred.
wait_window "Tallybrook version 1.6"
splash=$found
check_caption "$splash" "Tallybrook version 1.6"
check_placed "$splash" 0 0 "the splash"
[ "$(extents "$splash")" = "0 0 0 0" ] || fail "the splash has a frame: $(extents "$splash")"

wait_window "Tallybrook 1.6"
launcher=$found
check_caption "$launcher" "Tallybrook 1.6"
check_placed "$launcher" 0 -15 "the launcher"

# The launcher's buttons, in pixels of its "Times New Roman" 10 dialog units.
read -r lw lh <<<"$(inner_size "$launcher")"
unit_x() { echo $(($1 * lw / 296)); }
unit_y() { echo $(($1 * lh / 211)); }

# The loan input: a dialog, above the launcher, placed 15 up, and a
# minimise by the window manager is undone, the launcher shown with it.
open_by_click "$launcher" "$(unit_x 63)" "$(unit_y 36)" "Data Input for Loan Amortization"
input=$found
check_dialog "$input" "Data Input for Loan Amortization"
[ "$(transient_for "$input")" = "$launcher" ] || fail "the loan input is not transient for the launcher"
check_above "$input" "$launcher" "the loan input stands above the launcher"
check_placed "$input" 0 -15 "the loan input"
xdotool windowminimize "$input"
wait_for 5 viewable "$input" || fail "the minimised loan input stayed hidden"
wait_for 5 viewable "$launcher" || fail "the launcher stayed hidden with the minimised loan input"
keys_to "$input" Escape
wait_for 5 gone "$input" || fail "Escape did not close the loan input"

# The schedule, its file name dialog and the message of a failed save: each
# above the window it was opened from, and still so when the launcher is
# activated (as a window manager does when it hands the focus back).
open_by_click "$launcher" "$(unit_x 231)" "$(unit_y 36)" "Amortization Schedule"
schedule=$found
check_dialog "$schedule" "Amortization Schedule"
check_placed "$schedule" 0 -11 "the schedule"
check_above "$schedule" "$launcher" "the schedule stands above the launcher"
read -r sw sh <<<"$(inner_size "$schedule")"
open_by_click "$schedule" $((390 * sw / 420)) $((176 * sh / 266)) "Save Schedule to File"
file=$found
check_dialog "$file" "Save Schedule to File"
[ "$(transient_for "$file")" = "$schedule" ] || fail "the file name dialog is not transient for the schedule"
check_above "$file" "$schedule" "the file name dialog stands above the schedule"
check_placed "$file" 40 -40 "the file name dialog"
keys_to "$file" x Return
wait_window "Tallybrook 1.6"
message=""
message_shown() { message=$(xdotool search --onlyvisible --name '^Tallybrook 1\.6$' | grep -vx "$launcher" | head -n 1); [ -n "$message" ]; }
wait_for 5 message_shown || fail "no message after the failed save"
[ "$(transient_for "$message")" = "$schedule" ] || fail "the message is not transient for the schedule"
check_above "$message" "$schedule" "the message stands above the schedule"
check_above "$schedule" "$launcher" "the schedule stands above the launcher under its message"
xdotool windowactivate "$launcher" 2>/dev/null
sleep 0.2
check_above "$message" "$schedule" "the message stays above the schedule when the launcher is activated"
check_above "$schedule" "$launcher" "the launcher does not come up over the schedule"
keys_to "$message" Return
wait_for 5 gone "$message" || fail "Return did not dismiss the message"
check_above "$schedule" "$launcher" "the schedule stays above the launcher after the message"
open_by_click "$schedule" $((390 * sw / 420)) $((80 * sh / 266)) "Print"
confirm=$found
check_dialog "$confirm" "Print"
[ "$(transient_for "$confirm")" = "$schedule" ] || fail "the print confirmation is not transient for the schedule"
check_above "$confirm" "$schedule" "the print confirmation stands above the schedule"
check_placed "$confirm" 0 0 "the print confirmation"
keys_to "$confirm" Escape
wait_for 5 gone "$confirm" || fail "Escape did not close the print confirmation"
keys_to "$schedule" Escape
wait_for 5 gone "$schedule" || fail "Escape did not close the schedule"

# A message from a schedule's set-up, before the schedule is on the screen,
# stands above the launcher that opened the schedule; then the schedule.
open_by_click "$launcher" "$(unit_x 63)" "$(unit_y 107)" "Savings Account Data Input"
keys_to "$found" Return
wait_for 5 gone "$found" || fail "OK did not close the savings input"
for try in 1 2 3 4 5; do
  click_in "$launcher" "$(unit_x 231)" "$(unit_y 107)"  # Savings Schedule
  wait_for 2 message_shown && break
done
[ -n "$message" ] || fail "no message from the savings schedule's set-up"
[ "$(transient_for "$message")" = "$launcher" ] ||
  fail "the set-up's message is not transient for the launcher on the screen"
check_above "$message" "$launcher" "the set-up's message stands above the launcher"
read -r fx fy _ <<<"$(frame_rect "$launcher")"
xdotool mousemove $((fx + 60)) $((fy + 8)) click 1  # the launcher's title bar
sleep 0.2
check_above "$message" "$launcher" "a click on the launcher does not bury the set-up's message"
keys_to "$message" Return
wait_window "Savings Account Schedule"
check_above "$found" "$launcher" "the savings schedule stands above the launcher"
keys_to "$found" Escape
wait_for 5 gone "$found" || fail "Escape did not close the savings schedule"

# Placement once: moved, minimised and restored, the launcher stays put.
placed=$(frame_rect "$launcher" | cut -d' ' -f1-2)
xdotool windowmove "$launcher" 40 30
moved() { [ "$(frame_rect "$launcher" | cut -d' ' -f1-2)" != "$placed" ]; }
wait_for 3 moved || fail "the launcher did not move"
sleep 0.1
moved_to=$(frame_rect "$launcher" | cut -d' ' -f1-2)
xdotool windowminimize "$launcher"
wait_for 5 gone "$launcher" || fail "the launcher was not minimised"
xdotool windowactivate "$launcher" 2>/dev/null || xdotool windowmap "$launcher"
wait_for 5 viewable "$launcher" || fail "the launcher was not restored"
sleep 0.2
now=$(frame_rect "$launcher" | cut -d' ' -f1-2)
[ "$now" = "$moved_to" ] || fail "the restored launcher left $moved_to for $now (placed at $placed)"

keys_to "$launcher" Escape
wait_for 5 eval '! kill -0 $app' || fail "the program did not end on Escape"
wait $app
status=$?
[ $status -eq 0 ] || fail "exit status $status, expected 0"
echo "wm: captions, dialogs, stacking and placement as the window manager sees them"
