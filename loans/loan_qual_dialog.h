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
// a loan…" and "Open the loan's schedule…" (before, both are disabled and
// say "Calculate first"). Each takes the figures in the boxes as they stand,
// calculating again where the inputs changed since the last Calculate (and
// opening nothing when that finds no loan): the loan's input dialog (dialog
// 3) over the stored loan's boxes, with the amount set to the maximum loan,
// the rate, the term in months, the first payment next month by the
// program's clock and the payment that the loan's own Calculate finds for
// them. "Open as a loan…" shows that dialog, whose OK alone stores the
// loan; "Open the loan's schedule…" shows the schedule of those boxes
// straight away (dialog 15) and stores nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  // Whether a Calculate has found a loan: what the loan's entries need.
  bool Calculated() const { return calculated_.has_value(); }
  // Opens the loan's input dialog with the qualifier's loan; 1 (OK) or 2
  // (also when there is no loan to open).
  int OpenAsLoan();
  // Shows the schedule of the qualifier's loan; 2 when there is none.
  int OpenSchedule();
  // The boxes as they stand, as Print prints them, for "Save as PDF…".
  ReportDocument Document() const;

 private:
  void Calculate();
  void OpenHelp();
  void Print();
  // The loan's input dialog, set up and filled with the qualifier's loan and
  // its calculated payment; nullptr when the boxes hold no loan.
  std::unique_ptr<Dialog> LoanDialog();

  HelpBut calculate_;
  HelpBut help_;
  HelpBut print_;
  // The inputs that the last Calculate which found a loan read.
  std::optional<std::vector<std::string>> calculated_;
};

inline constexpr const char* kOpenAsLoanText = "Open as a loan\u2026";
inline constexpr const char* kOpenLoanScheduleText = "Open the loan's schedule\u2026";
// What a loan's entry adds to its text while there is no loan to open.
inline constexpr const char* kCalculateFirstText = " (Calculate first)";

}  // namespace tb
