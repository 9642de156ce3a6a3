// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `about` (dialog 14), the About window: the product name and version, an
// authorship line and a rights notice, each with a small dollar sign beside
// it, and the Exit picture as OK. It has no commands of its own: the dollar
// signs are decorations, so the window opens with Exit in focus and Enter
// closes it.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class about : public Dialog {
 public:
  about(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;  // centred on the desktop

 private:
  HelpBut nameDollar_, authorDollar_, rightsDollar_, ok_;
};

}  // namespace tb
