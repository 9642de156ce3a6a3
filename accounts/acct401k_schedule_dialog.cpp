// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/acct401k_schedule_dialog.h"

#include "accounts/acct401k.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kAcct401kDeclaration.schedule.resource, MakeDialogOf<schd401k>);

}  // namespace

schd401k::schd401k(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, kAcct401kDeclaration, Acct401kCalculator()) {}

}  // namespace tb
