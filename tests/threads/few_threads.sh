#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Runs a program where the system gives it at most N - 1 threads beside its
# first: under a limit of N processes for its user. The limit does not hold
# for root, so root runs it as nobody, who runs nothing else. Skips (77)
# where the limit cannot be had or does not stop a thread.
#   few_threads.sh N PROGRAM [ARGUMENT...]
set -u
most=$1
shift
if [ "$(id -u)" = 0 ]; then
  as="setpriv --reuid=65534 --regid=65534 --clear-groups"
else
  as=""
fi
# How many of eight threads a small program starts under the limit.
started=$($as prlimit --nproc="$most" python3 -c 'import threading
done, n = threading.Event(), 0
try:
  for _ in range(8): threading.Thread(target=done.wait).start(); n += 1
except RuntimeError: pass
done.set(); print(n)' 2>/dev/null)
case $started in
  [0-7]) ;;
  *)
    echo "the limit of $most processes does not stop a thread here"
    exit 77
    ;;
esac
echo "under the limit of $most processes, $started threads start"
# A sanitizer build's leak check stops the program's threads from a task of
# its own at the exit, which the limit does not give: it is left out here,
# and the same tests run with it outside the limit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec $as prlimit --nproc="$most" "$@"
