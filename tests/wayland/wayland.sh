#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Starts the real program natively under a Wayland compositor, weston on its
# headless backend with its CPU renderer, in a runtime folder and on a
# socket of its own (no X server, no session bus, no systemd needed): the
# compositor must show the splash and then the launcher as top-level windows
# of the program's process, titled "Tallybrook version 1.6" and
# "Tallybrook 1.6", the splash for its second and a half, and its
# screenshot must show the launcher's gray face
# where the compositor placed the window.
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "wayland: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/wayland: program: /' "$work/program.log" >&2
  [ -s "$work/weston.log" ] && tail -n 20 "$work/weston.log" | sed 's/^/wayland: weston: /' >&2
  exit 1
}
for tool in weston weston-debug weston-screenshooter python3; do
  command -v $tool >/dev/null || { echo "wayland: $tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
app=""
weston=""
proto=""
trap 'for p in $app $proto $weston; do kill $p 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME=$work/home
mkdir -p "$HOME" "$work/folder" "$work/shots"
unset DISPLAY WAYLAND_SOCKET
export WAYLAND_DISPLAY=tallybrook-test

# --debug opens the compositor's debug streams and its screenshooter.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start"
weston-debug proto -o "$work/proto.log" 2>"$work/proto.err" &
proto=$!

# The compositor's own list of what it shows: the top-level windows, each with
# its process, title and place on the output.
scene() { timeout 5 weston-debug scene-graph 2>/dev/null; }
# The view line of the top-level window titled $1 and the position line after it.
toplevel() { scene | grep -A1 -F "top-level window '$1' of org.tallybrook.Tallybrook"; }
wait_toplevel() { # title seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    seen=$(toplevel "$1") && [ -n "$seen" ] && return 0
    kill -0 $app 2>/dev/null || fail "the program ended before its window \"$1\" appeared"
    sleep 0.1
  done
  return 1
}

cd "$work/folder"
QT_QPA_PLATFORM=wayland "$program" 2>"$work/program.log" &
app=$!

wait_toplevel "Tallybrook 1.6" 10 || fail "no launcher window titled \"Tallybrook 1.6\" appeared"
grep -q "PID $app," <<<"$seen" || fail "the launcher is not the program's window: $seen"
toplevel "Tallybrook version 1.6" >/dev/null && fail "the splash is still shown beside the launcher"

# The splash, from the compositor's record of the program's requests, each
# with the time the compositor took it: its window titled, and ended a
# second and a half later (less what its first drawing may take on a busy
# machine), before the launcher's window was made.
kill $proto
wait $proto 2>/dev/null
proto=""
splash=$(awk '
  function ms(line) { split(substr(line, 13, 12), t, /[:.]/); return ((t[1] * 60 + t[2]) * 60 + t[3]) * 1000 + t[4] }
  /rq xdg_toplevel@[0-9]+\.set_title\("Tallybrook version 1\.6"\)/ && !top {
    top = $0; sub(/.*rq /, "", top); sub(/\..*/, "", top); titled = ms($0) }
  top && !ended && index($0, "rq " top ".destroy()") { ended = ms($0) }
  /rq xdg_toplevel@[0-9]+\.set_title\("Tallybrook 1\.6"\)/ && !launcher { launcher = ms($0) }
  END { if (top) print titled, ended, launcher }' "$work/proto.log")
read -r titled ended launcher_made <<<"$splash"
[ -n "${titled:-}" ] || fail "the program asked for no splash window"
[ -n "${ended:-}" ] || fail "the splash window was never ended"
[ $((ended - titled)) -ge 1000 ] || fail "the splash was shown for $((ended - titled)) ms, not its 1500 ms"
[ "$launcher_made" -ge "$ended" ] || fail "the launcher was made while the splash was up"

# "position: (x0, y0) -> (x1, y1)" of the launcher on the output.
read -r x0 y0 x1 y1 <<<"$(sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2 \3 \4/p' <<<"$seen")"
[ -n "${y1:-}" ] || fail "the compositor gives no place for the launcher: $seen"
[ $((x1 - x0)) -ge 400 ] && [ $((y1 - y0)) -ge 300 ] ||
  fail "the launcher is $((x1 - x0))x$((y1 - y0)), too small for its buttons"

cd "$work/shots"
timeout 10 weston-screenshooter >"$work/shooter.log" 2>&1 || fail "no screenshot: $(cat "$work/shooter.log")"
shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "the screenshooter wrote no picture"
# The launcher's face is the dialog gray (192, 192, 192) but where its
# buttons, texts and frame are: well over half of the window.
gray=$(python3 "$here/window_colours.py" "$shot" "$x0" "$y0" "$x1" "$y1" 192 192 192) ||
  fail "the screenshot cannot be read"
awk -v g="$gray" 'BEGIN { exit !(g >= 0.5) }' ||
  { cp "$shot" "${TMPDIR:-/tmp}/wayland-failed.png"; fail "the screenshot shows the launcher's gray on only $gray of its window (kept as ${TMPDIR:-/tmp}/wayland-failed.png)"; }

kill -0 $app 2>/dev/null || fail "the program ended by itself"
kill $app
wait $app 2>/dev/null
app=""
echo "wayland: the splash for $((ended - titled)) ms, then the launcher at ($x0, $y0)-($x1, $y1), $gray of it dialog gray"
