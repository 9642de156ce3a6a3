// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "controls/placement.h"

#include <cstdint>

#include "platform/dialog.h"
#include "platform/seams.h"
#include "platform/window_placement.h"

namespace tb {

// Each half is truncated before the subtraction, so odd sizes can differ by a pixel from halving
// the difference: desktop 1366 and window 401 give 683 - 200 = 483, not 482.
QPoint CentredPosition(const QRect& desktop, const QSize& window, int dx, int dy) {
  auto half = [](int v) { return static_cast<int16_t>(static_cast<int16_t>(v) / 2); };
  return QPoint(half(desktop.width()) - half(window.width()) + dx,
                half(desktop.height()) - half(window.height()) + dy);
}

void PlaceOnDesktop(Dialog& dialog, int dx, int dy) {
  auto place = [&dialog, dx, dy] {
    const QPoint p = CentredPosition(DesktopRect(), dialog.WindowRect().size(), dx, dy);
    dialog.MoveWindow(p.x(), p.y());
    KeepOnScreen(dialog);
  };
  place();
  // The dialog keeps the same function, which reads the desktop and window size anew on each run.
  dialog.SetPlacement(place);
}

}  // namespace tb
