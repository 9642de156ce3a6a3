// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "resources/bitmaps.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/look.h"
#include "resources/bitmap_painter.h"

namespace tb {
namespace {

enum class Look { Button, Heading };

// One picture in its three states: the idle bitmap has number `first`, the
// pressed one `first` + 1 and the focus one `first` + 2.
struct Picture {
  int first;
  int width;
  int height;
  Look look;
  Glyph glyph;
  QColor colour;
  const char* caption;  // lines separated by '\n'; the words of a heading
};

const QColor kBlue(0, 0, 255);
// The words of a heading: dark blue on a light face, light blue on a dark one.
const QColor kHeadingInk(0, 0, 128);
const QColor kHeadingInkOnDark(156, 196, 255);
const QColor kGreen(0, 160, 0);
const QColor kRed(224, 0, 0);
const QColor kPurple(144, 0, 144);

const std::array<Picture, 16> kPictures{{
    {1, 60, 48, Look::Button, Glyph::Question, kBlue, "Help"},
    {4, 60, 48, Look::Button, Glyph::Exclamation, kGreen, "About"},
    {10, 60, 48, Look::Button, Glyph::Hand, kRed, "Exit"},
    {16, 60, 48, Look::Button, Glyph::Cross, kRed, "Cancel"},
    {19, 60, 48, Look::Button, Glyph::Check, kGreen, "Accept"},
    {22, 60, 48, Look::Button, Glyph::Page, kBlue, "Print"},
    {25, 60, 48, Look::Button, Glyph::Dollar, kPurple, "Loan\nQualifier"},
    {28, 70, 40, Look::Button, Glyph::Arrow, kBlue, "Payment:"},
    {31, 90, 35, Look::Heading, Glyph::Arrow, kBlue, "Enter Data:"},
    {34, 135, 35, Look::Heading, Glyph::Arrow, kBlue, "Display Schedule:"},
    {43, 60, 48, Look::Button, Glyph::Arrow, kBlue, "More\nInfo"},
    {50, 24, 24, Look::Button, Glyph::Dollar, kBlue, ""},
    {53, 24, 24, Look::Button, Glyph::Question, kBlue, ""},
    {56, 60, 48, Look::Button, Glyph::Arrow, kRed, "Asset\nAllocation"},
    {59, 60, 48, Look::Button, Glyph::Diskette, kBlue, "Save"},
    {77, 60, 48, Look::Button, Glyph::Arrow, kBlue, "Calculate\nMax\nPayment:"},
}};

// The smallest glyph worth drawing above the caption; below it the glyph
// goes beside the shortest caption line.
constexpr qreal kMinimumGlyph = 14;

// A button's caption, measured once for its three states.
struct Caption {
  QStringList lines;
  int size = 0;
};

Caption MeasureCaption(const Picture& p, qreal width) {
  Caption c;
  c.lines = QString(p.caption).split('\n', Qt::SkipEmptyParts);
  if (!c.lines.isEmpty()) c.size = BitmapPainter::FittingCaptionSize(c.lines, 10, width);
  return c;
}

// The same inner area in every state, so only the frame changes; a pressed
// button moves its contents one pixel right and down.
QRectF Content(const Picture& p, FaceState state) {
  QRectF content(4, 4, p.width - 8, p.height - 8);
  if (state == FaceState::Pressed) content.translate(1, 1);
  return content;
}

void DrawButton(BitmapPainter& painter, const Picture& p, const Caption& c, FaceState state) {
  painter.Face(state, true);
  const QRectF content = Content(p, state);
  const QStringList& lines = c.lines;
  if (lines.isEmpty()) {
    painter.Draw(p.glyph, p.colour, content.adjusted(0, 0, -1, -1));
    return;
  }
  const int step = c.size + 1;
  const qreal text = lines.size() * step;
  const qreal glyph = content.height() - text - 1;
  if (glyph >= kMinimumGlyph) {
    painter.Draw(p.glyph, p.colour, QRectF(content.x(), content.y(), content.width(), glyph));
    for (int i = 0; i < lines.size(); ++i)
      painter.Caption(
          lines[i], QRectF(content.x(), content.bottom() - text + i * step, content.width(), step),
          c.size);
    return;
  }
  // Too many lines: the caption fills the face and the glyph leads its
  // shortest line.
  QFontMetricsF fm(BitmapPainter::CaptionFont(c.size));
  auto shortest = std::min_element(lines.begin(), lines.end(), [&](auto& a, auto& b) {
    return fm.horizontalAdvance(a) < fm.horizontalAdvance(b);
  });
  const qreal top = content.y() + (content.height() - text) / 2;
  for (int i = 0; i < lines.size(); ++i) {
    QRectF strip(content.x(), top + i * step, content.width(), step);
    if (lines.begin() + i != shortest) {
      painter.Caption(lines[i], strip, c.size);
      continue;
    }
    const qreal glyphWidth = step * 1.4;
    const qreal gap = 2;
    const qreal whole = glyphWidth + gap + fm.horizontalAdvance(lines[i]);
    const qreal left = strip.center().x() - whole / 2;
    painter.Draw(p.glyph, p.colour, QRectF(left, strip.y() + 1, glyphWidth, step - 2));
    painter.Caption(lines[i],
                    QRectF(left + glyphWidth + gap, strip.y(), whole - glyphWidth - gap, step),
                    c.size);
  }
}

// A picture of `width` x `height` pixels at the screen's pixel density: on a
// HiDPI screen (a scale factor of 2) it has twice the pixels each way and
// still measures `width` x `height` to the dialog, so it is drawn sharp.
QImage NewPicture(int width, int height) {
  const qreal density = qApp ? qApp->devicePixelRatio() : 1.0;
  QImage image(qCeil(width * density), qCeil(height * density), QImage::Format_RGB32);
  image.setDevicePixelRatio(density);
  return image;
}

int drawnPictures = 0;

// A heading stands on the face of the window that shows it: the dialogs'
// gray in the program's own look, the desktop's face in the user's style.
QColor HeadingFace() {
  return qApp ? DialogPalette(QGuiApplication::palette()).color(QPalette::Window)
              : QColor(192, 192, 192);
}

double Luminance(const QColor& c) {
  auto channel = [](qreal v) { return v <= 0.04045 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Bounds of Luminance(c) without qPow, whose tables in the maths library are
// about 180 KB of pages that nothing else of the start touches: for x up to
// 1, x^2.5 <= x^2.4 <= x^2.375, and both bounds take square roots alone.
// Nothing for a colour beyond the RGB range.
std::optional<std::pair<double, double>> LuminanceBounds(const QColor& c) {
  double low = 0, high = 0;
  const std::pair<qreal, double> channels[] = {
      {c.redF(), 0.2126}, {c.greenF(), 0.7152}, {c.blueF(), 0.0722}};
  for (const auto& [v, weight] : channels) {
    if (v < 0 || v > 1) return std::nullopt;
    if (v <= 0.04045) {
      low += weight * (v / 12.92);
      high += weight * (v / 12.92);
      continue;
    }
    const double x = (v + 0.055) / 1.055;
    const double root = std::sqrt(x);
    low += weight * (x * x * root);
    high += weight * (x * x * std::sqrt(std::sqrt(root * x)));  // x^2 * x^(3/8)
  }
  constexpr double kRounding = 1e-12;
  return std::pair(low - kRounding, high + kRounding);
}

// The heading's words in the blue that stands out more from `face`. Both
// inks' contrasts with a face of luminance L cross where (L + 0.05)^2 is the
// product of the inks' (L + 0.05): above, the dark ink stands out more,
// below, the light one. The bounds of the face's luminance and of that
// point decide it where they lie apart, as they do for all but 3 % of the
// colours of 8 bits a channel (those within a few hundredths of the point);
// there the contrasts themselves do.
QColor InkOn(const QColor& face) {
  const auto dark = LuminanceBounds(kHeadingInk), light = LuminanceBounds(kHeadingInkOnDark);
  const auto l = LuminanceBounds(face);
  if (l) {
    const double lowest = std::sqrt((dark->first + 0.05) * (light->first + 0.05)) - 0.05;
    const double highest = std::sqrt((dark->second + 0.05) * (light->second + 0.05)) - 0.05;
    if (l->first > highest) return kHeadingInk;
    if (l->second < lowest) return kHeadingInkOnDark;
  }
  return Contrast(kHeadingInk, face) >= Contrast(kHeadingInkOnDark, face) ? kHeadingInk
                                                                          : kHeadingInkOnDark;
}

// One of the picture's three states, idle (0), pressed (1) or focus (2). A
// heading is the words alone on the window's face, the same in every state.
QPixmap DrawState(const Picture& p, int state) {
  QImage image = NewPicture(p.width, p.height);
  {
    BitmapPainter painter(&image);
    if (p.look == Look::Heading) {
      const QColor face = HeadingFace();
      image.fill(face);
      painter.Heading(p.caption, 17, InkOn(face));
    } else {
      const Caption caption = MeasureCaption(p, Content(p, FaceState::Idle).width());
      DrawButton(painter, p, caption, static_cast<FaceState>(state));
    }
  }
  ++drawnPictures;
  return QPixmap::fromImage(std::move(image));
}

QPixmap DrawIcon(int size, bool small) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    BitmapPainter painter(&image);
    if (small) {
      painter.Draw(Glyph::Coin, QColor(), QRectF(0, 0, size, size));
    } else {
      painter.Draw(Glyph::Ledger, QColor(0, 128, 0), QRectF(1, 0, size * 0.72, size * 0.9));
      painter.Draw(Glyph::Coin, QColor(),
                   QRectF(size * 0.42, size * 0.42, size * 0.58, size * 0.58));
    }
  }
  return QPixmap::fromImage(std::move(image));
}

// The pictures drawn so far in this run, by number, and the icon: like
// pictures built into a program, each is made once and then shared (a
// pixmap or icon handed out is a copy of its own). They go with the
// application object.
struct Drawn {
  QHash<int, QPixmap> bitmaps;
  QColor headingFace;  // the face that the headings were drawn on
  QIcon icon;
};

Drawn* drawn = nullptr;

Drawn& Pictures() {
  if (!drawn) {
    drawn = new Drawn;
    qAddPostRoutine([] {
      delete drawn;
      drawn = nullptr;
    });
  }
  return *drawn;
}

}  // namespace

QPixmap LoadBitmapResource(int number) {
  auto p = std::find_if(kPictures.begin(), kPictures.end(), [number](const Picture& p) {
    return number >= p.first && number <= p.first + 2;
  });
  if (p == kPictures.end()) return QPixmap();
  QHash<int, QPixmap>& bitmaps = Pictures().bitmaps;
  // The headings are drawn anew when the windows' face has changed.
  const bool heading = p->look == Look::Heading;
  if (heading && Pictures().headingFace != HeadingFace()) {
    for (const Picture& h : kPictures)
      if (h.look == Look::Heading)
        for (int s = 0; s < 3; ++s) bitmaps.remove(h.first + s);
    Pictures().headingFace = HeadingFace();
  }
  if (auto it = bitmaps.constFind(number); it != bitmaps.constEnd()) return *it;
  // Each state is drawn when it is first wanted: most buttons are never
  // pressed. A heading's one picture serves all three numbers.
  const QPixmap picture = DrawState(*p, number - p->first);
  if (heading) {
    for (int s = 0; s < 3; ++s) bitmaps.insert(p->first + s, picture);
  } else {
    bitmaps.insert(number, picture);
  }
  return picture;
}

int DrawnPictures() { return drawnPictures; }

QColor HeadingInk(const QColor& face) { return InkOn(face); }

QSize BitmapSize(int number) {
  auto p = std::find_if(kPictures.begin(), kPictures.end(), [number](const Picture& p) {
    return number >= p.first && number <= p.first + 2;
  });
  return p == kPictures.end() ? QSize() : QSize(p->width, p->height);
}

QString BitmapWords(int number) {
  auto p = std::find_if(kPictures.begin(), kPictures.end(), [number](const Picture& p) {
    return number >= p.first && number <= p.first + 2;
  });
  if (p == kPictures.end()) return QString();
  if (*p->caption) return QString(p->caption).replace('\n', ' ');
  return p->glyph == Glyph::Dollar ? QStringLiteral("Dollar sign") : QStringLiteral("Help");
}

QPixmap DrawProgramIcon(int size) { return DrawIcon(size, size < 24); }

QIcon LoadIconResource(int number) {
  if (number != 1 && number != 1001) return QIcon();
  // Both numbers are the same picture.
  QIcon& icon = Pictures().icon;
  if (icon.isNull()) {
    icon.addPixmap(DrawIcon(32, false));
    icon.addPixmap(DrawIcon(16, true));
  }
  return icon;
}

}  // namespace tb
