// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "resources/bitmap_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRawFont>
#include <QTransform>
#include <algorithm>

namespace tb {
namespace {

// The sixteen-colour palette the pictures keep to.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kOlive(128, 128, 0);

QColor Darker(const QColor& c) { return QColor(c.red() / 2, c.green() / 2, c.blue() / 2); }

// The largest rectangle of width:height `ratio` centred in `box`.
QRectF Fit(const QRectF& box, qreal ratio) {
  qreal h = std::min(box.height(), box.width() / ratio);
  qreal w = h * ratio;
  return QRectF(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
}

// Maps a path drawn in a unit-high space of width `ratio` onto `box`.
QPainterPath Place(const QPainterPath& unit, const QRectF& box, qreal ratio) {
  QRectF r = Fit(box, ratio);
  QTransform t;
  t.translate(r.x(), r.y());
  t.scale(r.height(), r.height());
  return t.map(unit);
}

QPainterPath Stroked(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::MiterJoin);
  return stroker.createStroke(centre).simplified();
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath p;
  p.addPolygon(QPolygonF(QList<QPointF>(points)));
  p.closeSubpath();
  return p;
}

QPainterPath Rounded(qreal x0, qreal y0, qreal x1, qreal y1, qreal r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  return p;
}

// The first of `families` that is installed, alone: a font that names
// several families has the font database look up its fallbacks when it is
// first used, a font of one family only once one of its characters is
// missing. The whole list when none of them is installed.
QStringList Installed(const QStringList& families) {
  QStringList installed = QFontDatabase::families();
  for (QString& name : installed) name = name.section(" [", 0, 0);  // less any foundry
  for (const QString& family : families)
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  return families;
}

const QStringList& SansFamilies() {
  static const QStringList families = Installed({"Liberation Sans", "Arial", "DejaVu Sans"});
  return families;
}

const QStringList& SerifFamilies() {
  static const QStringList families =
      Installed({"Liberation Serif", "Times New Roman", "DejaVu Serif"});
  return families;
}

QFont MakeFont(const QStringList& families, int pixelSize, bool bold, bool italic) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The outline of the character `c` in bold sans at 100 pixels, its origin
// on the baseline, taken from the font once for each character (the
// pictures draw the same few many times). It comes from the caption font's
// own face set to 100 pixels, which gives the same outline as a 100-pixel
// font without the set-up of a font of one more size.
const QPainterPath& CharOutline(QChar c) {
  static QHash<QChar, QPainterPath> outlines;
  auto it = outlines.find(c);
  if (it != outlines.end()) return *it;
  QPainterPath path;
  QRawFont face = QRawFont::fromFont(BitmapPainter::CaptionFont(10));
  const QList<quint32> glyphs = face.glyphIndexesForString(QString(c));
  if (face.isValid() && glyphs.size() == 1 && glyphs[0] != 0) {
    face.setPixelSize(100);
    path = face.pathForGlyph(glyphs[0]);
  } else {
    path.addText(0, 0, MakeFont(SansFamilies(), 100, true, false), QString(c));
  }
  return *outlines.insert(c, path);
}

// A bold sans character as an outline, `widen` times its own width, as
// large as fits `box`, centred.
QPainterPath SymbolPath(QChar c, const QRectF& box, qreal widen = 1.0) {
  const QPainterPath& p = CharOutline(c);
  QRectF b = p.boundingRect();
  qreal s = std::min(box.width() / (b.width() * widen), box.height() / b.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s * widen, s);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(p);
}

}  // namespace

BitmapPainter::BitmapPainter(QImage* image) : image_(image), painter_(image) {}

QFont BitmapPainter::CaptionFont(int pixelSize) {
  return MakeFont(SansFamilies(), pixelSize, true, false);
}

int BitmapPainter::FittingCaptionSize(const QStringList& lines, int pixelSize, qreal width) {
  for (; pixelSize > 6; --pixelSize) {
    QFontMetricsF fm(CaptionFont(pixelSize));
    bool fits = std::all_of(lines.begin(), lines.end(),
                            [&](const QString& l) { return fm.horizontalAdvance(l) <= width; });
    if (fits) break;
  }
  return pixelSize;
}

// The pixels from (x0, y0) to (x1, y1) of a row or column in `colour`: a
// one-pixel line, filled as a rectangle, which costs far less than drawing
// a line.
void BitmapPainter::Span(int x0, int y0, int x1, int y1, const QColor& colour) {
  painter_.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), colour);
}

void BitmapPainter::Ring(int inset, const QColor& topLeft, const QColor& bottomRight) {
  int r = Width() - 1 - inset;
  int b = Height() - 1 - inset;
  Span(inset, inset, r - 1, inset, topLeft);
  Span(inset, inset, inset, b - 1, topLeft);
  Span(inset, b, r, b, bottomRight);
  Span(r, inset, r, b, bottomRight);
}

// A black frame whose corner pixels stay gray, so the button looks rounded.
void BitmapPainter::Outline(int inset) {
  int r = Width() - 1 - inset;
  int b = Height() - 1 - inset;
  Span(inset + 1, inset, r - 1, inset, kBlack);
  Span(inset + 1, b, r - 1, b, kBlack);
  Span(inset, inset + 1, inset, b - 1, kBlack);
  Span(r, inset + 1, r, b - 1, kBlack);
}

void BitmapPainter::Face(FaceState state, bool bordered) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  image_->fill(kFace);
  if (!bordered) return;
  Outline(0);
  switch (state) {
    case FaceState::Idle:
      Ring(1, kWhite, kShadow);
      Ring(2, kWhite, kShadow);
      break;
    case FaceState::Pressed:
      Ring(1, kShadow, kWhite);
      Ring(2, kShadow, kFace);
      break;
    case FaceState::Focus:
      Ring(1, kBlack, kBlack);
      Ring(2, kWhite, kShadow);
      Ring(3, kWhite, kShadow);
      break;
  }
}

// A filled shape with a gray drop shadow and a thin dark edge.
void BitmapPainter::Solid(const QPainterPath& path, const QColor& fill, const QColor& line) {
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(kShadow);
  painter_.drawPath(path.translated(1, 1));
  painter_.setBrush(fill);
  painter_.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.drawPath(path);
}

void BitmapPainter::Symbol(QChar c, const QRectF& box, const QColor& fill, const QColor& line,
                           qreal widen) {
  Solid(SymbolPath(c, box, widen), fill, line);
}

void BitmapPainter::Draw(Glyph glyph, const QColor& colour, const QRectF& box) {
  QColor line = Darker(colour);
  switch (glyph) {
    case Glyph::Question:
      return Symbol('?', box, colour, line, 1.0);
    case Glyph::Exclamation:
      return Symbol('!', box, colour, line, 1.6);
    case Glyph::Dollar:
      return Symbol('$', box, colour, line, 1.0);
    case Glyph::Cross: {
      static const QPainterPath x = [] {
        QPainterPath a, b;
        a.moveTo(0.14, 0.14);
        a.lineTo(0.86, 0.86);
        b.moveTo(0.86, 0.14);
        b.lineTo(0.14, 0.86);
        return Stroked(a, 0.24, Qt::FlatCap).united(Stroked(b, 0.24, Qt::FlatCap));
      }();
      return Solid(Place(x, box, 1.0), colour, line);
    }
    case Glyph::Check: {
      static const QPainterPath check = [] {
        QPainterPath c;
        c.moveTo(0.08, 0.52);
        c.lineTo(0.42, 0.84);
        c.lineTo(1.12, 0.12);
        return Stroked(c, 0.24, Qt::FlatCap);
      }();
      return Solid(Place(check, box, 1.2), colour, line);
    }
    case Glyph::Arrow: {
      static const QPainterPath arrow = Polygon({{0.0, 0.3},
                                                 {0.62, 0.3},
                                                 {0.62, 0.04},
                                                 {1.2, 0.5},
                                                 {0.62, 0.96},
                                                 {0.62, 0.7},
                                                 {0.0, 0.7}});
      return Solid(Place(arrow, box, 1.2), colour, line);
    }
    case Glyph::Hand:
      return DrawHand(box, colour);
    case Glyph::Page:
      return DrawPage(box);
    case Glyph::Diskette:
      return DrawDiskette(box, colour);
    case Glyph::Coin:
      return DrawCoin(box);
    case Glyph::Ledger:
      return DrawLedger(box, colour);
  }
}

// A hand seen from its back, index finger pointing right, a white cuff at
// the wrist.
void BitmapPainter::DrawHand(const QRectF& box, const QColor& colour) {
  const qreal ratio = 1.4;
  QColor line = Darker(colour);
  static const QPainterPath hand = Rounded(0.24, 0.22, 0.78, 0.92, 0.12)
                                       .united(Rounded(0.6, 0.22, 1.38, 0.42, 0.1))
                                       .united(Rounded(0.34, 0.06, 0.74, 0.3, 0.1));
  Solid(Place(hand, box, ratio), colour, line);
  painter_.setBrush(colour);
  for (QPainterPath finger :
       {Rounded(0.62, 0.42, 0.98, 0.59, 0.08), Rounded(0.62, 0.59, 0.94, 0.76, 0.08),
        Rounded(0.6, 0.76, 0.88, 0.92, 0.08)})
    painter_.drawPath(Place(finger, box, ratio));
  Solid(Place(Rounded(0.02, 0.16, 0.26, 0.98, 0.04), box, ratio), kWhite, kBlack);
}

// A sheet with a folded corner and lines of print.
void BitmapPainter::DrawPage(const QRectF& box) {
  const qreal ratio = 0.8;
  Solid(Place(Polygon({{0.02, 0.02}, {0.56, 0.02}, {0.78, 0.24}, {0.78, 0.98}, {0.02, 0.98}}), box,
              ratio),
        kWhite, kBlack);
  Solid(Place(Polygon({{0.56, 0.02}, {0.56, 0.24}, {0.78, 0.24}}), box, ratio), kFace, kBlack);
  QRectF r = Fit(box, ratio);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  const qreal lengths[] = {0.32, 0.52, 0.52, 0.4, 0.52, 0.28};
  int x0 = qRound(r.x() + r.width() * 0.16);
  for (int i = 0; i < 6; ++i) {
    int y = qRound(r.y() + r.height() * (0.3 + 0.12 * i));
    if (y >= r.bottom() - 2) break;
    painter_.setPen(i % 2 ? kShadow : kNavy);
    painter_.drawLine(x0, y, x0 + qRound(r.height() * lengths[i]), y);
  }
}

// A 3.5-inch diskette: the body, its sliding metal shutter and the label.
void BitmapPainter::DrawDiskette(const QRectF& box, const QColor& colour) {
  QPainterPath body =
      Polygon({{0.02, 0.02}, {0.86, 0.02}, {0.98, 0.14}, {0.98, 0.98}, {0.02, 0.98}});
  Solid(Place(body, box, 1.0), colour, Darker(colour));
  Solid(Place(Rounded(0.24, 0.02, 0.76, 0.36, 0.02), box, 1.0), kFace, kBlack);
  Solid(Place(Rounded(0.56, 0.08, 0.68, 0.3, 0.01), box, 1.0), kShadow, kShadow);
  Solid(Place(Rounded(0.16, 0.52, 0.84, 0.98, 0.02), box, 1.0), kWhite, kBlack);
  QRectF r = Fit(box, 1.0);
  if (r.height() < 14) return;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(kShadow);
  for (qreal f : {0.66, 0.8}) {
    int y = qRound(r.y() + r.height() * f);
    painter_.drawLine(qRound(r.x() + r.width() * 0.26), y, qRound(r.x() + r.width() * 0.74), y);
  }
}

// A gold coin stamped with a dollar sign.
void BitmapPainter::DrawCoin(const QRectF& box) {
  QRectF r = Fit(box, 1.0).adjusted(0.5, 0.5, -1.5, -1.5);
  QPainterPath coin;
  coin.addEllipse(r);
  Solid(coin, kYellow, kOlive);
  QRectF inner =
      r.adjusted(r.width() * 0.22, r.height() * 0.16, -r.width() * 0.22, -r.height() * 0.16);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor(0, 128, 0));
  painter_.drawPath(SymbolPath('$', inner));
}

// A ledger book with a dark spine and ruled white pages at its edge.
void BitmapPainter::DrawLedger(const QRectF& box, const QColor& colour) {
  const qreal ratio = 0.86;
  Solid(Place(Rounded(0.1, 0.04, 0.84, 0.96, 0.04), box, ratio), kWhite, kBlack);
  Solid(Place(Rounded(0.02, 0.02, 0.76, 0.92, 0.04), box, ratio), colour, Darker(colour));
  Solid(Place(Rounded(0.02, 0.02, 0.16, 0.92, 0.03), box, ratio), Darker(colour), Darker(colour));
  Solid(Place(Rounded(0.28, 0.16, 0.66, 0.34, 0.02), box, ratio), kYellow, kOlive);
}

void BitmapPainter::Caption(const QString& line, const QRectF& strip, int pixelSize) {
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setFont(CaptionFont(pixelSize));
  painter_.setPen(kBlack);
  painter_.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, line);
}

void BitmapPainter::Heading(const QString& words, int pixelSize, const QColor& ink) {
  const QStringList& families = SerifFamilies();
  QFont font = MakeFont(families, pixelSize, true, true);
  while (pixelSize > 8 && QFontMetricsF(font).horizontalAdvance(words) > Width() - 6)
    font = MakeFont(families, --pixelSize, true, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setFont(font);
  painter_.setPen(ink);
  painter_.drawText(QRectF(0, 0, Width(), Height()), Qt::AlignCenter | Qt::TextDontClip, words);
}

}  // namespace tb
