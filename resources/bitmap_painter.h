// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Paints one button picture into an image: the light gray face with its 3-D
// border in one of the three button states, a glyph scaled into a box, a
// caption of a few centred lines, or a heading in large italic words. It
// draws into the image it was given; it decides no layout of its own and
// knows no resource numbers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tb {

// In the order of a picture's three bitmap numbers.
enum class FaceState { Idle = 0, Pressed = 1, Focus = 2 };

enum class Glyph {
  Question,
  Exclamation,
  Hand,
  Cross,
  Check,
  Page,
  Dollar,
  Arrow,
  Diskette,
  Coin,
  Ledger,
};

class BitmapPainter {
 public:
  explicit BitmapPainter(QImage* image);

  // The whole image gray; with a border, raised (idle), sunken (pressed) or
  // raised inside a heavy black frame (focus).
  void Face(FaceState state, bool bordered);

  // The glyph centred in `box`, as large as its proportions allow.
  void Draw(Glyph glyph, const QColor& colour, const QRectF& box);

  // One black line of `pixelSize` sans text centred in `strip`.
  void Caption(const QString& line, const QRectF& strip, int pixelSize);

  // Serif bold italic words of `ink` centred on the whole image, shrunk
  // until they fit its width.
  void Heading(const QString& words, int pixelSize, const QColor& ink);

  // The largest caption size not above `pixelSize` at which every line fits
  // `width` pixels.
  static int FittingCaptionSize(const QStringList& lines, int pixelSize, qreal width);
  static QFont CaptionFont(int pixelSize);

 private:
  // The picture's size in its own pixels, which on a HiDPI screen each
  // cover several of the image's.
  int Width() const { return qRound(image_->deviceIndependentSize().width()); }
  int Height() const { return qRound(image_->deviceIndependentSize().height()); }
  void Span(int x0, int y0, int x1, int y1, const QColor& colour);
  void Ring(int inset, const QColor& topLeft, const QColor& bottomRight);
  void Outline(int inset);
  void Solid(const QPainterPath& path, const QColor& fill, const QColor& line);
  void Symbol(QChar c, const QRectF& box, const QColor& fill, const QColor& line, qreal widen);
  void DrawHand(const QRectF& box, const QColor& colour);
  void DrawPage(const QRectF& box);
  void DrawDiskette(const QRectF& box, const QColor& colour);
  void DrawCoin(const QRectF& box);
  void DrawLedger(const QRectF& box, const QColor& colour);

  QImage* image_;
  QPainter painter_;
};

}  // namespace tb
