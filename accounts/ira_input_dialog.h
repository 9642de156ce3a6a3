// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `ira`, the IRA's input dialog (dialog 21): four boxes, OK and Cancel, the
// button that opens the asset allocation (102) and "Get Rate:" (103), and the
// getters that read `iraXfer`. Its set-up, close check and asset-allocation
// buttons are those of every account input dialog that declares them; the
// getters need no window, so a schedule builds an `ira` without creating it
// only to read the figures.
#pragma once

#include <cstdint>

#include "accounts/account_input_dialog.h"

namespace tb {

class ira : public AccountInputDialog {
 public:
  ira(QWidget* parent, int resourceId);

  // Each parses its text of iraXfer (empty gives 0), keeps the value and
  // returns it.
  float GetContribution();
  float GetBalance();
  float GetInterestRate();
  int16_t GetYears();

 private:
  float contribution_ = 0;
  float balance_ = 0;
  float interestRate_ = 0;
  int16_t years_ = 0;
};

}  // namespace tb
