// The input dialog of an account calculator, built from its declaration
// (account_form.h) on the input dialogs' skeleton: its form, its record, its
// placement, and the form's bound checks as the check of OK. It computes no
// schedule; a calculator's class (Save, ...) adds its getters and whatever
// else its dialog has.
#pragma once

#include "accounts/account_form.h"
#include "storage/input_form_dialog.h"

namespace tb {

class AccountInputDialog : public InputFormDialog {
 public:
  AccountInputDialog(QWidget* parent, int resourceId, const AccountCalculator& calculator);

  const AccountCalculator& Calculator() const { return calculator_; }

 private:
  const AccountCalculator& calculator_;
};

}  // namespace tb
