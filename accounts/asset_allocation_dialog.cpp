// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/asset_allocation_dialog.h"

#include "accounts/asset_allocation.h"
#include "controls/placement.h"
#include "platform/dialog_classes.h"
#include "storage/input_form.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kAllocationDeclaration.input.resource, MakeDialogOf<DCasset>);

}  // namespace

DCasset::DCasset(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId, &DCassetXfer()),
      ok_(this, kIdOk, 19, 20, 21),
      cancel_(this, kIdCancel, 16, 17, 18) {
  for (const FieldSpec& field : DCassetForm().fields)
    DeclareEdit(field.id, field.limit, field.filter);
  OnCommand(kAllocationCalculate, [this] { Calculate(); });
}

float DCasset::GetRate() { return fetchedRate_ = AllocationRate(DCassetXfer()); }

void DCasset::SetupWindow() {
  PlaceOnDesktop(*this, 45, 40);
  std::vector<std::string> texts = EditTexts();
  if (LoadStoredInputs(DCassetForm(), texts)) SetEditTexts(texts);
}

void DCasset::Calculate() {
  const std::vector<std::string> texts = EditTexts();
  const AllocationResult result = CalculateAllocation(texts);
  if (result.totalExceeds) ShowMessage(kAllocationTotalMessage);
  SetEditText(kOverallRateBox, result.overallText);
  // The ten figures are stored whether or not the total passed.
  StoreInputs(DCassetForm(), texts);
}

}  // namespace tb
