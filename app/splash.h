// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The splash window shown once at start-up: the product name and version. It
// closes itself after 1500 ms (Escape closes it earlier); it takes no input.
#pragma once

#include "platform/dialog.h"

namespace tb {

class splash : public Dialog {
 public:
  static constexpr int kTimerId = 1;
  static constexpr int kShowMilliseconds = 1500;

  splash(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;
  void EvTimer(int id) override;
};

}  // namespace tb
