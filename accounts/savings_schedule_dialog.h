// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `SaveSchedule`, the savings account's schedule (dialog 9): the parameter
// list box (102) above the yearly table (101), Exit (1), Print (109) and
// Save (103). Everything it shows, prints and saves comes from `SaveXfer`
// through the savings declaration; it keeps nothing between openings.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class SaveSchedule : public AccountScheduleDialog {
 public:
  SaveSchedule(QWidget* parent, int resourceId);
};

}  // namespace tb
