// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/cd_schedule_dialog.h"

#include "accounts/cd.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kCDDeclaration.schedule.resource, MakeDialogOf<CDSchedule>);

}  // namespace

CDSchedule::CDSchedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kCDDeclaration, CDCalculator()) {}

}  // namespace tb
