#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Installs the build into a temporary prefix, as `cmake --install` puts it on a
# user's machine, and checks what a desktop needs of it: both programs, the
# PDF writer in libexec, the help text, both manual pages, the shell
# completions, a valid desktop entry, valid metainfo and the icon at each size.
# Then starts the installed program as the menu does (in the home folder) and
# checks that it made its working folder with the help text.
set -u
build=$1
shift
sizes=("$@")
fail() { echo "install: $*" >&2; exit 1; }
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed"
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

id=org.tallybrook.Tallybrook
for f in bin/tallybrook bin/tallybrook-report; do
  [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
[ -s "$prefix/share/tallybrook/readme.txt" ] || fail "the help text is not installed"
for page in tallybrook tallybrook-report; do
  [ -s "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page(1)"
done
for f in bash-completion/completions/tallybrook-report zsh/site-functions/_tallybrook-report \
  fish/vendor_completions.d/tallybrook-report.fish; do
  [ -s "$prefix/share/$f" ] || fail "no shell completion share/$f"
done
desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=tallybrook" "$desktop" || fail "the desktop entry starts another program"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net --strict "$metainfo" || fail "the metainfo is not valid"

# Each icon is a PNG of its folder's size: the width and height of its header.
for s in "${sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  [ -f "$icon" ] || fail "no icon of $s pixels"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "the icon of $s pixels is not a PNG"
  w=$((16#$(od -An -j16 -N4 -tx1 "$icon" | tr -d ' \n')))
  h=$((16#$(od -An -j20 -N4 -tx1 "$icon" | tr -d ' \n')))
  [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "the icon of $s pixels is ${w}x${h}"
done

# The desktop program links the system's libraries only: no search path of
# its own, installed or in the build, where an empty entry is the working
# folder and every entry costs the loader a look for each library at start.
for program in "$prefix/bin/tallybrook" "$build/tallybrook"; do
  paths=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')
  [ -z "$paths" ] || fail "$program has a library search path: $paths"
done

# The PDF writer is a program that only the command line runs: in libexec.
[ -x "$prefix/libexec/tallybrook/tallybrook-pdf" ] || fail "no PDF writer in libexec/tallybrook"
for f in bin/tallybrook-pdf lib/tallybrook/tallybrook-pdf; do
  [ ! -e "$prefix/$f" ] || fail "the PDF writer is installed as $f"
done

"$prefix/bin/tallybrook-report" --version >/dev/null 2>&1 ||
  "$prefix/bin/tallybrook-report" --help >/dev/null || fail "the installed tallybrook-report does not run"

# Started from the menu: in the home folder, with no working folder yet.
home=$work/home
mkdir -p "$home"
(
  cd "$home" &&
    HOME=$home XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
      timeout 4 "$prefix/bin/tallybrook" >"$work/program.log" 2>&1
)
folder=$home/.local/share/tallybrook
[ -d "$folder" ] || { cat "$work/program.log" >&2; fail "the first start made no working folder"; }
cmp -s "$folder/readme.txt" "$prefix/share/tallybrook/readme.txt" ||
  fail "the working folder does not hold the installed help text"

# The uninstall target removes every installed file, and the folders that
# only this program fills, and nothing else.
touch "$prefix/share/applications/other.desktop"
cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log" >&2; fail "the uninstall target failed"; }
left=$(cd "$prefix" && find . -type f)
[ "$left" = "./share/applications/other.desktop" ] || fail "uninstall left: $left"
for d in lib/tallybrook libexec/tallybrook share/tallybrook; do
  [ ! -e "$prefix/$d" ] || fail "uninstall left the folder $d"
done
echo "install: ok"
