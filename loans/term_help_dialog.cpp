// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/term_help_dialog.h"

#include "controls/placement.h"

namespace tb {

term_help::term_help(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId), ok_(this, kIdOk, 10, 11, 12) {}

void term_help::SetupWindow() { PlaceOnDesktop(*this, 0, 0); }

}  // namespace tb
