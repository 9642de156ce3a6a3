// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

namespace tb {

namespace {

bool userStyleKept = false;

// The first of `families` that is installed, alone: a font that names
// several families has the font database look up and hold the fallbacks of
// each when it is first used, a font of one family only once one of its
// characters is missing. The whole list when none of them is installed.
QStringList FirstInstalled(const QStringList& families) {
  QStringList installed = QFontDatabase::families();
  for (QString& name : installed) name = name.section(" [", 0, 0);  // less any foundry
  for (const QString& family : families)
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  return families;
}

}  // namespace

QFont DialogQFont(DialogFont font) {
  QFont f;
  if (font == DialogFont::TimesNewRoman10) {
    static const QStringList serif =
        FirstInstalled({"Liberation Serif", "Times New Roman", "DejaVu Serif"});
    f.setFamilies(serif);
    f.setPointSize(10);
  } else {
    static const QStringList sans =
        FirstInstalled({"Liberation Sans", "MS Sans Serif", "DejaVu Sans"});
    f.setFamilies(sans);
    f.setPointSize(8);
  }
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QPalette GrayPalette(const QPalette& base) {
  QPalette p = base;
  p.setColor(QPalette::Window, kDialogGray);
  p.setColor(QPalette::Button, kDialogGray);
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Light, Qt::white);
  p.setColor(QPalette::Midlight, QColor(223, 223, 223));
  p.setColor(QPalette::Mid, QColor(160, 160, 160));
  p.setColor(QPalette::Dark, QColor(128, 128, 128));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Highlight, QColor(0, 0, 128));
  p.setColor(QPalette::HighlightedText, Qt::white);
  // What cannot be used has gray text, so that a disabled menu entry,
  // button or box looks it.
  const QColor grayText(128, 128, 128);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, grayText);
  return p;
}

std::string RequestedStyle(int argc, const char* const* argv, const char* styleOverride) {
  std::string named;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) == 0) arg.erase(0, 1);
    if (arg == "-style" && i + 1 < argc)
      named = argv[++i];
    else if (arg.rfind("-style=", 0) == 0)
      named = arg.substr(7);
  }
  if (named.empty() && styleOverride) named = styleOverride;
  return named;
}

QPalette DialogPalette(const QPalette& base) { return userStyleKept ? base : GrayPalette(base); }

void ApplyApplicationLook(const std::string& requestedStyle) {
  // Qt has already set up the style the user named, when it has one of that
  // name; a name it does not know leaves the default, and our look.
  const QStyle* current = QApplication::style();
  userStyleKept =
      !requestedStyle.empty() && current &&
      current->name().compare(QString::fromStdString(requestedStyle), Qt::CaseInsensitive) == 0;
  if (!userStyleKept) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  }
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  // The user's style keeps the palette that Qt and the desktop gave it.
  if (!userStyleKept) QApplication::setPalette(GrayPalette(QApplication::palette()));
  // The style draws a control's face afresh at each paint instead of keeping
  // a copy of it: it keys each copy by the control's own palette, which is
  // never another control's, so no copy is shared and the launcher's sixteen
  // push buttons alone would keep 270 KB of them for the odd repaint.
  QPixmapCache::setCacheLimit(0);
}

}  // namespace tb
