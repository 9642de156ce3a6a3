// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `days_help` (dialog 18), opened by the loan input's help button beside the
// days box: how the interest of the days before the first payment is treated,
// and its Exit button (OK). It shows text; it reads and changes no figure.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class days_help : public Dialog {
 public:
  days_help(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;  // centred on the desktop

 private:
  HelpBut ok_;
};

}  // namespace tb
