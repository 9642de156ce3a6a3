// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Draws the program's icon for the desktop's icon theme:
//   render_icons OUTDIR SIZE...
// writes OUTDIR/SIZE.png for each size, with the same painter as the window icon.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "resources/bitmaps.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fputs("usage: render_icons OUTDIR SIZE...\n", stderr);
    return 2;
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
