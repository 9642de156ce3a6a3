// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/fund_input_dialog.h"

#include "accounts/fund.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered = RegisterDialogClass(kFundDeclaration.input.resource, MakeDialogOf<fund>);

}  // namespace

fund::fund(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, FundCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float fund::GetMonthlyDeposit() { return monthlyDeposit_ = ReadFundFigures(fundXfer()).deposit; }

float fund::GetBalance() { return balance_ = ReadFundFigures(fundXfer()).balance; }

float fund::GetInterestRate() { return interestRate_ = ReadFundFigures(fundXfer()).rate; }

float fund::GetTaxRate() { return taxRate_ = ReadFundFigures(fundXfer()).tax; }

int16_t fund::GetYears() { return years_ = ReadFundFigures(fundXfer()).years; }

}  // namespace tb
