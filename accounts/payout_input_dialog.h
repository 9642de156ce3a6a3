// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `payout`, the pay-out account's input dialog (dialog 25): four boxes, OK,
// Cancel, the asset-allocation button (104) and "Get Rate:" (108) for the
// rate box, and the getters that read `payoutXfer`. Its set-up and close
// check are those of every account input dialog; the getters need no window.
#pragma once

#include "accounts/account_input_dialog.h"

namespace tb {

class payout : public AccountInputDialog {
 public:
  payout(QWidget* parent, int resourceId);

  // Each parses its text of payoutXfer (empty gives 0), keeps the value and
  // returns it.
  float GetBalance();
  float GetInterestRate();
  float GetAnnualPayout();
  float GetInflationRate();

 private:
  float balance_ = 0;
  float interestRate_ = 0;
  float annualPayout_ = 0;
  float inflationRate_ = 0;
};

}  // namespace tb
