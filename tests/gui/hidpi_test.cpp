// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// On a HiDPI screen (QT_SCALE_FACTOR=2; the suite runs these tests once
// more at that scale) every picture has the screen's pixel density, so it
// is drawn sharp, and still takes its own size in the dialog, frame whole.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <memory>

#include "controls/placement.h"
#include "gui/test_support.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_qual_dialog.h"
#include "output/print_dialog.h"
#include "platform/owner_draw_button.h"
#include "resources/bitmaps.h"
#include "shell/about_dialog.h"

namespace tb {
namespace {

TEST(HiDpi, PicturesHaveTheScreensPixelDensityAndTheirOwnSize) {
  const qreal density = qApp->devicePixelRatio();
  const struct {
    int number, width, height;
  } cases[] = {{10, 60, 48}, {28, 70, 40}, {50, 24, 24}, {34, 135, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const QPixmap picture = LoadBitmapResource(c.number);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(c.width, c.height));
    EXPECT_EQ(picture.size(), QSize(c.width, c.height) * density);
  }
  // The frame stands at the picture's own right and bottom edges, not
  // beyond them in a larger image.
  const QImage exit = LoadBitmapResource(10).toImage();
  EXPECT_EQ(exit.pixel(exit.width() - 1, exit.height() / 2), qRgb(0, 0, 0));
  EXPECT_EQ(exit.pixel(exit.width() / 2, exit.height() - 1), qRgb(0, 0, 0));
}

TEST(HiDpi, ABitmapButtonTakesItsPicturesSizeInTheDialog) {
  print confirmation(nullptr, 27);
  confirmation.Create();
  EXPECT_EQ(confirmation.Control(kIdOk)->size(), QSize(60, 48));
  EXPECT_EQ(confirmation.Control(102)->size(), QSize(24, 24));
}

// A 1280x1024 screen at the test's scale: at scale 2 the loan input is
// wider than the screen, and the rule alone would put its left edge at -51
// (-102 pixels). It scrolls inside a window as wide as the screen, at its
// left edge; the dialogs that fit stand where the rule puts them.
class HiDpiPlacement : public test::SeamFixture {};

TEST_F(HiDpiPlacement, EveryDialogStaysOnA1280By1024Screen) {
  const qreal density = qApp->devicePixelRatio();
  const QRect screen(0, 0, qRound(1280 / density), qRound(1024 / density));
  SetDesktopSource([screen] { return screen; });
  const struct {
    const char* what;
    std::function<std::unique_ptr<Dialog>()> make;
    int dy;
  } cases[] = {
      {"loan input", [] { return std::make_unique<LoanAmort>(nullptr, 3); }, -15},
      {"qualifier", [] { return std::make_unique<loanqual>(nullptr, 30); }, 0},
      {"About", [] { return std::make_unique<about>(nullptr, 14); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Dialog> d = c.make();
    d->Create();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    const QRect r = d->WindowRect();
    SCOPED_TRACE(testing::Message()
                 << r.x() << "," << r.y() << " " << r.width() << "x" << r.height());
    const QPoint rule = CentredPosition(screen, r.size(), 0, c.dy);
    EXPECT_EQ(r.left(), r.width() <= screen.width() ? rule.x() : 0);
    EXPECT_EQ(r.top(), r.height() <= screen.height() ? rule.y() : 0);
  }
}

}  // namespace
}  // namespace tb
