#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The real program started in an empty folder of a terminal, as a newcomer
# starts it (`cd "$(mktemp -d)" && tallybrook`): the folder has no
# readme.txt, so Help shows the help text installed beside the program, and
# its Print sends that text and the 17 fill lines, not the fill lines alone.
# The print goes to a private print server.
# Usage: help.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
tag=help
. "$here/../x11/session.sh"
start_x_session
require_tools lpstat

installed=$(dirname "$program")/readme.txt
[ -s "$installed" ] || fail "no help text beside the program at $installed"
[ -e "$work/readme.txt" ] && fail "the working folder is not empty"

cups_dir=/tmp/tbcups-help$$
stop_cups() { sh "$here/../cups/stop_cups_server.sh" "$cups_dir" >/dev/null 2>&1; }
cleanup+=(stop_cups)
sh "$here/../cups/start_cups_server.sh" "$cups_dir" >"$work/cups.log" 2>&1 ||
  fail "the print server did not start: $(cat "$work/cups.log")"
export CUPS_SERVER=$cups_dir/cups.sock
unset LPDEST PRINTER
printed=$cups_dir/out/tbprn.txt

# A click at the position (ux, uy) of a template of size (tw, th), in pixels
# of the window as it is shown, until the window named $4 appears.
open_at() { # window "ux uy" "tw th" name -> sets $found
  local w h ux uy tw th
  read -r w h <<<"$(inner_size "$1")"
  read -r ux uy <<<"$2"
  read -r tw th <<<"$3"
  open_by_click "$1" $((ux * w / tw)) $((uy * h / th)) "$4"
}

"$program" 2>>"$work/program.log" &
app=$!
pids+=($app)
wait_window "Tallybrook 1.6"
launcher=$found
open_at "$launcher" "148 73" "296 211" "Tallybrook Help"
viewer=$found
open_at "$viewer" "207 166" "303 185" "Print"
confirm=$found
keys_to "$confirm" Return
wait_for 5 gone "$confirm" || fail "Return did not close the print confirmation"
print_done() { [ -s "$printed" ] && [ -z "$(lpstat -o 2>/dev/null)" ]; }
wait_for 20 print_done || fail "no print job came out (queue: $(lpstat -o 2>&1))"
{
  cat "$installed"
  printf '\n%.0s' $(seq 17)
} >"$work/expected.txt"
cmp -s "$work/expected.txt" "$printed" ||
  fail "the printed help is not the installed help text and 17 fill lines: $(diff "$work/expected.txt" "$printed" | head -n 6)"
[ -e "$work/readme.txt" ] && fail "Help wrote a readme.txt into the working folder"
echo "help: started in an empty folder, Help printed the installed help text ($(wc -l <"$installed") lines) and 17 fill lines"
