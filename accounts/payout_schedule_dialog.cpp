// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/payout_schedule_dialog.h"

#include "accounts/payout.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kPayoutDeclaration.schedule.resource, MakeDialogOf<payschd>);

}  // namespace

payschd::payschd(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kPayoutDeclaration, PayoutCalculator()) {}

}  // namespace tb
