// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/savings_input_dialog.h"

#include "accounts/savings.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered = RegisterDialogClass(kSavingsDeclaration.input.resource, MakeDialogOf<Save>);

}  // namespace

Save::Save(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, SavingsCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float Save::GetBalance() { return balance_ = ReadSavingsFigures(SaveXfer()).balance; }

float Save::GetInterestRate() { return interestRate_ = ReadSavingsFigures(SaveXfer()).rate; }

float Save::GetMonthlyDeposit() { return monthlyDeposit_ = ReadSavingsFigures(SaveXfer()).deposit; }

float Save::GetTaxRate() { return taxRate_ = ReadSavingsFigures(SaveXfer()).tax; }

int16_t Save::GetYears() { return years_ = ReadSavingsFigures(SaveXfer()).years; }

}  // namespace tb
