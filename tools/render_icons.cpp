// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Draws the program's icon for the desktop's icon theme:
//   render_icons OUTDIR SIZE...
// writes OUTDIR/SIZE.png for each size, with the same painter as the window icon.
//
// The coin's "$" is the outline of a character of the pictures' caption face,
// so the icons are the same on every build machine only when that face is
// Liberation Sans Bold of fonts-liberation2 (which the package's
// Build-Depends names). Where the font database gives another face (a
// machine without it falls back to DejaVu Sans), nothing is written and the
// renderer says which face it got.
#include <QByteArray>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QRawFont>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "resources/bitmap_painter.h"
#include "resources/bitmaps.h"

namespace {

constexpr const char* kFamily = "Liberation Sans";
constexpr const char* kStyle = "Bold";
// The version string of the faces of fonts-liberation2; fonts-liberation
// (1.x) has faces of the same name with other outlines.
constexpr const char* kVersion = "Version 2.";

quint16 Word(const QByteArray& table, qsizetype at) {
  if (at < 0 || at + 2 > table.size()) return 0;
  return quint16(quint8(table[at]) << 8 | quint8(table[at + 1]));
}

// The face's version string (entry 5 of its naming table), from a Windows
// (UTF-16BE) or Macintosh (Roman) entry; empty when it has none.
QString FaceVersion(const QRawFont& face) {
  const QByteArray name = face.fontTable("name");
  const quint16 count = Word(name, 2);
  const qsizetype strings = Word(name, 4);
  for (quint16 i = 0; i < count; ++i) {
    const qsizetype record = 6 + 12 * qsizetype(i);
    const quint16 platform = Word(name, record);
    const quint16 id = Word(name, record + 6);
    const qsizetype length = Word(name, record + 8);
    const qsizetype at = strings + Word(name, record + 10);
    if (id != 5 || at + length > name.size()) continue;
    if (platform == 3) {
      QString text;
      for (qsizetype k = 0; k + 1 < length; k += 2) text += QChar(Word(name, at + k));
      return text;
    }
    if (platform == 1) return QString::fromLatin1(name.mid(at, length));
  }
  return QString();
}

// Empty when the face of the icon's "$" is the one the icons are drawn in;
// otherwise what the font database gave instead.
QString WrongFace() {
  const QFont font = tb::BitmapPainter::CaptionFont(10);
  // The family the font database resolved first: without any font at all,
  // the raw face of a stand-in engine has no family to ask for.
  const QFontInfo resolved(font);
  if (resolved.family() != kFamily || resolved.styleName() != kStyle)
    return resolved.family().isEmpty() ? QStringLiteral("no font at all")
                                       : resolved.family() + " " + resolved.styleName();
  const QRawFont face = QRawFont::fromFont(font);
  if (!face.isValid()) return QStringLiteral("no face of ") + kFamily;
  const QString got = face.familyName() + " " + face.styleName() + " (" + FaceVersion(face) + ")";
  const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("$"));
  const bool hasDollar = glyphs.size() == 1 && glyphs[0] != 0;
  if (face.familyName() != kFamily || face.styleName() != kStyle ||
      !FaceVersion(face).startsWith(kVersion) || !hasDollar)
    return got;
  return QString();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fputs("usage: render_icons OUTDIR SIZE...\n", stderr);
    return 2;
  }
  if (const QString wrong = WrongFace(); !wrong.isEmpty()) {
    std::fprintf(stderr,
                 "render_icons: the icons are drawn in %s %s of fonts-liberation2, but the font "
                 "database gives %s; install fonts-liberation2\n",
                 kFamily, kStyle, qPrintable(wrong));
    return 1;
  }
  const QString out = argv[1];
  QDir().mkpath(out);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString path = out + "/" + QString::number(size) + ".png";
    if (size <= 0 || !tb::DrawProgramIcon(size).save(path)) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
