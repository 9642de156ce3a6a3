// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/acct401k_input_dialog.h"

#include "accounts/acct401k.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kAcct401kDeclaration.input.resource, MakeDialogOf<acct401k>);

}  // namespace

acct401k::acct401k(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, Acct401kCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float acct401k::GetContribution() {
  return contribution_ = ReadAcct401kFigures(acct401kXfer()).contribution;
}

float acct401k::GetInterestRate() {
  return interestRate_ = ReadAcct401kFigures(acct401kXfer()).rate;
}

float acct401k::GetMatchLimit() {
  return matchLimit_ = ReadAcct401kFigures(acct401kXfer()).matchLimit;
}

float acct401k::GetPayPeriods() {
  return payPeriods_ = ReadAcct401kFigures(acct401kXfer()).payPeriodsFigure;
}

float acct401k::GetMatchPercent() {
  return matchPercent_ = ReadAcct401kFigures(acct401kXfer()).matchPercent;
}

int16_t acct401k::GetYears() { return years_ = ReadAcct401kFigures(acct401kXfer()).years; }

float acct401k::GetBalance() { return balance_ = ReadAcct401kFigures(acct401kXfer()).balance; }

}  // namespace tb
