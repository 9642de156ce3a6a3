// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/account_input_dialog.h"

#include "accounts/asset_allocation_dialog.h"
#include "storage/figures.h"

namespace tb {

// Wires an account's declaration to the input form dialog, and where the declaration has
// allocation buttons, connects one to the allocation dialog and the other to the rate edit.
AccountInputDialog::AccountInputDialog(QWidget* parent, int resourceId,
                                       const AccountCalculator& calculator)
    : InputFormDialog(parent, resourceId,
                      {.form = calculator.form, .xfer = calculator.xfer, .dy = calculator.inputDy}),
      calculator_(calculator) {
  if (const auto& buttons = calculator.allocation) {
    allocation_.emplace(this, buttons->openButton, 56, 57, 58);
    OnCommand(buttons->openButton, [this] { OpenAllocation(); });
    OnCommand(buttons->getRateButton, [this] { GetRate(); });
  }
}

void AccountInputDialog::OpenAllocation() {
  DCasset allocation(this, kAllocationDialog);
  allocation.Execute();
}

void AccountInputDialog::GetRate() {
  // Built only to be asked for its rate; it is not executed, so no second dialog runs.
  DCasset allocation(this, kAllocationDialog);
  const float rate = allocation.GetRate();
  // The allocation can be dereferenced without a test, because the constructor connects this
  // handler only where the declaration has one.
  SetEditText(calculator_.allocation->rateEdit, Format("%.2f", static_cast<double>(rate)));
}

}  // namespace tb
