// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/splash.h"

#include "controls/placement.h"

namespace tb {

splash::splash(QWidget* parent, int resourceId) : Dialog(parent, resourceId) {}

void splash::SetupWindow() {
  SetTimer(kTimerId, kShowMilliseconds);
  PlaceOnDesktop(*this, 0, 0);
}

void splash::EvTimer(int) {
  KillTimer(kTimerId);
  PostCloseRequest();
}

}  // namespace tb
