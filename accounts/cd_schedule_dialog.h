// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `CDSchedule`, the certificate of deposit's schedule (dialog 11): the
// parameter list box (102) above the monthly table (101), Exit (2), Print
// (109) and Save (103). Everything it shows, prints and saves comes from
// `CDXfer` through the certificate's declaration; it keeps nothing between
// openings.
#pragma once

#include "accounts/account_schedule_dialog.h"

namespace tb {

class CDSchedule : public AccountScheduleDialog {
 public:
  CDSchedule(QWidget* parent, int resourceId);
};

}  // namespace tb
