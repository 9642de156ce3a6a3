// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The three-picture buttons and the placement of dialogs on the desktop.
#include <QPainter>
#include <QTest>

#include "controls/help_but.h"
#include "controls/placement.h"
#include "gui/test_support.h"
#include "loans/max_help_dialog.h"
#include "platform/owner_draw_button.h"
#include "platform/resource.h"
#include "platform/window_placement.h"
#include "resources/bitmaps.h"

namespace tb {
namespace {

TEST(HelpButPictures, EachDrawEventShowsItsPicture) {
  struct Case {
    DrawAction action;
    bool state;
    Picture picture;
  };
  const Case cases[] = {
      {DrawAction::Entire, false, Picture::Idle},   {DrawAction::Entire, true, Picture::Idle},
      {DrawAction::Focus, true, Picture::Focus},    {DrawAction::Focus, false, Picture::Idle},
      {DrawAction::Select, true, Picture::Pressed}, {DrawAction::Select, false, Picture::Focus},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HelpBut::PictureFor(c.action, c.state), c.picture)
        << static_cast<int>(c.action) << " " << c.state;
}

// Most buttons are never pressed: a button draws its idle picture when told
// to load, and its pressed and focus pictures each when first wanted, once.
TEST(HelpButPictures, PressedAndFocusPicturesAreDrawnWhenFirstWanted) {
  const int before = DrawnPictures();
  HelpBut button(nullptr, 0, 77, 78, 79);
  button.LoadPictures();
  if (DrawnPictures() == before) GTEST_SKIP() << "bitmap 77 was drawn earlier in this run";
  EXPECT_EQ(DrawnPictures(), before + 1);
  EXPECT_FALSE(button.PictureOf(Picture::Pressed).isNull());
  EXPECT_EQ(DrawnPictures(), before + 2);
  EXPECT_FALSE(button.PictureOf(Picture::Focus).isNull());
  EXPECT_EQ(DrawnPictures(), before + 3);
  for (enum Picture p : {Picture::Idle, Picture::Pressed, Picture::Focus}) button.PictureOf(p);
  HelpBut(nullptr, 0, 77, 78, 79).PictureOf(Picture::Pressed);
  EXPECT_EQ(DrawnPictures(), before + 3) << "a picture drawn twice";
  // A heading's one picture serves its three numbers.
  const int headings = DrawnPictures();
  HelpBut heading(nullptr, 0, 34, 35, 36);
  heading.LoadPictures();
  if (DrawnPictures() == headings) return;  // drawn earlier in this run
  for (enum Picture p : {Picture::Idle, Picture::Pressed, Picture::Focus})
    EXPECT_EQ(heading.PictureOf(p).cacheKey(), heading.PictureOf(Picture::Idle).cacheKey());
  EXPECT_EQ(DrawnPictures(), headings + 1);
}

constexpr int kButtons = 9002;
const bool registered = RegisterDialogTemplate({
    kButtons,
    "Buttons",
    DialogFont::TimesNewRoman10,
    0,
    0,
    120,
    60,
    true,
    false,
    {
        {104, ControlKind::BitmapButton, "", 5, 5, 34, 26},
        {105, ControlKind::BitmapButton, "", 45, 5, 34, 26},
        {106, ControlKind::BitmapButton, "", 85, 5, 34, 26, true},
    },
});

struct ButtonDialog : Dialog {
  ButtonDialog()
      : Dialog(nullptr, kButtons),
        first(this, 104, 1, 2, 3),
        second(this, 105, 4, 5, 6),
        heading(this, 106, 31, 32, 33) {
    OnCommand(104, [this] { ++pressed; });
  }
  HelpBut first, second, heading;
  int pressed = 0;
};

// What the button shows now, as pixels of the size of its pictures.
// Both are cut to the part of the picture that the button's rectangle holds.
QImage Shown(QWidget* w, QSize size) {
  const QRect r = QRect(QPoint(0, 0), size).intersected(w->rect());
  return w->grab().toImage().copy(r).convertToFormat(QImage::Format_RGB32);
}
QImage Picture(const HelpBut& b, Picture p, QSize size) {
  const QRect r = QRect(QPoint(0, 0), b.PictureOf(p).size()).intersected(QRect(QPoint(0, 0), size));
  return b.PictureOf(p).toImage().copy(r).convertToFormat(QImage::Format_RGB32);
}

class HelpButWidget : public test::SeamFixture {};

TEST_F(HelpButWidget, PressFocusAndTabAwayShowTheirPictures) {
  ButtonDialog d;
  d.Create();
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QWidget* first = d.Control(104);
  d.Control(105)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Shown(first, d.first.PictureOf(Picture::Idle).size()),
            Picture(d.first, Picture::Idle, first->size()));

  first->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Shown(first, d.first.PictureOf(Picture::Idle).size()),
            Picture(d.first, Picture::Focus, first->size()));

  QTest::mousePress(first, Qt::LeftButton);
  EXPECT_EQ(Shown(first, d.first.PictureOf(Picture::Idle).size()),
            Picture(d.first, Picture::Pressed, first->size()));
  QTest::mouseRelease(first, Qt::LeftButton);
  EXPECT_EQ(Shown(first, d.first.PictureOf(Picture::Idle).size()),
            Picture(d.first, Picture::Focus, first->size()));
  EXPECT_EQ(d.pressed, 1);

  d.Control(105)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Shown(first, d.first.PictureOf(Picture::Idle).size()),
            Picture(d.first, Picture::Idle, first->size()));
}

TEST_F(HelpButWidget, ADisabledHeadingShowsTheIdlePictureAndIgnoresTheMouse) {
  ButtonDialog d;
  d.Create();
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QWidget* heading = d.Control(106);
  QTest::mousePress(heading, Qt::LeftButton);
  EXPECT_EQ(Shown(heading, d.heading.PictureOf(Picture::Idle).size()),
            Picture(d.heading, Picture::Idle, heading->size()));
  QTest::mouseRelease(heading, Qt::LeftButton);
  EXPECT_EQ(Shown(heading, d.heading.PictureOf(Picture::Idle).size()),
            Picture(d.heading, Picture::Idle, heading->size()));
}

// Each button takes its three pictures when they are wanted, a window or not, and
// they are the run's shared pictures: opening dialogs again and again draws
// no picture anew and holds no more of them.
TEST_F(HelpButWidget, ButtonsTakeTheRunsSharedPicturesWithoutAWindow) {
  struct Case {
    int idle, pressed, focus;
  };
  const Case cases[] = {{1, 2, 3}, {4, 5, 6}, {31, 32, 33}};
  for (int i = 0; i < 200; ++i) {
    ButtonDialog d;
    const HelpBut* buttons[] = {&d.first, &d.second, &d.heading};
    for (int b = 0; b < 3; ++b) {
      const Case& c = cases[b];
      const int numbers[] = {c.idle, c.pressed, c.focus};
      const enum Picture pictures[] = {Picture::Idle, Picture::Pressed, Picture::Focus};
      for (int p = 0; p < 3; ++p) {
        const QPixmap& held = buttons[b]->PictureOf(pictures[p]);
        ASSERT_FALSE(held.isNull()) << "bitmap " << numbers[p] << " not loaded without a window";
        ASSERT_EQ(held.cacheKey(), LoadBitmapResource(numbers[p]).cacheKey())
            << "bitmap " << numbers[p] << " drawn anew for dialog " << i;
      }
    }
    if (i % 20 == 0) {
      d.Create();
      d.show();
      QApplication::processEvents();
    }
  }
}

TEST(Placement, CentresWithSixteenBitHalvesAndTheOffset) {
  struct Case {
    QRect desktop;
    QSize window;
    int dx, dy;
    QPoint expected;
  };
  const Case cases[] = {
      {QRect(0, 0, 1024, 768), QSize(300, 200), 0, 0, QPoint(362, 284)},
      {QRect(0, 0, 1024, 768), QSize(301, 201), 0, -15, QPoint(362, 269)},
      {QRect(0, 0, 1025, 769), QSize(300, 200), 40, -40, QPoint(402, 244)},
      {QRect(0, 0, 640, 480), QSize(1001, 701), 0, 0,
       QPoint(-180, -110)},  // larger than the desktop
      {QRect(0, 0, 640, 480), QSize(700, 500), 45, 40, QPoint(15, 30)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CentredPosition(c.desktop, c.window, c.dx, c.dy), c.expected)
        << c.window.width() << "x" << c.window.height();
}

TEST(Placement, AWindowIsKeptInsideTheAreaItsTopLeftCornerFirst) {
  struct Case {
    QRect area;
    QRect window;
    QPoint expected;
  };
  const Case cases[] = {
      {QRect(0, 0, 640, 480), QRect(100, 50, 300, 200), QPoint(100, 50)},  // inside: stays
      {QRect(0, 0, 640, 480), QRect(400, 300, 300, 200),
       QPoint(340, 280)},  // out at the right and bottom
      {QRect(0, 0, 640, 480), QRect(-20, -5, 300, 200), QPoint(0, 0)},   // out at the left and top
      {QRect(0, 0, 640, 512), QRect(-51, 82, 742, 348), QPoint(0, 82)},  // wider than the area
      {QRect(0, 0, 640, 512), QRect(-51, -40, 742, 600), QPoint(0, 0)},  // larger both ways
      {QRect(0, 24, 640, 456), QRect(10, 0, 300, 200), QPoint(10, 24)},  // below a panel at the top
      {QRect(1024, 0, 800, 600), QRect(900, 100, 300, 200), QPoint(1024, 100)},  // a second screen
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeptInside(c.area, c.window), c.expected)
        << c.window.x() << "," << c.window.y() << " " << c.window.width() << "x"
        << c.window.height();
}

// The rule still measures the whole desktop; the dialog is then kept inside
// the part that windows may take.
TEST_F(HelpButWidget, ADialogIsPlacedByTheRuleAndKeptOnTheScreen) {
  ButtonDialog d;
  d.Create();
  const QSize size = d.WindowRect().size();
  const QRect desktop(0, 0, size.width() + 40, size.height() + 40);
  struct Case {
    const char* what;
    QRect desktop, available;
    int dx, dy;
    QPoint expected;
  };
  const Case cases[] = {
      {"centred", desktop, desktop, 0, 0, QPoint(20, 20)},
      {"by the rule, shifted", desktop, desktop, 10, -15, QPoint(30, 5)},
      {"shifted off the desktop, kept on it", desktop, desktop, 45, 40, QPoint(40, 40)},
      {"under a panel at the top", desktop, desktop.adjusted(0, 30, 0, 0), 0, 0, QPoint(20, 30)},
      {"larger than the desktop", QRect(0, 0, 100, 80), QRect(0, 0, 100, 80), 0, -15, QPoint(0, 0)},
      {"larger, under a panel", QRect(0, 0, 100, 80), QRect(0, 24, 100, 56), 0, 0, QPoint(0, 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDesktopSource([&] { return c.desktop; }, [&] { return c.available; });
    PlaceOnDesktop(d, c.dx, c.dy);
    EXPECT_EQ(d.WindowRect().topLeft(), c.expected);
    EXPECT_EQ(d.WindowRect().size(), size) << "placement sizes nothing";
  }
}

// A dialog without a placement of its own opens where its template puts it
// from its parent's corner, and still on the screen.
TEST_F(HelpButWidget, ADialogWithoutPlacementIsKeptOnTheScreenWhenShown) {
  SetDesktopSource([] { return QRect(0, 0, 640, 480); });
  ButtonDialog parent;
  parent.Create();
  parent.move(500, 400);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  maxhelp help(&parent, 31);
  help.Create();
  EXPECT_GT(help.WindowRect().right(), 639) << "the template puts it off the screen";
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  const QRect r = help.WindowRect();
  EXPECT_TRUE(QRect(0, 0, 640, 480).contains(r))
      << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

}  // namespace
}  // namespace tb
