// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Where a dialog stands on the desktop: centred, shifted by a fixed offset.
// The halves are 16-bit integer divisions that truncate toward zero, so the
// rule gives a window larger than the desktop a negative edge; the dialog is
// then kept inside the screen's available area, its top-left corner first.
// It moves; it sizes nothing.
#pragma once

#include <QPoint>
#include <QRect>

namespace tb {

class Dialog;

// The top-left corner for a window of size `window` on `desktop`.
QPoint CentredPosition(const QRect& desktop, const QSize& window, int dx, int dy);

// Moves `dialog` (its size kept) to its centred position plus (dx, dy), and
// from there inside the available area where it would stick out.
void PlaceOnDesktop(Dialog& dialog, int dx, int dy);

}  // namespace tb
