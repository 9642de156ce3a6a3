// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/cd_input_dialog.h"

#include "accounts/cd.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered = RegisterDialogClass(kCDDeclaration.input.resource, MakeDialogOf<CD>);

}  // namespace

CD::CD(QWidget* parent, int resourceId) : AccountInputDialog(parent, resourceId, CDCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float CD::GetInterestRate() { return interestRate_ = ReadCDFigures(CDXfer()).rate; }

int16_t CD::GetMonths() { return months_ = ReadCDFigures(CDXfer()).months; }

float CD::GetBalance() { return balance_ = ReadCDFigures(CDXfer()).balance; }

}  // namespace tb
