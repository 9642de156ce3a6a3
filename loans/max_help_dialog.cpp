// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/max_help_dialog.h"

namespace tb {

maxhelp::maxhelp(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId), ok_(this, kIdOk, 10, 11, 12) {
  for (int i = 0; i < kDecorations; ++i)
    decorations_[i] =
        std::make_unique<HelpBut>(this, kFirstDecoration + i, 50, 51, 52, ButtonUse::Decoration);
}

}  // namespace tb
