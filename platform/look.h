// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The look that every dialog shares: the gray dialog face and the two dialog
// fonts ("Times New Roman" 10 served by Liberation Serif, "MS Sans Serif" 8
// by Liberation Sans). It sets colours and fonts; it lays nothing out.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <string>

#include "platform/resource.h"

namespace tb {

inline const QColor kDialogGray(192, 192, 192);

QFont DialogQFont(DialogFont font);
QPalette GrayPalette(const QPalette& base);

// The style that the user named for this run, as Qt takes it: "-style NAME"
// or "-style=NAME" (also with two hyphens) among the program's arguments,
// before the application takes them out, else QT_STYLE_OVERRIDE
// (`styleOverride`, null when unset); "" when the user named none.
std::string RequestedStyle(int argc, const char* const* argv, const char* styleOverride);

// Application-wide set-up: the style (with no cache of its drawn faces)
// and the font substitutions; the number format is the program start's.
// Our own style and
// gray palette are the default; where the user named a style
// (`requestedStyle`) and Qt found it, that style stays, with its own palette.
void ApplyApplicationLook(const std::string& requestedStyle = "");

// The palette of a dialog or window over `base`: the gray dialog face, or
// `base` as it is where the user's style is kept.
QPalette DialogPalette(const QPalette& base);

}  // namespace tb
