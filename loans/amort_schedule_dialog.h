// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `AmortSchedule`, the loan's amortization schedule (dialog 15): the
// parameter row, the payment-by-payment table and six one-line boxes of
// totals and additional principal, filled at set-up from `LoanAmortXfer`;
// Exit (2), Print (109), More Info (110, the comparison `more`) and Save
// (111). Print and Save compute the report afresh from the record and never
// read the list boxes; the dialog keeps nothing between openings. The rows'
// table (101) offers their chart, kept from the rows computed at set-up, and
// their PDF (output/pdf_report_dialogs.h).
//
// With lender's terms given (LoanLenderTerms), the rows are the schedule
// under them, named by their dates, the title names the terms, Print and
// Save write the command line's texts of it, and the menus of the dialog
// and its table offer "Payoff on a date…" and "Check a statement…"
// (lender_schedule_dialogs.h); "Save as PDF…" writes the same rows under the
// same titles (LenderDocument) with the terms in its inputs.
#pragma once

#include "controls/help_but.h"
#include "loans/lender_schedule.h"
#include "output/report_document.h"
#include "output/schedule_chart.h"
#include "platform/dialog.h"

namespace tb {

// The loan of the record under the terms of LoanLenderTerms: the schedule
// that the window, the comparison and the payoff show.
LenderSchedule LoanUnderTerms();

class AmortSchedule : public Dialog {
 public:
  static constexpr int kPrint = 109;
  static constexpr int kMoreInfo = 110;
  static constexpr int kSave = 111;

  AmortSchedule(QWidget* parent, int resourceId);

  // What "Save as PDF…" writes: the table computed afresh from the record,
  // with the chart of the rows; under lender's terms, the schedule under them.
  ReportDocument Document() const;

 protected:
  // Eleven pixels above the centre; the list boxes emptied, given their tab
  // stops and filled (all eight stay empty when the guard fails).
  void SetupWindow() override;

 private:
  void ShowClassic();
  void ShowUnderTerms();
  void Print();
  void Save();
  void OpenComparison();

  ScheduleChart chart_;
  HelpBut close_;
  HelpBut print_;
  HelpBut moreInfo_;
  HelpBut save_;
};

}  // namespace tb
