// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/chart_save_dialog.h"

#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// One record, made on the first call and handed out by reference, joins the dialog to GetFileName,
// so the name can be read after the dialog is destroyed.
TransferRecord& SaveChartDialXfer() {
  static TransferRecord record({kLongLimit});
  return record;
}

SaveChartDial::SaveChartDial(QWidget* parent, int resourceId)
    : SaveDial(parent, resourceId, SaveChartDialXfer(), kChartNameFilter) {}

std::string SaveChartDial::GetFileName() { return SaveChartDialXfer().Text(0); }

}  // namespace tb
