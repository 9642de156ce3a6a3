// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `LoanAmort`, the loan amortization's input dialog (dialog 3): the loan's
// boxes and the optional additional principal, Calculate (107) which writes
// the searched payment and a revised amount into their boxes, the two help
// buttons, and the close check of OK that writes "loandat.dll". It shows the
// figures and the messages of the core (loan_input.h, loan_payment.h); it
// computes nothing itself and keeps nothing but `LoanAmortXfer`.
#pragma once

#include "controls/help_but.h"
#include "controls/input_form_dialog.h"

namespace tb {

class LoanAmort : public InputFormDialog {
 public:
  static constexpr int kCalculate = 107;
  static constexpr int kTermHelp = 118;
  static constexpr int kDaysHelp = 119;

  // Fifteen pixels above the centre, "loandat.dll" (no line for the
  // payment), and the additional-principal and payment checks on OK.
  LoanAmort(QWidget* parent, int resourceId);

 private:
  void CalculatePayment();
  void OpenTermHelp();
  void OpenDaysHelp();

  HelpBut calculate_;
  HelpBut termHelp_;
  HelpBut daysHelp_;
};

}  // namespace tb
