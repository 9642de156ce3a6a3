#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# With BUILD_TESTING off the build looks for neither GoogleTest, Qt Test nor
# Google Benchmark: the configure leaves none of them in its cache, and the
# build has no test or benchmark program to make.
set -u
top=$1
fail() { echo "configure: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$top" -B "$work" -G Ninja -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "BUILD_TESTING=OFF does not configure"; }
found=$(grep -iE '^(GTest|GTEST|benchmark|Qt6Test)[A-Za-z_]*(:|=)' "$work/CMakeCache.txt")
[ -z "$found" ] || fail "looked for what only the tests need: $found"
targets=$(ninja -C "$work" -t targets all 2>/dev/null | grep -oE '^[a-z_]*(tests|bench)[a-z_]*:' | sort -u)
[ -z "$targets" ] || fail "test or benchmark programs are built: $targets"
echo "configure: BUILD_TESTING=OFF needs neither GoogleTest nor Google Benchmark"
