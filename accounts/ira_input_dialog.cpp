// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/ira_input_dialog.h"

#include "accounts/ira.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered = RegisterDialogClass(kIraDeclaration.input.resource, MakeDialogOf<ira>);

}  // namespace

ira::ira(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, IraCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float ira::GetContribution() { return contribution_ = ReadIraFigures(iraXfer()).contribution; }

float ira::GetBalance() { return balance_ = ReadIraFigures(iraXfer()).balance; }

float ira::GetInterestRate() { return interestRate_ = ReadIraFigures(iraXfer()).rate; }

int16_t ira::GetYears() { return years_ = ReadIraFigures(iraXfer()).years; }

}  // namespace tb
