#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Stops the private CUPS server that start_cups_server.sh started in DIR and
# removes DIR. Does nothing when no server runs there.
# Usage: stop_cups_server.sh DIR
set -eu

dir=${1:?usage: stop_cups_server.sh DIR}
case $dir in
  /tmp/tbcups-*) ;;
  *) echo "stop_cups_server.sh: refusing to touch $dir (not /tmp/tbcups-*)" >&2; exit 2 ;;
esac

gone() {
  # cupsd is re-parented to PID 1 once its starter has exited, and PID 1 may
  # reap it late: a zombie counts as gone.
  [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

if [ -f "$dir/cupsd.pid" ]; then
  pid=$(cat "$dir/cupsd.pid")
  # Only a cupsd that reads this folder's configuration, never a reused PID.
  if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q "cupsd .*$dir/etc/cupsd.conf"; then
    kill -TERM "$pid" 2>/dev/null || true
    # A test that stopped the server (SIGSTOP) and failed may have left it so.
    kill -CONT "$pid" 2>/dev/null || true
    tries=0
    while ! gone "$pid" && [ $tries -lt 250 ]; do
      sleep 0.02
      tries=$((tries + 1))
    done
    if ! gone "$pid"; then
      echo "stop_cups_server.sh: cupsd $pid ignored SIGTERM; killing it" >&2
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
fi
rm -rf "$dir"
