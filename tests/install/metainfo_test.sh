#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The software centre's metainfo: appstreamcli's pedantic validation reports
# nothing on it but the one note that is kept (the component ID has capital
# letters: it is the name of the desktop entry and the Wayland application
# id of a released version, and a software centre knows the program by it).
# It names the homepage; its screenshots are the README's pictures, each
# with a caption and the picture's own size, the default first; its release
# is the changelog's, with a description.
set -u
metainfo=$1
top=$2
fail() { echo "metainfo: $*" >&2; exit 1; }
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed"

kept=cid-contains-uppercase-letter
said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
issues=$(grep -E '^[EWIP]: ' <<<"$said" | awk -v kept="$kept" '!($1 == "P:" && $3 == kept)')
[[ $status -eq 0 && -z $issues ]] || fail "appstreamcli validate --pedantic reports:
$said"

python3 - "$metainfo" "$top" <<'PY' || exit 1
import re, struct, sys
import xml.etree.ElementTree as ET

metainfo, top = sys.argv[1], sys.argv[2]
def fail(message):
    sys.exit("metainfo: " + message)

root = ET.parse(metainfo).getroot()
readme = open(top + "/README.md", encoding="utf-8").read()
if not (root.findtext("url[@type='homepage']") or "").startswith("https://"):
    fail("no homepage")
shots = root.findall("screenshots/screenshot")
if not shots:
    fail("no screenshots")
if shots[0].get("type") != "default":
    fail("the first screenshot is not the default one")
if sum(s.get("type") == "default" for s in shots) != 1:
    fail("more than one default screenshot")
prefix = "https://tallybrook.org/screenshots/"
for shot in shots:
    caption = (shot.findtext("caption") or "").strip()
    image = shot.find("image")
    url = (image.text or "").strip()
    if not caption:
        fail(url + " has no caption")
    if not url.startswith(prefix):
        fail(url + " is not under " + prefix)
    picture = "docs/" + url[len(prefix):]
    if '"' + picture + '"' not in readme and "(" + picture + ")" not in readme:
        fail(picture + " is not a picture of the README")
    with open(top + "/" + picture, "rb") as png:
        width, height = struct.unpack(">II", png.read(24)[16:24])
    if (image.get("width"), image.get("height")) != (str(width), str(height)):
        fail("%s is %dx%d, the metainfo says %sx%s"
             % (picture, width, height, image.get("width"), image.get("height")))

release = root.find("releases/release")
changelog = open(top + "/CHANGELOG.md", encoding="utf-8").read()
dated = re.search(r"^## " + re.escape(release.get("version")) + r" \(([0-9-]+)\)$", changelog, re.M)
if not dated or dated.group(1) != release.get("date"):
    fail("release %s of %s is not the changelog's" % (release.get("version"), release.get("date")))
if not (release.findtext("description/p") or "").strip():
    fail("release %s has no description" % release.get("version"))
PY
echo "metainfo: ok"
