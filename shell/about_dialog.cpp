// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "shell/about_dialog.h"

#include "controls/placement.h"

namespace tb {

// Ties four bitmap buttons of the dialog template to members through their control ids, giving the
// three dollar signs the same picture numbers, and places the window when it is set up.
about::about(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId),
      nameDollar_(this, 102, 50, 51, 52, ButtonUse::Decoration),
      authorDollar_(this, 103, 50, 51, 52, ButtonUse::Decoration),
      rightsDollar_(this, 104, 50, 51, 52, ButtonUse::Decoration),
      ok_(this, kIdOk, 10, 11, 12) {}

void about::SetupWindow() { PlaceOnDesktop(*this, 0, 0); }

}  // namespace tb
