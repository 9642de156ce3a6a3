// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `Save`, the savings account's input dialog (dialog 8): five boxes, OK and
// Cancel, and the getters that read `SaveXfer`. Its set-up and close check
// are those of every account input dialog; the getters need no window, so a
// schedule builds a `Save` without creating it only to read the figures.
#pragma once

#include <cstdint>

#include "accounts/account_input_dialog.h"

namespace tb {

class Save : public AccountInputDialog {
 public:
  Save(QWidget* parent, int resourceId);

  // Each parses its text of SaveXfer (empty gives 0), keeps the value and
  // returns it.
  float GetBalance();
  float GetInterestRate();
  float GetMonthlyDeposit();
  float GetTaxRate();
  int16_t GetYears();

 private:
  float balance_ = 0;
  float interestRate_ = 0;
  float monthlyDeposit_ = 0;
  float taxRate_ = 0;
  int16_t years_ = 0;
};

}  // namespace tb
