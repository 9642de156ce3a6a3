// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `payschd`, the pay-out account's schedule (dialog 26): the parameter list
// box (102) above the yearly table (101), the years box (103), Exit (1),
// Print (109) and Save (104). Everything it shows, prints and saves comes
// from `payoutXfer`.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class payschd : public AccountScheduleDialog {
 public:
  payschd(QWidget* parent, int resourceId);
};

}  // namespace tb
