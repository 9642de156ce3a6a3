// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `DefcompSch`, the deferred compensation's schedule (dialog 2): the
// parameter list box (102) above the yearly table (101), Exit (2, there is no
// button 1), Print (109) and Save (103). Everything it shows, prints and
// saves comes from `Defcmp_dataXfer`.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class DefcompSch : public AccountScheduleDialog {
 public:
  DefcompSch(QWidget* parent, int resourceId);
};

}  // namespace tb
