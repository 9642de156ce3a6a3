// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The input dialog of an account calculator, built from its declaration
// (account_form.h) on the input dialogs' skeleton: its form, its record, its
// placement, and the form's bound checks as the check of OK; where the
// declaration has them, the asset-allocation button and "Get Rate:". It
// computes no schedule; a calculator's class (Save, ...) adds its getters.
#pragma once

#include <optional>

#include "accounts/account_form.h"
#include "controls/input_form_dialog.h"

namespace tb {

class AccountInputDialog : public InputFormDialog {
 public:
  AccountInputDialog(QWidget* parent, int resourceId, const AccountCalculator& calculator);

  const AccountCalculator& Calculator() const { return calculator_; }

 private:
  // Runs the asset allocation (dialog 20) over this dialog; its result is
  // not used.
  void OpenAllocation();
  // The overall rate of the allocation's last accepted OK, as "%.2f", becomes
  // the whole text of the rate box; nothing is checked or stored until OK.
  void GetRate();

  const AccountCalculator& calculator_;
  std::optional<HelpBut> allocation_;
};

}  // namespace tb
