// The look that every dialog shares: the gray dialog face and the two dialog
// fonts ("Times New Roman" 10 served by Liberation Serif, "MS Sans Serif" 8
// by Liberation Sans). It sets colours and fonts; it lays nothing out.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/resource.h"

namespace tb {

inline const QColor kDialogGray(192, 192, 192);

QFont DialogQFont(DialogFont font);
QPalette GrayPalette(const QPalette& base);

// Application-wide set-up: the style (with no cache of its drawn faces) and
// the font substitutions. The number format is the program start's.
void ApplyApplicationLook();

}  // namespace tb
