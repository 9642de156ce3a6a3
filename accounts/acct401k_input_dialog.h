// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `acct401k`, the 401K account's input dialog (dialog 23): seven boxes, OK,
// Cancel, the asset-allocation button (109) and "Get Rate:" (108) for the
// rate box, and the getters that read `acct401kXfer`. Its set-up and close
// check are those of every account input dialog; the getters need no window.
#pragma once

#include <cstdint>

#include "accounts/account_input_dialog.h"

namespace tb {

class acct401k : public AccountInputDialog {
 public:
  acct401k(QWidget* parent, int resourceId);

  // Each parses its text of acct401kXfer (empty gives 0), keeps the value
  // and returns it. GetPayPeriods gives the figure before the schedule
  // truncates it.
  float GetContribution();
  float GetInterestRate();
  float GetMatchLimit();
  float GetPayPeriods();
  float GetMatchPercent();
  int16_t GetYears();
  float GetBalance();

 private:
  float contribution_ = 0;
  float interestRate_ = 0;
  float matchLimit_ = 0;
  float payPeriods_ = 0;
  float matchPercent_ = 0;
  int16_t years_ = 0;
  float balance_ = 0;
};

}  // namespace tb
