#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Packages the build's install tree with `scripts/package --from-build`
# (which fails on any error or warning of lintian that a maintainer would
# have to override), checks what the package holds and what it needs,
# unpacks it into a scratch root and starts the program from there on a
# virtual X server; runs the package's autopkgtest of the command line on the
# unpacked package. What debian/rules asks of the build itself (the command
# line linked dynamically, the zsh completion's folder, the multiarch
# library folder) is the build's own here; CI's full build of the package
# (scripts/package) holds those.
set -u
top=$1
build=$2
smoke=$3
fail() { echo "package: $*" >&2; exit 1; }
for tool in dh dpkg-deb lintian; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/scripts/package" --from-build "$build" "$work/out" >"$work/package.log" 2>&1 ||
  { tail -n 40 "$work/package.log" >&2; fail "the package was not assembled, or lintian refused it"; }
deb=$(ls "$work"/out/tallybrook_*.deb | grep -v dbgsym)
grep -E '^[EWI]: ' "$work/out/lintian.txt"

# Its dependencies as dpkg-shlibdeps found them, and the library that the
# print path loads itself.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6charts6 libcups2 libc6 fonts-liberation2; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# apt would find every dependency (a simulation: nothing is installed).
if [ -d /var/lib/apt/lists ] && ls /var/lib/apt/lists/*Packages* >/dev/null 2>&1; then
  apt-get install -s -q "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt cannot install the package's dependencies"; }
fi

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
app=org.tallybrook.Tallybrook
for f in usr/share/doc/tallybrook/copyright usr/share/doc/tallybrook/changelog.Debian.gz \
  usr/share/doc/tallybrook/changelog.gz \
  usr/share/man/man1/tallybrook.1.gz usr/share/man/man1/tallybrook-report.1.gz \
  usr/share/bash-completion/completions/tallybrook-report \
  usr/share/fish/vendor_completions.d/tallybrook-report.fish \
  usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/$app.png usr/share/icons/hicolor/256x256/apps/$app.png; do
  [ -s "$root/$f" ] || fail "the package lacks /$f"
done
# The PDF writer, which only the command line runs, in libexec.
[ -x "$root/usr/libexec/tallybrook/tallybrook-pdf" ] ||
  fail "the package lacks /usr/libexec/tallybrook/tallybrook-pdf"
elsewhere=$(cd "$root" && find . -name tallybrook-pdf ! -path ./usr/libexec/tallybrook/tallybrook-pdf)
[ -z "$elsewhere" ] || fail "the package holds the PDF writer elsewhere too: $elsewhere"
# What the package says of itself (its description, the metainfo, the
# program's manual page) names the planning tools beside the schedules.
man=$(zcat "$root/usr/share/man/man1/tallybrook.1.gz")
for said in "$(dpkg-deb -f "$deb" Description)" "$(cat "$root/usr/share/metainfo/$app.metainfo.xml")" \
  "$man"; do
  for word in solv grid scenario compare PDF; do
    grep -qi "$word" <<<"$said" || fail "the package's texts do not name $word: $(head -c 80 <<<"$said")"
  done
done
report=$root/usr/bin/tallybrook-report
"$report" --version | grep -qx "tallybrook-report 1.6" || fail "the unpacked tallybrook-report does not run"

# The package's autopkgtest: each test that debian/tests/control names is a
# program there, and the command line's is run on the unpacked package.
tests=$(sed -n 's/^Tests: *//p' "$top/debian/tests/control" | tr ', ' '\n\n' | sed '/^$/d')
[ -n "$tests" ] || fail "debian/tests/control names no test"
for t in $tests; do
  [ -x "$top/debian/tests/$t" ] || fail "debian/tests/control names $t, which is no program there"
done
"$top/debian/tests/command-line" "$root/usr/bin" || fail "the command line's autopkgtest failed"

# The program from the scratch root, found by its own folder: the splash, the
# launcher, Escape.
"$smoke" "$root/usr/bin/tallybrook" || fail "the unpacked program did not start"
echo "package: assembled, lintian clean, unpacked and started"
