// The input dialog of an account calculator, built from its declaration
// (account_form.h): the edit boxes of its form in transfer order, OK and
// Cancel as bitmap buttons, the placement and the stored input file at
// set-up, and the close check of OK; where the declaration has them, the
// asset-allocation button and "Get Rate:". It computes no schedule; a
// calculator's class (Save, ...) adds its getters.
#pragma once

#include <optional>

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
  // Runs the asset allocation (dialog 20) over this dialog; its result is
  // not used.
  void OpenAllocation();
  // The overall rate of the allocation's last accepted OK, as "%.2f", becomes
  // the whole text of the rate box; nothing is checked or stored until OK.
  void GetRate();

  const AccountCalculator& calculator_;
  HelpBut ok_;
  HelpBut cancel_;
  std::optional<HelpBut> allocation_;
};

}  // namespace tb
