#include "output/chart_save_dialog.h"

#include "controls/placement.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

TransferRecord& SaveChartDialXfer() {
  static TransferRecord record({kLongLimit});
  return record;
}

SaveChartDial::SaveChartDial(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId, &SaveChartDialXfer()),
      accept_(this, kIdOk, 19, 20, 21),
      cancel_(this, kIdCancel, 16, 17, 18) {
  DeclareEdit(kNameEdit, kLongLimit, "0-9A-Za-z.");
}

std::string SaveChartDial::GetFileName() { return SaveChartDialXfer().Text(0); }

void SaveChartDial::SetupWindow() { PlaceOnDesktop(*this, 40, -40); }

}  // namespace tb
