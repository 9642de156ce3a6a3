// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/ira_schedule_dialog.h"

#include "accounts/ira.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kIraDeclaration.schedule.resource, MakeDialogOf<iraschedule>);

}  // namespace

iraschedule::iraschedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kIraDeclaration, IraCalculator()) {}

}  // namespace tb
