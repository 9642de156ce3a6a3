// On a HiDPI screen (QT_SCALE_FACTOR=2; the suite runs these tests once
// more at that scale) every picture has the screen's pixel density, so it
// is drawn sharp, and still takes its own size in the dialog, frame whole.
#include <QApplication>
#include <QImage>

#include "gui/test_support.h"
#include "output/print_dialog.h"
#include "platform/owner_draw_button.h"
#include "resources/bitmaps.h"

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

}  // namespace
}  // namespace tb
