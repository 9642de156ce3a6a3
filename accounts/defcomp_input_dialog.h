// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `Defcmp_data`, the deferred compensation's input dialog (dialog 1): five
// boxes of 24 characters, OK, Cancel, the asset-allocation button (106) and
// "Get Rate:" (107) for the rate box, and the getters that read
// `Defcmp_dataXfer`. Its set-up and close check are those of every account
// input dialog; the getters need no window.
#pragma once

#include <cstdint>

#include "accounts/account_input_dialog.h"

namespace tb {

class Defcmp_data : public AccountInputDialog {
 public:
  Defcmp_data(QWidget* parent, int resourceId);

  // Each parses its text of Defcmp_dataXfer (empty gives 0), keeps the value
  // and returns it.
  float GetBalance();
  float GetDeferral();
  int16_t GetPayPeriods();
  float GetInterestRate();
  int16_t GetYears();

 private:
  float balance_ = 0;
  float deferral_ = 0;
  int16_t payPeriods_ = 0;
  float interestRate_ = 0;
  int16_t years_ = 0;
};

}  // namespace tb
