// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `LoanAmort`, the loan amortization's input dialog (dialog 3): the loan's
// boxes and the optional additional principal, Calculate (107) which writes
// the searched payment and a revised amount into their boxes, the two help
// buttons, and the close check of OK that writes "loandat.dll". It shows the
// figures and the messages of the core (loan_input.h, loan_payment.h); it
// computes nothing itself and keeps nothing but `LoanAmortXfer`.
//
// "Lender's terms…" (its menus and Ctrl+T) opens the terms' window
// (lender_terms_dialog.h). With any term given, Calculate writes the level
// payment under the terms, OK refuses what the schedule under them refuses,
// and OK keeps the terms in `LoanLenderTerms` and in "loanterm.txt".
#pragma once

#include "controls/help_but.h"
#include "controls/input_form_dialog.h"
#include "loans/lender_terms.h"

namespace tb {

inline constexpr const char* kLenderTermsMenuText = "Lender's terms\u2026";

class LoanAmort : public InputFormDialog {
 public:
  static constexpr int kCalculate = 107;
  static constexpr int kTermHelp = 118;
  static constexpr int kDaysHelp = 119;

  // Fifteen pixels above the centre, "loandat.dll" (no line for the
  // payment), and the additional-principal and payment checks on OK.
  LoanAmort(QWidget* parent, int resourceId);

  // The terms' window on the boxes as they stand; its OK gives the dialog
  // the terms it took.
  void OpenLenderTerms();
  // The terms that OK will keep; an opened scenario sets them.
  const LenderTerms& Terms() const { return terms_; }
  void SetTerms(const LenderTerms& terms) { terms_ = terms; }

 protected:
  // The stored files: "loandat.dll", then "loanterm.txt" (where it can be
  // read; else the terms of the last accepted OK).
  void SetupWindow() override;
  bool CanClose() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CalculatePayment();
  void OpenTermHelp();
  void OpenDaysHelp();

  HelpBut calculate_;
  HelpBut termHelp_;
  HelpBut daysHelp_;
  LenderTerms terms_;
};

}  // namespace tb
