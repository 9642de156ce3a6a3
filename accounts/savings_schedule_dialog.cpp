// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/savings_schedule_dialog.h"

#include "accounts/savings.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kSavingsDeclaration.schedule.resource, MakeDialogOf<SaveSchedule>);

}  // namespace

SaveSchedule::SaveSchedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kSavingsDeclaration, SavingsCalculator()) {}

}  // namespace tb
