// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/defcomp_input_dialog.h"

#include "accounts/defcomp.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kDefcompDeclaration.input.resource, MakeDialogOf<Defcmp_data>);

}  // namespace

Defcmp_data::Defcmp_data(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, DefcompCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float Defcmp_data::GetBalance() { return balance_ = ReadDefcompFigures(Defcmp_dataXfer()).balance; }

float Defcmp_data::GetDeferral() {
  return deferral_ = ReadDefcompFigures(Defcmp_dataXfer()).deferral;
}

int16_t Defcmp_data::GetPayPeriods() {
  return payPeriods_ = ReadDefcompFigures(Defcmp_dataXfer()).payPeriods;
}

float Defcmp_data::GetInterestRate() {
  return interestRate_ = ReadDefcompFigures(Defcmp_dataXfer()).rate;
}

int16_t Defcmp_data::GetYears() { return years_ = ReadDefcompFigures(Defcmp_dataXfer()).years; }

}  // namespace tb
