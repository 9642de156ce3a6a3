// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/print_dialog.h"

#include "controls/placement.h"

namespace tb {

// Confirms a print job through two buttons whose ids, kIdOk and kIdCancel, carry the answer; the
// third button is decoration.
print::print(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId),
      print_(this, kIdOk, 22, 23, 24),
      cancel_(this, kIdCancel, 16, 17, 18),
      dollar_(this, 102, 50, 51, 52, ButtonUse::Decoration) {}

void print::SetupWindow() { PlaceOnDesktop(*this, 0, 0); }

}  // namespace tb
