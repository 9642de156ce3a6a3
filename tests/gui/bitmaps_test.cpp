// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The button pictures: each number's size, its three states, its frame and
// the colour of its glyph; numbers outside the table give no picture.
#include "resources/bitmaps.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <ostream>
#include <vector>

#include "gui/text_contrast.h"

namespace tb {
namespace {

enum class Hue { Blue, Green, Red, Purple, White };

struct Case {
  int first;  // the idle picture; pressed and focus follow
  int width;
  int height;
  Hue hue;  // of the glyph; unused for headings
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "bitmaps " << c.first << ".." << c.first + 2;
}

const Case kButtons[] = {
    {1, 60, 48, Hue::Blue},     // question mark, Help
    {4, 60, 48, Hue::Green},    // exclamation mark, About
    {10, 60, 48, Hue::Red},     // pointing hand, Exit
    {16, 60, 48, Hue::Red},     // cross, Cancel
    {19, 60, 48, Hue::Green},   // check mark, Accept
    {22, 60, 48, Hue::White},   // printed page, Print
    {25, 60, 48, Hue::Purple},  // dollar sign, Loan Qualifier
    {28, 70, 40, Hue::Blue},    // arrow, Payment:
    {43, 60, 48, Hue::Blue},    // arrow, More Info
    {50, 24, 24, Hue::Blue},    // small dollar sign
    {53, 24, 24, Hue::Blue},    // small question mark
    {56, 60, 48, Hue::Red},     // arrow, Asset Allocation
    {59, 60, 48, Hue::Blue},    // diskette, Save
    {77, 60, 48, Hue::Blue},    // arrow, Calculate Max Payment:
};

const Case kHeadings[] = {
    {31, 90, 35, Hue::White},   // Enter Data:
    {34, 135, 35, Hue::White},  // Display Schedule:
};

const QRgb kGray = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

bool IsHue(QRgb c, Hue hue) {
  int r = qRed(c), g = qGreen(c), b = qBlue(c);
  switch (hue) {
    case Hue::Blue:
      return b >= 200 && r <= 60 && g <= 60;
    case Hue::Green:
      return g >= 120 && r <= 60 && b <= 60;
    case Hue::Red:
      return r >= 200 && g <= 60 && b <= 60;
    case Hue::Purple:
      return r >= 100 && b >= 100 && g <= 40;
    case Hue::White:
      return r == 255 && g == 255 && b == 255;
  }
  return false;
}

int Count(const QImage& image, const std::function<bool(QRgb)>& wanted) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += wanted(image.pixel(x, y)) ? 1 : 0;
  return n;
}

// Every pixel of the ring `inset` pixels in from the edge, corners included
// or not.
std::vector<QPoint> Ring(const QImage& image, int inset, bool corners) {
  std::vector<QPoint> points;
  int r = image.width() - 1 - inset, b = image.height() - 1 - inset;
  int skip = corners ? 0 : 1;
  for (int x = inset + skip; x <= r - skip; ++x)
    points.push_back({x, inset}), points.push_back({x, b});
  for (int y = inset + skip; y <= b - skip; ++y)
    points.push_back({inset, y}), points.push_back({r, y});
  return points;
}

class PictureTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    for (int s = 0; s < 3; ++s) states[s] = LoadBitmapResource(GetParam().first + s).toImage();
  }
  QImage states[3];  // idle, pressed, focus
};

TEST_P(PictureTest, EveryStateHasItsOwnSize) {
  for (const QImage& image : states) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(GetParam().width, GetParam().height));
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PictureTest, ::testing::ValuesIn(kButtons));
INSTANTIATE_TEST_SUITE_P(Headings, PictureTest, ::testing::ValuesIn(kHeadings));

using ButtonTest = PictureTest;

TEST_P(ButtonTest, PressedAndFocusShowDifferentFaces) {
  EXPECT_NE(states[1], states[0]);
  EXPECT_NE(states[2], states[0]);
  EXPECT_NE(states[2], states[1]);
}

TEST_P(ButtonTest, FocusHasAHeavyBlackFrame) {
  const QImage& focus = states[2];
  for (QPoint p : Ring(focus, 0, false)) ASSERT_EQ(focus.pixel(p), kBlack) << p.x() << "," << p.y();
  for (QPoint p : Ring(focus, 1, true)) ASSERT_EQ(focus.pixel(p), kBlack) << p.x() << "," << p.y();
  // Inside the frame the face is raised again: light above, dark below.
  EXPECT_GT(qGray(focus.pixel(focus.width() / 2, 2)), 192);
  EXPECT_LT(qGray(focus.pixel(focus.width() / 2, focus.height() - 3)), 192);
}

TEST_P(ButtonTest, IdleIsRaisedAndPressedSunken) {
  const QImage &idle = states[0], &pressed = states[1];
  const int mid = idle.width() / 2, bottom = idle.height() - 2;
  EXPECT_GT(qGray(idle.pixel(mid, 1)), qGray(idle.pixel(mid, bottom)));
  EXPECT_LT(qGray(pressed.pixel(mid, 1)), qGray(pressed.pixel(mid, bottom)));
}

TEST_P(ButtonTest, GlyphHasItsColourInEveryState) {
  const Hue hue = GetParam().hue;
  for (const QImage& image : states) {
    // Inside the frame only, where the glyph is.
    QImage inside = image.copy(image.rect().adjusted(4, 4, -4, -4));
    EXPECT_GE(Count(inside, [hue](QRgb c) { return IsHue(c, hue); }), 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonTest, ::testing::ValuesIn(kButtons));

using HeadingTest = PictureTest;

TEST_P(HeadingTest, StandsOnTheBareGrayFaceAlikeInEveryState) {
  for (const QImage& image : states) {
    for (QPoint p : Ring(image, 0, true)) ASSERT_EQ(image.pixel(p), kGray) << p.x() << "," << p.y();
    EXPECT_GT(Count(image, [](QRgb c) { return c != kGray; }), 100) << "the words are missing";
  }
  EXPECT_EQ(states[1], states[0]);
  EXPECT_EQ(states[2], states[0]);
}

INSTANTIATE_TEST_SUITE_P(Table, HeadingTest, ::testing::ValuesIn(kHeadings));

// A heading's ink is the one of the two that stands out more from the face,
// by the contrast ratio of their luminances: on every gray and on a grid of
// colours, the faces about where the two contrasts cross among them (a
// luminance of about 0.146: grays 106 and 107).
TEST(HeadingInk, IsTheInkWithTheHigherContrastToTheFace) {
  const QRgb dark = qRgb(0, 0, 128), light = qRgb(156, 196, 255);
  EXPECT_EQ(HeadingInk(QColor(192, 192, 192)).rgb(), dark);
  EXPECT_EQ(HeadingInk(QColor(106, 106, 106)).rgb(), light);
  EXPECT_EQ(HeadingInk(QColor(107, 107, 107)).rgb(), dark);
  std::vector<QRgb> faces;
  for (int v = 0; v < 256; ++v) faces.push_back(qRgb(v, v, v));
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 5)
      for (int b = 0; b < 256; b += 15) faces.push_back(qRgb(r, g, b));
  for (QRgb face : faces) {
    const QRgb expected = test::Contrast(dark, face) >= test::Contrast(light, face) ? dark : light;
    ASSERT_EQ(HeadingInk(QColor(face)).rgb(), expected) << QColor(face).name().toStdString();
  }
}

TEST(BitmapsOutsideTheTable, GiveNullPictures) {
  for (int n : {-1, 0, 7, 8, 9, 13, 14, 15, 37, 42, 46, 49, 62, 76, 80, 1000})
    EXPECT_TRUE(LoadBitmapResource(n).isNull()) << n;
}

TEST(Icons, ComeInTwoSizesForBothNumbers) {
  for (int n : {1, 1001}) {
    QIcon icon = LoadIconResource(n);
    ASSERT_FALSE(icon.isNull()) << n;
    QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32))) << n;
    EXPECT_TRUE(sizes.contains(QSize(16, 16))) << n;
    QImage large = icon.pixmap(32, 32).toImage();
    EXPECT_GT(Count(large, [](QRgb c) { return qAlpha(c) > 0; }), 200) << "blank icon " << n;
  }
  for (int n : {0, 2, 1000, 1002}) EXPECT_TRUE(LoadIconResource(n).isNull()) << n;
}

}  // namespace
}  // namespace tb
