// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `fund`, the mutual fund's input dialog (dialog 5): five boxes, OK and
// Cancel, and the getters that read `fundXfer`. Its set-up and close check
// are those of every account input dialog; the getters need no window, so a
// schedule builds a `fund` without creating it only to read the figures.
#pragma once

#include <cstdint>

#include "accounts/account_input_dialog.h"

namespace tb {

class fund : public AccountInputDialog {
 public:
  fund(QWidget* parent, int resourceId);

  // Each parses its text of fundXfer (empty gives 0), keeps the value and
  // returns it.
  float GetMonthlyDeposit();
  float GetBalance();
  float GetInterestRate();
  float GetTaxRate();
  int16_t GetYears();

 private:
  float monthlyDeposit_ = 0;
  float balance_ = 0;
  float interestRate_ = 0;
  float taxRate_ = 0;
  int16_t years_ = 0;
};

}  // namespace tb
