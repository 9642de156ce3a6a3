// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The window that a new dialog or message box stands above: the window it
// was opened from, or, while that one is not on the screen yet (a message
// shown from a dialog's set-up, the splash run from the launcher's), the
// nearest window up the line of parents that is. A window manager keeps a
// window above the one it names as its owner only when that one is mapped.
#pragma once

class QWidget;

namespace tb {

// The nearest shown top-level window of `parent` and its ancestors, or
// nullptr when none is shown.
QWidget* ShownOwner(QWidget* parent);

// Names `window`'s owner to the window manager: ShownOwner(`parent`), or the
// program's windows as a group when none is shown. Call before the window
// is shown.
void SetOwnerWindow(QWidget& window, QWidget* parent);

}  // namespace tb
