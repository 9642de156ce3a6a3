// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The print confirmation (dialog 27): Print (OK) or Cancel, nothing else.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class print : public Dialog {
 public:
  print(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;

 private:
  HelpBut print_, cancel_, dollar_;
};

}  // namespace tb
