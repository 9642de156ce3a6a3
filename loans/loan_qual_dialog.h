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
//
// Once Calculate has found a loan, the dialog's context menus offer "Open as
// a loan…": the loan's input dialog (dialog 3) opens over it with the amount
// set to that maximum loan, the rate and the term in months of the figures
// it was calculated from and an empty payment, to calculate there; the
// loan's stored file changes only when OK ends that dialog.
#pragma once

#include <optional>
#include <string>

#include "controls/help_but.h"
#include "controls/input_form_dialog.h"
#include "output/report_document.h"

namespace tb {

class loanqual : public InputFormDialog {
 public:
  static constexpr int kCalculate = 111;
  static constexpr int kHelp = 112;
  static constexpr int kPrint = 113;

  // Centred on the desktop, without Cancel.
  loanqual(QWidget* parent, int resourceId);

  // The loan's boxes that "Open as a loan…" sets, from the last Calculate
  // that found a loan; none before one (or after one that found none).
  struct LoanFigures {
    std::string amount, rate, months;
  };
  const std::optional<LoanFigures>& FoundLoan() const { return found_; }
  // Opens the loan's input dialog with the found loan; 1 (OK) or 2.
  int OpenAsLoan();
  // The boxes as they stand, as Print prints them, for "Save as PDF…".
  ReportDocument Document() const;

 private:
  void Calculate();
  void OpenHelp();
  void Print();

  HelpBut calculate_;
  HelpBut help_;
  HelpBut print_;
  std::optional<LoanFigures> found_;
};

inline constexpr const char* kOpenAsLoanText = "Open as a loan\u2026";

}  // namespace tb
