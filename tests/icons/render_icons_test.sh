#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# render_icons with fontconfig set up in a scratch folder: with only the
# fonts of a machine that lacks Liberation Sans (none at all; DejaVu only,
# the fallback a clean build machine gives) it writes no icon and says which
# face it got; with Liberation Sans among them it draws them.
set -u
render=$1
fail() { echo "icons: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
liberation=/usr/share/fonts/truetype/liberation2
dejavu=/usr/share/fonts/truetype/dejavu
[ -f "$liberation/LiberationSans-Bold.ttf" ] || fail "fonts-liberation2 is not installed"
[ -d "$dejavu" ] || fail "fonts-dejavu-core is not installed"

# A fontconfig setup that knows only the font folders given.
setup() { # name, folders...
  local name=$1 dir
  shift
  mkdir -p "$work/$name/cache"
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
    echo '<fontconfig>'
    for dir in "$@"; do echo "  <dir>$dir</dir>"; done
    echo "  <cachedir>$work/$name/cache</cachedir>"
    echo '</fontconfig>'
  } >"$work/$name/fonts.conf"
}

# name | font folders | the exit status | what standard error must hold
while IFS='|' read -r name folders status said; do
  setup "$name" $folders
  out=$work/$name/icons
  FONTCONFIG_FILE=$work/$name/fonts.conf "$render" "$out" 16 48 >"$work/$name/log" 2>&1
  got=$?
  [ "$got" -eq "$status" ] || { cat "$work/$name/log" >&2; fail "$name: exit $got, not $status"; }
  if [ "$status" -eq 0 ]; then
    for size in 16 48; do
      [ -s "$out/$size.png" ] || fail "$name: no $size.png"
    done
  else
    grep -q -- "$said" "$work/$name/log" ||
      { cat "$work/$name/log" >&2; fail "$name: standard error lacks \"$said\""; }
    [ -z "$(ls -A "$out" 2>/dev/null)" ] || fail "$name: icons written in another face"
  fi
done <<TABLE
no-fonts||1|install fonts-liberation2
dejavu-only|$dejavu|1|gives DejaVu Sans Bold
with-liberation|$liberation $dejavu|0|
TABLE
echo "icons: drawn only in Liberation Sans Bold"
