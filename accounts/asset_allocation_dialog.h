// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `DCasset`, the asset allocation (dialog 20): five holdings' rates and
// shares, Calculate (107) which writes the overall rate into box 101 and the
// ten figures into "aadat.dll", and OK without a close check of its own, so
// that OK always keeps the eleven texts in `DCassetXfer`. `GetRate` needs no
// window: the retirement input dialogs build a `DCasset` only to call it.
#pragma once

#include "accounts/asset_allocation.h"
#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

inline const int kAllocationDialog = kAllocationDeclaration.input.resource;

class DCasset : public Dialog {
 public:
  DCasset(QWidget* parent, int resourceId);

  // The overall rate of the last accepted OK in this run (0 before any).
  float GetRate();

 protected:
  // 45 pixels right of and 40 below the centre, then "aadat.dll" replaces the
  // ten inputs' texts; the overall rate keeps the record's.
  void SetupWindow() override;

 private:
  void Calculate();

  HelpBut ok_;
  HelpBut cancel_;
  float fetchedRate_ = 0;
};

}  // namespace tb
