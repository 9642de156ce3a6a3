#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Installed, the command line finds its PDF writer from its own folder even
# where no /proc is mounted (a bare chroot, as a package's testbed may be):
# the path that it was started by stands in for /proc/self/exe, and the
# writer finds the chart module (the chart's page is the second). Run in a
# mount namespace of its own over an empty /proc; skipped (status 77) where
# the system gives no such namespace.
set -u
build=$1
fail() { echo "pdf without /proc: $*" >&2; exit 1; }
unshare -m sh -c 'mount -t tmpfs none /proc' 2>/dev/null ||
  { echo "pdf without /proc: no mount namespace here, skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
# shellcheck disable=SC2016
unshare -m sh -c 'mount -t tmpfs none /proc && ! test -e /proc/self/exe &&
  exec "$1" savings --balance 1000 --rate 5 --years 3 --as pdf' - \
  "$work/prefix/bin/tallybrook-report" >"$work/s.pdf" 2>"$work/said" ||
  { cat "$work/said" >&2; fail "no PDF where /proc is not mounted"; }
[ "$(head -c 5 "$work/s.pdf")" = %PDF- ] || fail "what was written is no PDF"
pdfinfo "$work/s.pdf" | grep -q '^Pages: *2$' || fail "the PDF has no chart page"
echo "pdf without /proc: ok"
