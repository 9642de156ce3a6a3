// A calculator dialog whose own window is not built yet: it shows its
// caption and closes with OK or Escape. It computes nothing.
#pragma once

#include "platform/dialog.h"

namespace tb {

class PendingDialog : public Dialog {
 public:
  PendingDialog(QWidget* parent, int resourceId);

 protected:
  void SetupWindow() override;
};

}  // namespace tb
