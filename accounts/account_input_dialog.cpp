#include "accounts/account_input_dialog.h"

namespace tb {

AccountInputDialog::AccountInputDialog(QWidget* parent, int resourceId,
                                       const AccountCalculator& calculator)
    : InputFormDialog(parent, resourceId,
                      {.form = calculator.form, .xfer = calculator.xfer, .dy = calculator.inputDy}),
      calculator_(calculator) {}

}  // namespace tb
