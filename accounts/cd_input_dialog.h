// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `CD`, the certificate of deposit's input dialog (dialog 10): three boxes,
// OK and Cancel, and the getters that read `CDXfer`. Its set-up and close
// check are those of every account input dialog; the getters need no window,
// so a schedule builds a `CD` without creating it only to read the figures.
#pragma once

#include <cstdint>

#include "accounts/account_input_dialog.h"

namespace tb {

class CD : public AccountInputDialog {
 public:
  CD(QWidget* parent, int resourceId);

  // Each parses its text of CDXfer (empty gives 0), keeps the value and
  // returns it.
  float GetInterestRate();
  int16_t GetMonths();
  float GetBalance();

 private:
  float interestRate_ = 0;
  int16_t months_ = 0;
  float balance_ = 0;
};

}  // namespace tb
