// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/fund_schedule_dialog.h"

#include "accounts/fund.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kFundDeclaration.schedule.resource, MakeDialogOf<fundschedule>);

}  // namespace

fundschedule::fundschedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kFundDeclaration, FundCalculator()) {}

}  // namespace tb
