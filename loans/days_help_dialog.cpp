// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/days_help_dialog.h"

#include "controls/placement.h"

namespace tb {

days_help::days_help(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId), ok_(this, kIdOk, 10, 11, 12) {}

void days_help::SetupWindow() { PlaceOnDesktop(*this, 0, 0); }

}  // namespace tb
