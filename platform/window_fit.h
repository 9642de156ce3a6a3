// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// How large a window of its own size may be and must be: wide enough for the
// window manager to show its whole title, and no larger than the room its
// screen gives it, frame and all. It measures; it moves nothing.
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace tb {

// The width that the inside of a window needs for its frame to show `title`
// whole: the title in the title bar's font, bold as most window managers draw
// it, and room beside it for the window's icon and its buttons.
int TitleWidth(const QWidget& window, const QString& title);

// The room for the inside of `window` on its screen (its parent's, the
// primary screen while it has none): the screen's available area less the
// frame that the window manager drew around the parent's window, or less a
// title bar and thin borders where no frame is known.
QSize RoomOnScreen(const QWidget& window);

}  // namespace tb
