// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/window_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "platform/window_frame.h"

namespace tb {
namespace {

QFont TitleFont() {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return font;
}

// A title bar's height where no frame is known: the title's line and a
// margin, at least what the style draws for one.
int TitleBarHeight(const QWidget& window) {
  const int line = QFontMetrics(TitleFont()).height() + 12;
  return std::max(line, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

}  // namespace

int TitleWidth(const QWidget& window, const QString& title) {
  // The icon and up to three buttons (minimise, maximise, close), each about
  // as wide as the bar is high, and a margin at each end.
  const int bar = TitleBarHeight(window);
  return QFontMetrics(TitleFont()).horizontalAdvance(title) + 4 * bar + 24;
}

QSize RoomOnScreen(const QWidget& window) {
  const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  QScreen* screen = parent ? parent->screen() : window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {640, 480};
  const std::optional<QMargins> known =
      parent && parent->isVisible() ? KnownFrame(*parent) : std::nullopt;
  const QMargins frame = known ? *known : QMargins(4, TitleBarHeight(window), 4, 4);
  return screen->availableGeometry().size().shrunkBy(frame);
}

}  // namespace tb
