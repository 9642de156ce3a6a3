// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `schd401k`, the 401K account's schedule (dialog 24): the parameter list box
// (101) above the yearly table (102), Exit (1), Print (109) and Save (103).
// Everything it shows, prints and saves comes from `acct401kXfer`.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class schd401k : public AccountScheduleDialog {
 public:
  schd401k(QWidget* parent, int resourceId);
};

}  // namespace tb
