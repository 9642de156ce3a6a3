// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `more`, the additional-principal comparison (dialog 12): the loan paid with
// its regular payment beside the same loan with its additional principal,
// in ten boxes filled at set-up from `LoanAmortXfer`, and Exit (OK). When
// the figures give nothing to compare, the boxes keep the texts of
// `moreXfer`. It shows the core's texts (loans/comparison.h); it computes
// nothing itself. Under lender's terms both columns follow them, as the
// command line's comparison does, and the PDF is not offered.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class more : public Dialog {
 public:
  more(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;  // centred on the desktop, then the boxes

 private:
  HelpBut ok_;
};

}  // namespace tb
