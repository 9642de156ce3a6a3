// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `fundschedule`, the mutual fund's schedule (dialog 6): the parameter list
// box (101) above the yearly table (102), Exit (1), Print (109) and Save
// (103). Everything it shows, prints and saves comes from `fundXfer` through
// the fund's declaration; it keeps nothing between openings.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class fundschedule : public AccountScheduleDialog {
 public:
  fundschedule(QWidget* parent, int resourceId);
};

}  // namespace tb
