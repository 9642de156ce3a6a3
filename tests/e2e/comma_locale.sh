#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The whole-program test under a language that writes numbers with a
# decimal comma (de_DE.UTF-8): the program's stored files, boxes and reports
# must be what they are in English, byte for byte, against the command line.
# Usage: comma_locale.sh PROGRAM REPORT_PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "e2e: skipped: the de_DE.UTF-8 locale is not installed (scripts/install-deps makes it)"
  exit 77
fi
[ "$(LC_ALL=de_DE.UTF-8 printf '%.2f' 7,5 2>/dev/null)" = "7,50" ] ||
  { echo "e2e: de_DE.UTF-8 does not write a decimal comma" >&2; exit 1; }
# Only the program runs under it, as a German user starts it; the print
# server and the tools that drive the program keep their own language.
wrapper_dir=$(mktemp -d)
trap 'rm -rf "$wrapper_dir"' EXIT
program=$(realpath "$1")
shift
printf '#!/bin/sh\nLC_ALL=de_DE.UTF-8 exec %q "$@"\n' "$program" >"$wrapper_dir/tallybrook"
chmod +x "$wrapper_dir/tallybrook"
"$here/e2e.sh" "$wrapper_dir/tallybrook" "$@"
