// The file-name dialog of a chart's Save (dialog 41): one edit for the name
// of the picture, letters, digits and the point only, as for a report. The
// last accepted name survives in SaveChartDialXfer for the whole run, apart
// from the report's. It asks for a name; it writes no file.
#pragma once

#include <string>

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class TransferRecord;
TransferRecord& SaveChartDialXfer();

class SaveChartDial : public Dialog {
 public:
  static constexpr int kNameEdit = 101;
  SaveChartDial(QWidget* parent, int resourceId);

  // The name held in SaveChartDialXfer; needs no window.
  static std::string GetFileName();

 protected:
  void SetupWindow() override;

 private:
  HelpBut accept_, cancel_;
};

}  // namespace tb
