#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The comparison of scenarios where a new user looks for it, in the real
# program under openbox. The frame's window menu (Alt+Space, a right click on
# the caption) is the window manager's, which a program cannot add to, and the
# launcher has no menu bar: the launcher's own context menu offers it, one
# menu on a right click on any of its buttons, on the Menu key and on
# Shift+F10, and Ctrl+K opens it at once. The window stands above the
# launcher, and Escape there brings the launcher back; Escape in the menu
# closes the menu alone.
set -u
program=$1
tag=launcher_menu
. "$(dirname "$0")/../x11/session.sh"
start_x_session

transient_for() { printf '%d' "$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"; }
# How many of the program's windows stand on the screen without the window
# manager (override-redirect): its open menus.
menus() {
  local w n=0
  for w in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'); do
    xwininfo -id "$w" | grep -q 'Map State: IsViewable' || continue
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$w" WM_CLASS | grep -q '"tallybrook"' && n=$((n + 1))
  done
  echo $n
}
menu_shown() { [ "$(menus)" -ge 1 ]; }
compare="Scenarios Side by Side"
# The comparison is open, above the launcher; Escape closes it and the
# launcher has the focus again.
check_compare_opens() { # what
  wait_for 5 find_window "$compare" || fail "$1: no window \"$compare\" appeared"
  local window=$found
  [ "$(transient_for "$window")" = "$launcher" ] || fail "$1: the comparison is not transient for the launcher"
  keys_to "$window" Escape
  wait_for 5 gone "$window" || fail "$1: Escape did not close the comparison"
  wait_for 5 active_is "$launcher" || fail "$1: the launcher did not get the focus back"
}

"$program" 2>"$work/program.log" &
app=$!
pids+=($app)
wait_window "Tallybrook 1.6"
launcher=$found
read -r lw lh <<<"$(inner_size "$launcher")"
wait_for 5 active_is "$launcher" || fail "the launcher did not get the focus"

for way in "a right click" Menu shift+F10; do
  if [ "$way" = "a right click" ]; then
    # On the Certificate of Deposit button, in the launcher's dialog units.
    xdotool mousemove --window "$launcher" $((63 * lw / 296)) $((130 * lh / 211)) click 3
  else
    keys_to "$launcher" "$way"
  fi
  wait_for 5 menu_shown || fail "$way: no menu"
  sleep 0.3
  [ "$(menus)" -eq 1 ] || fail "$way: $(menus) menus"
  if [ "$way" = Menu ]; then
    xdotool key --clearmodifiers Escape
    wait_for 5 eval '[ "$(menus)" -eq 0 ]' || fail "Escape did not close the menu"
    sleep 0.3
    [ "$(menus)" -eq 0 ] || fail "a second menu followed the first"
    kill -0 $app 2>/dev/null && viewable "$launcher" || fail "Escape in the menu closed the launcher"
    keys_to "$launcher" "$way"
    wait_for 5 menu_shown || fail "$way: no menu the second time"
  fi
  xdotool key --clearmodifiers Down Return
  check_compare_opens "$way"
done

keys_to "$launcher" ctrl+k
check_compare_opens "Ctrl+K"
[ "$(menus)" -eq 0 ] || fail "Ctrl+K left a menu"

keys_to "$launcher" Escape
wait_for 5 eval '! kill -0 $app' || fail "the program did not end on Escape"
wait $app
status=$?
[ $status -eq 0 ] || fail "exit status $status, expected 0"
echo "launcher_menu: a right click, the Menu key and Shift+F10 offer the comparison, Ctrl+K opens it"
