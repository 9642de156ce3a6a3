// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/save_dialog.h"

#include "controls/placement.h"
#include "platform/edit.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// Ties a file-name dialog to a function-local static record, built on first use, that outlives
// each dialog and its window.
TransferRecord& SaveDialXfer() {
  static TransferRecord record({kLongLimit});
  return record;
}

SaveDial::SaveDial(QWidget* parent, int resourceId)
    : SaveDial(parent, resourceId, SaveDialXfer()) {}

SaveDial::SaveDial(QWidget* parent, int resourceId, TransferRecord& xfer, const char* filter)
    : Dialog(parent, resourceId, &xfer),
      accept_(this, kIdOk, 19, 20, 21),
      cancel_(this, kIdCancel, 16, 17, 18) {
  DeclareEdit(kNameEdit, kLongLimit, filter);
}

TransferRecord& CsvSaveDialXfer() {
  static TransferRecord record({kLongLimit});
  return record;
}

// Reads only the shared record: a name typed into a dialog built on another `xfer` does not show
// up here.
std::string SaveDial::GetFileName() { return SaveDialXfer().Text(0); }

std::unique_ptr<SaveDial> SaveDial::ForCsv(QWidget* parent) {
  return std::unique_ptr<SaveDial>(new SaveDial(parent, 29, CsvSaveDialXfer()));
}

void SaveDial::SetupWindow() {
  PlaceOnDesktop(*this, 40, -40);
  // The box has the focus with the last name selected, as a dialog's first
  // box always had: a name typed replaces it, an arrow key keeps it.
  if (Edit* name = EditControl(kNameEdit)) name->selectAll();
}

}  // namespace tb
