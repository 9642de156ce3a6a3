// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The file-name dialog of Save (dialog 29): one edit for the name, letters,
// digits and the point only. The last accepted name survives in SaveDialXfer
// for the whole run and stands selected in the box when the dialog opens, so
// that a name typed replaces it. It asks for a name; it writes no file.
#pragma once

#include <memory>
#include <string>

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class TransferRecord;
TransferRecord& SaveDialXfer();
// The last name given to a table saved as CSV, apart from the reports'.
TransferRecord& CsvSaveDialXfer();

class SaveDial : public Dialog {
 public:
  static constexpr int kNameEdit = 101;
  static constexpr const char* kNameFilter = "0-9A-Za-z.";
  SaveDial(QWidget* parent, int resourceId);

  // The name held in SaveDialXfer; needs no window.
  static std::string GetFileName();
  // The same question for a table saved as CSV, its last name its own.
  static std::unique_ptr<SaveDial> ForCsv(QWidget* parent);

 protected:
  // A file-name dialog of the same shape whose last name lives in `xfer` and
  // whose box takes the characters of `filter`.
  SaveDial(QWidget* parent, int resourceId, TransferRecord& xfer, const char* filter = kNameFilter);
  void SetupWindow() override;

 private:
  HelpBut accept_, cancel_;
};

}  // namespace tb
