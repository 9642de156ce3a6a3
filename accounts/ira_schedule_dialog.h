// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `iraschedule`, the IRA's schedule (dialog 22): the parameter list box (101)
// above the yearly table (102), Exit (2), Print (109) and Save (103).
// Everything it shows, prints and saves comes from `iraXfer` through the
// IRA's declaration; it keeps nothing between openings.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class iraschedule : public AccountScheduleDialog {
 public:
  iraschedule(QWidget* parent, int resourceId);
};

}  // namespace tb
