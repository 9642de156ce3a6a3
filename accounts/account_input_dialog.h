// The input dialog of an account calculator, built from its declaration
// (account_form.h): the edit boxes of its form in transfer order, OK and
// Cancel as bitmap buttons, the placement and the stored input file at
// set-up, and the close check of OK. It computes no schedule; a calculator's
// class (Save, ...) adds its getters and whatever else its dialog has.
#pragma once

#include "accounts/account_form.h"
#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class AccountInputDialog : public Dialog {
 public:
  AccountInputDialog(QWidget* parent, int resourceId, const AccountCalculator& calculator);

  const AccountCalculator& Calculator() const { return calculator_; }

 protected:
  // Placement on the desktop, then the stored input file's lines replace the
  // texts that the record gave the boxes (where the file exists).
  void SetupWindow() override;
  // The validators' answer, then every bound check with its message in the
  // form's order, then the stored input file whatever the checks found. OK
  // closes only when nothing failed.
  bool CanClose() override;

 private:
  const AccountCalculator& calculator_;
  HelpBut ok_;
  HelpBut cancel_;
};

}  // namespace tb
