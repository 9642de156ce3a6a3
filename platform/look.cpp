#include "platform/look.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>
#include <clocale>

namespace tb {

QFont DialogQFont(DialogFont font) {
  QFont f;
  if (font == DialogFont::TimesNewRoman10) {
    f.setFamilies({"Liberation Serif", "Times New Roman", "DejaVu Serif"});
    f.setPointSize(10);
  } else {
    f.setFamilies({"Liberation Sans", "MS Sans Serif", "DejaVu Sans"});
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
  return p;
}

void ApplyApplicationLook() {
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QApplication::setPalette(GrayPalette(QApplication::palette()));
  std::setlocale(LC_NUMERIC, "C");
  // The style draws a control's face afresh at each paint instead of keeping
  // a copy of it: it keys each copy by the control's own palette, which is
  // never another control's, so no copy is shared and the launcher's sixteen
  // push buttons alone would keep 270 KB of them for the odd repaint.
  QPixmapCache::setCacheLimit(0);
}

}  // namespace tb
