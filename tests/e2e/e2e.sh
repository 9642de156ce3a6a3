#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The whole program as a user uses it: the real program on a virtual X server
# with openbox, driven by clicks and keys alone. Each calculator's input is
# filled in and accepted, its schedule opened and saved through the file-name
# dialog, and the saved file must be the command line's report for the same
# figures, byte for byte; two schedules are printed to a private print server
# and the jobs compared in the same way. Then the program is left by its Exit
# button, started again, and every input dialog must show the figures that
# were typed (read back with select all and copy, from the X clipboard); the
# savings schedule of the new run is empty until its input is accepted, and
# then the same as in the first run.
# Usage: e2e.sh PROGRAM REPORT_PROGRAM
set -u
program=$1
report=$2
here=$(cd "$(dirname "$0")" && pwd)
tag=e2e
. "$here/../x11/session.sh"
start_x_session
require_tools xclip lpstat

# A print server of its own, so that other printing tests may run meanwhile.
cups_dir=/tmp/tbcups-e2e$$
stop_cups() { sh "$here/../cups/stop_cups_server.sh" "$cups_dir" >/dev/null 2>&1; }
cleanup+=(stop_cups)
sh "$here/../cups/start_cups_server.sh" "$cups_dir" >"$work/cups.log" 2>&1 ||
  fail "the print server did not start: $(cat "$work/cups.log")"
export CUPS_SERVER=$cups_dir/cups.sock
unset LPDEST PRINTER
printed=$cups_dir/out/tbprn.txt

# --- the calculators -----------------------------------------------------------
# Positions are the centres of the controls in the templates' dialog units,
# with each template's width and height: a window's pixels are units times
# its inner size over the template's size.
#
# name | input button on the launcher | input caption | input size | OK |
# schedule button | schedule caption | schedule size | Save | file name |
# fields: flag:x:y:typed[:shown] ... where `shown` is the text that the
# box holds when the figure comes back from the stored file, if not as typed
# (a figure with two decimals, a count as a plain integer, the loan's own
# boxes as typed).
calculators=(
  "savings|63 107|Savings Account Data Input|214 150|63 123|231 107|Savings Account Schedule|292 207|253 184|SAVINGS.TXT|years:165:18:010:10 deposit:165:36:100:100.00 rate:165:54:5.5:5.50 tax:165:72:28:28.00 balance:165:90:1000:1000.00"
  "cd|63 130|Certificate of Deposit Data Input|214 114|63 89|231 130|Certificate of Deposit Schedule|292 207|257 184|CD.TXT|balance:165:18:5000:5000.00 months:165:36:24 rate:165:54:4.5:4.50"
  "fund|63 83|Mutual Fund Data Input|254 156|83 131|231 83|Mutual Fund Schedule|304 207|269 184|FUND.TXT|years:205:18:15 deposit:205:36:200:200.00 rate:205:54:8:8.00 tax:205:75:15:15.00 balance:205:96:2500:2500.00"
  "ira|63 152|IRA Data Input|240 130|45 105|231 152|IRA Schedule|316 207|281 184|IRA.TXT|years:191:18:20 contribution:191:36:2000:2000.00 rate:191:54:7:7.00 balance:191:72:10000:10000.00"
  "401k|63 175|401K Data Input|306 196|61 171|231 175|401k Schedule|378 226|349 195|PLAN401K.TXT|balance:220:16:15000:15000.00 years:220:34:25 contribution:220:52:200:200.00 periods:220:70:26 rate:220:88:7.5:7.50 match:220:106:50:50.00 limit:220:132:100:100.00"
  "defcomp|63 60|Deferred Compensation Data Input|262 156|47 125|231 60|Deferred Compensation Schedule|340 220|311 193|DEFCOMP.TXT|years:182:16:12 deferral:182:34:150:150.00 periods:182:52:24 rate:182:70:6:6.00 balance:182:88:3000:3000.00"
  "payout|63 198|Pay-Out Account Data Input|262 138|47 107|231 198|Pay-Out Account Schedule|336 238|307 195|PAYOUT.TXT|balance:182:16:250000:250000.00 rate:182:34:6:6.00 payout:182:52:18000:18000.00 inflation:182:70:3:3.00"
  "amortization|63 36|Data Input for Loan Amortization|424 186|270 155|231 36|Amortization Schedule|420 266|390 176|LOAN.TXT|rate:152:30:7.25 amount:152:48:150000 month:152:66:3 term:152:84:360 year:152:102:2027 days:152:122:0 monthly:284:48:50:50.00 monthly-month:352:48:1 monthly-year:391:48:2028"
)
# The loan's Calculate button and the payment box it fills.
calculate_at="95 165"
payment_at="152 166"
# Print buttons of the schedules that are printed, and the confirmation's OK.
declare -A print_at=([savings]="253 124" [amortization]="390 80")
confirm_size="188 79"
confirm_ok="54 58"
launcher_size="296 211"
exit_at="148 193"
file_dialog_size="194 103"
file_edit_at="127 18"

# --- input through the keyboard and the mouse ------------------------------------
# Pixel of dialog-unit position (ux, uy) in a window of template size (tw, th).
px() { # window "ux uy" "tw th" -> "x y"
  local w h ux uy tw th
  read -r w h <<<"$(inner_size "$1")"
  read -r ux uy <<<"$2"
  read -r tw th <<<"$3"
  echo $((ux * w / tw)) $((uy * h / th))
}
click_at() { # window "ux uy" "tw th"
  local x y
  read -r x y <<<"$(px "$1" "$2" "$3")"
  click_in "$1" "$x" "$y"
}
open_at() { # window "ux uy" "tw th" caption -> sets $found
  local x y
  read -r x y <<<"$(px "$1" "$2" "$3")"
  open_by_click "$1" "$x" "$y" "$4"
}
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_is_not() { [ "$(clipboard)" != "$1" ]; }
marks=0
text=""
# The text of the edit box at a position: a click into it, select all and
# copy, the clipboard read back. A mark put on the clipboard first tells an
# empty box (nothing copied) from a copy.
read_edit() { # window "ux uy" "tw th" -> sets $text
  local mark
  marks=$((marks + 1))
  mark="e2e-mark-$marks"
  printf '%s' "$mark" | xclip -selection clipboard -i >/dev/null 2>&1
  wait_for 2 clipboard_is "$mark" || fail "the clipboard does not take a text"
  click_at "$1" "$2" "$3"
  keys_to "$1" ctrl+a ctrl+c
  if wait_for 2 clipboard_is_not "$mark"; then text=$(clipboard); else text=""; fi
}
# Types a text into the edit box at a position, over what it held, until the
# box shows it (a click just after a window appears may be missed).
set_edit() { # window "ux uy" "tw th" text
  local try
  for try in 1 2 3; do
    click_at "$1" "$2" "$3"
    keys_to "$1" ctrl+a BackSpace
    xdotool type --delay 5 -- "$4"
    read_edit "$1" "$2" "$3"
    [ "$text" = "$4" ] && return 0
  done
  fail "the box at $2 of \"$(xdotool getwindowname "$1")\" shows \"$text\", not \"$4\""
}
close_by() { # window what keys...
  local w=$1 what=$2
  shift 2
  keys_to "$w" "$@"
  wait_for 5 gone "$w" || fail "$what did not close"
}

# Opens the schedule of the current row from the launcher -> sets $schedule.
open_schedule() {
  open_at "$launcher" "$sch_at" "$launcher_size" "$sch_caption"
  schedule=$found
}
# Saves the open schedule under a name through the file-name dialog; the file
# must hold the expected bytes.
save_schedule() { # name expected
  local name_dialog
  open_at "$schedule" "$save_at" "$sch_size" "Save Schedule to File"
  name_dialog=$found
  set_edit "$name_dialog" "$file_edit_at" "$file_dialog_size" "$1"
  close_by "$name_dialog" "the file-name dialog" Return
  wait_for 5 test -f "$work/$1" || fail "$calc: the schedule was not saved to $1"
  cmp "$2" "$work/$1" ||
    fail "$calc: the schedule saved to $1 differs from the command line's: $(diff "$2" "$work/$1" | head -n 8)"
}
expect_report() { # file calculator args... : the command line's report, accepted without a word
  local out=$1
  shift
  "$report" "$@" >"$out" 2>"$work/report.err" ||
    fail "$calc: the command line refused the figures: $(cat "$work/report.err")"
  [ -s "$work/report.err" ] && fail "$calc: the command line says: $(cat "$work/report.err")"
  return 0
}

start_program() {
  "$program" 2>>"$work/program.log" &
  app=$!
  pids+=($app)
  wait_window "Tallybrook 1.6"
  launcher=$found
}
quit_program() {
  local x y status
  read -r x y <<<"$(px "$launcher" "$exit_at" "$launcher_size")"
  click_in "$launcher" "$x" "$y"
  wait_for 10 eval '! kill -0 $app' || fail "the program did not end on Exit"
  wait $app
  status=$?
  [ $status -eq 0 ] || fail "the program ended with status $status"
}

# --- the first run: fill in, accept, save, print -------------------------------
mkdir "$work/expected"
start_program
payment=""
for row in "${calculators[@]}"; do
  IFS='|' read -r calc in_at in_caption in_size ok_at sch_at sch_caption sch_size save_at file fields <<<"$row"
  args=()
  open_at "$launcher" "$in_at" "$launcher_size" "$in_caption"
  input=$found
  for field in $fields; do
    IFS=: read -r flag ux uy value _ <<<"$field"
    set_edit "$input" "$ux $uy" "$in_size" "$value"
    args+=("--$flag" "$value")
  done
  if [ "$calc" = amortization ]; then
    click_at "$input" "$calculate_at" "$in_size"
    payment_shown() { read_edit "$input" "$payment_at" "$in_size"; [ -n "$text" ]; }
    wait_for 5 payment_shown || fail "Calculate left the payment box empty"
    payment=$text
    loan_args=()
    for ((i = 0; i < ${#args[@]}; i += 2)); do
      case ${args[$i]} in --rate | --amount | --month | --term | --year | --days) loan_args+=("${args[@]:i:2}") ;; esac
    done
    expected_payment=$("$report" loan "${loan_args[@]}" | sed -n 's/^106\t//p')
    [ "$payment" = "$expected_payment" ] ||
      fail "Calculate shows the payment \"$payment\", the command line \"$expected_payment\""
  fi
  click_at "$input" "$ok_at" "$in_size"
  wait_for 5 gone "$input" || fail "OK did not close \"$in_caption\""

  expect_report "$work/expected/$file" "$calc" "${args[@]}" --as save

  open_schedule
  save_schedule "$file" "$work/expected/$file"

  if [ -n "${print_at[$calc]:-}" ]; then
    rm -f "$printed"
    expect_report "$work/expected/$calc.prn" "$calc" "${args[@]}" --as print
    open_at "$schedule" "${print_at[$calc]}" "$sch_size" "Print"
    confirm=$found
    click_at "$confirm" "$confirm_ok" "$confirm_size"
    wait_for 5 gone "$confirm" || fail "$calc: OK did not close the print confirmation"
    print_done() { [ -s "$printed" ] && [ -z "$(lpstat -o 2>/dev/null)" ]; }
    wait_for 20 print_done || fail "$calc: no print job came out (queue: $(lpstat -o 2>&1))"
    cmp "$work/expected/$calc.prn" "$printed" ||
      fail "$calc: the printed schedule differs from the command line's: $(diff "$work/expected/$calc.prn" "$printed" | head -n 8)"
  fi
  close_by "$schedule" "\"$sch_caption\"" Escape
done
quit_program

# --- the second run: the figures are back in every input dialog ------------------
start_program
for row in "${calculators[@]}"; do
  IFS='|' read -r calc in_at in_caption in_size ok_at sch_at sch_caption sch_size save_at file fields <<<"$row"
  if [ "$calc" = savings ]; then
    # A new run's schedule takes the figures of this run's accepted OK, none
    # yet: it computes with empty figures, whatever the stored file holds.
    expect_report "$work/expected/EMPTY.TXT" savings --as save
    open_schedule
    save_schedule EMPTY.TXT "$work/expected/EMPTY.TXT"
    close_by "$schedule" "\"$sch_caption\"" Escape
  fi
  open_at "$launcher" "$in_at" "$launcher_size" "$in_caption"
  input=$found
  for field in $fields; do
    IFS=: read -r flag ux uy value shown <<<"$field"
    value=${shown:-$value}
    read_edit "$input" "$ux $uy" "$in_size"
    [ "$text" = "$value" ] || fail "$calc: after a new start --$flag shows \"$text\", typed was \"$value\""
  done
  if [ "$calc" = amortization ]; then
    # The payment lives only as long as the run: it is not stored.
    read_edit "$input" "$payment_at" "$in_size"
    [ -z "$text" ] || fail "after a new start the loan's payment box shows \"$text\", not nothing"
  fi
  if [ "$calc" = savings ]; then
    # OK on the figures as they came back gives the first run's schedule.
    click_at "$input" "$ok_at" "$in_size"
    wait_for 5 gone "$input" || fail "OK did not close \"$in_caption\""
    open_schedule
    save_schedule AGAIN.TXT "$work/expected/$file"
    close_by "$schedule" "\"$sch_caption\"" Escape
  else
    close_by "$input" "\"$in_caption\"" Escape
  fi
done
quit_program
echo "e2e: ${#calculators[@]} calculators filled in, saved, printed, and found again after a new start"
