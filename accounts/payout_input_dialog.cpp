// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/payout_input_dialog.h"

#include "accounts/payout.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kPayoutDeclaration.input.resource, MakeDialogOf<payout>);

}  // namespace

payout::payout(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, PayoutCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float payout::GetBalance() { return balance_ = ReadPayoutFigures(payoutXfer()).balance; }

float payout::GetInterestRate() { return interestRate_ = ReadPayoutFigures(payoutXfer()).rate; }

float payout::GetAnnualPayout() { return annualPayout_ = ReadPayoutFigures(payoutXfer()).payout; }

float payout::GetInflationRate() {
  return inflationRate_ = ReadPayoutFigures(payoutXfer()).inflation;
}

}  // namespace tb
