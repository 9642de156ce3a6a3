// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The schedule dialog of an account calculator, built from its declaration
// (account_form.h): at set-up it places itself, empties its list boxes, sets
// their tab stops, fills them from the input dialog's record and shows the
// calculator's messages after the rows; Print (109) and Save (103 or 104)
// write the calculator's report through PrintReport and SaveReport. It never
// reads the stored input file, and its print and save never read the list
// boxes: each computes afresh from the record. The rows' table offers their
// chart (output/chart_dialog.h), kept from the rows computed at set-up.
#pragma once

#include "accounts/account_form.h"
#include "controls/help_but.h"
#include "output/schedule_chart.h"
#include "platform/dialog.h"

namespace tb {

inline constexpr int kIdPrint = 109;

class AccountScheduleDialog : public Dialog {
 public:
  AccountScheduleDialog(QWidget* parent, int resourceId, const AccountCalculator& calculator);

  const AccountCalculator& Calculator() const { return calculator_; }

 protected:
  void SetupWindow() override;

 private:
  void Print();
  void Save();

  const AccountCalculator& calculator_;
  ScheduleChart chart_;
  HelpBut close_;
  HelpBut print_;
  HelpBut save_;
};

}  // namespace tb
