// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `term_help` (dialog 17), opened by the loan input's help button beside the
// term: a table of terms in months and in years and its Exit button (OK).
// It shows text; it reads and changes no figure.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class term_help : public Dialog {
 public:
  term_help(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;  // centred on the desktop

 private:
  HelpBut ok_;
};

}  // namespace tb
