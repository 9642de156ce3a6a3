// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/defcomp_schedule_dialog.h"

#include "accounts/defcomp.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kDefcompDeclaration.schedule.resource, MakeDialogOf<DefcompSch>);

}  // namespace

DefcompSch::DefcompSch(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kDefcompDeclaration, DefcompCalculator()) {}

}  // namespace tb
