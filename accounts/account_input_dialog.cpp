#include "accounts/account_input_dialog.h"

#include "accounts/asset_allocation_dialog.h"
#include "controls/placement.h"
#include "storage/figures.h"
#include "storage/input_form.h"

namespace tb {

AccountInputDialog::AccountInputDialog(QWidget* parent, int resourceId,
                                       const AccountCalculator& calculator)
    : Dialog(parent, resourceId, &calculator.xfer),
      calculator_(calculator),
      ok_(this, kIdOk, 19, 20, 21),
      cancel_(this, kIdCancel, 16, 17, 18) {
  for (const FieldSpec& field : calculator.form.fields)
    DeclareEdit(field.id, field.limit, field.filter);
  if (const auto& buttons = calculator.allocation) {
    allocation_.emplace(this, buttons->openButton, 56, 57, 58);
    OnCommand(buttons->openButton, [this] { OpenAllocation(); });
    OnCommand(buttons->getRateButton, [this] { GetRate(); });
  }
}

void AccountInputDialog::SetupWindow() {
  PlaceOnDesktop(*this, 0, calculator_.inputDy);
  std::vector<std::string> texts = EditTexts();
  if (LoadStoredInputs(calculator_.form, texts)) SetEditTexts(texts);
}

bool AccountInputDialog::CanClose() {
  const bool admitted = Dialog::CanClose();
  const std::vector<std::string> texts = EditTexts();
  const std::vector<std::string> messages = CheckBounds(calculator_.form, texts);
  for (const std::string& message : messages) ShowMessage(message);
  // A refused figure is stored too; a file that cannot be written is skipped.
  StoreInputs(calculator_.form, texts);
  return admitted && messages.empty();
}

void AccountInputDialog::OpenAllocation() {
  DCasset allocation(this, kAllocationDialog);
  allocation.Execute();
}

void AccountInputDialog::GetRate() {
  DCasset allocation(this, kAllocationDialog);
  const float rate = allocation.GetRate();
  SetEditText(calculator_.allocation->rateEdit, Format("%.2f", static_cast<double>(rate)));
}

}  // namespace tb
