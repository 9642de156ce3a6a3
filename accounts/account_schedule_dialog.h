// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The schedule dialog of an account calculator, built from its declaration
// (storage/calculator.h: its table, its title and columns for the PDF, its
// inputs' block) and the mechanism that the declaration runs
// (account_form.h): at set-up it places itself, empties its list boxes, sets
// their tab stops, fills them from the input dialog's record and shows the
// calculator's messages after the rows; Print (109) and Save (103 or 104)
// write the calculator's report through PrintReport and SaveReport. It never
// reads the stored input file, and its print and save never read the list
// boxes: each computes afresh from the record. The rows' table offers their
// chart (output/chart_dialog.h), kept from the rows computed at set-up, and
// their PDF (output/pdf_report_dialogs.h).
//
// The table's context menu also offers "Show in today's money…" (the
// question of dialog 61): the table then gains a "Today's money" column after
// its own, the window grows by that column, the rule's line stands under the
// parameter row, and Print, Save and the chart carry the same; and "Save with
// inputs…", the saved report with the block of its inputs after it.
#pragma once

#include <QRect>
#include <map>

#include "accounts/account_form.h"
#include "controls/help_but.h"
#include "output/report_document.h"
#include "output/schedule_chart.h"
#include "platform/dialog.h"

class QLabel;
class QMenu;

namespace tb {

inline constexpr int kIdPrint = 109;
inline constexpr const char* kSaveWithInputsMenuText = "Save with inputs\u2026";

class AccountScheduleDialog : public Dialog {
 public:
  // `declaration` is the account's own, whose run reaches `calculator`.
  AccountScheduleDialog(QWidget* parent, int resourceId, const tb::Calculator& declaration,
                        const AccountCalculator& calculator);

  const tb::Calculator& Declaration() const { return declaration_; }
  const AccountCalculator& Calculator() const { return calculator_; }
  // What "Save as PDF…" writes: the schedule computed afresh from the record,
  // with the chart of the rows.
  ReportDocument Document() const;
  const ReportOptions& Options() const { return options_; }
  // Shows the schedule with `options` (today's money or the figures as they are).
  void ShowWith(const ReportOptions& options);
  // The rule's line under the parameter row and the column's title; nullptr
  // until today's money is first shown.
  QLabel* RuleLabel() const { return rule_; }
  QLabel* ColumnTitle() const { return title_; }

 protected:
  void SetupWindow() override;

 private:
  void Fill(bool messages);
  void Lay();
  void AskTodaysMoney();
  void Print();
  void Save();
  void SaveWithInputs();

  const tb::Calculator& declaration_;
  const AccountCalculator& calculator_;
  ReportOptions options_;
  ScheduleChart chart_;
  HelpBut close_;
  HelpBut print_;
  HelpBut save_;
  // The window's and its controls' places as the template made them.
  QRect frame_;
  std::map<QWidget*, QRect> places_;
  QLabel* rule_ = nullptr;
  QLabel* title_ = nullptr;
};

}  // namespace tb
