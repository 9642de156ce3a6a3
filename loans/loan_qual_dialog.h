// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `loanqual`, the home loan qualifier (dialog 30): five input boxes and five
// result boxes, Calculate (111) which writes the largest payments, loan and
// purchase prices into their boxes, Help (112) which opens `maxhelp`, Print
// (113) which prints the boxes as they stand, and OK (the Exit picture),
// which stores "lonqual.dll" and tests no figure. Tab goes down the boxes as
// they stand on the screen, from the income. It shows the texts and the
// messages of the core (loan_qualifier.h); it computes nothing itself.
#pragma once

#include "controls/help_but.h"
#include "controls/input_form_dialog.h"

namespace tb {

class loanqual : public InputFormDialog {
 public:
  static constexpr int kCalculate = 111;
  static constexpr int kHelp = 112;
  static constexpr int kPrint = 113;

  // Centred on the desktop, without Cancel.
  loanqual(QWidget* parent, int resourceId);

 private:
  void Calculate();
  void OpenHelp();
  void Print();

  HelpBut calculate_;
  HelpBut help_;
  HelpBut print_;
};

}  // namespace tb
