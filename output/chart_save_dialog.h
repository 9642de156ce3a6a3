// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The file-name dialog of a chart's Save (dialog 41): the report's file-name
// dialog in shape and rules (letters, digits and the point), and "/" for a
// folder of the working folder, with a record of its own, so the last
// accepted picture name survives in SaveChartDialXfer for the whole run apart
// from the report's. It asks for a name; it writes no file.
#pragma once

#include <string>

#include "output/save_dialog.h"

namespace tb {

TransferRecord& SaveChartDialXfer();

class SaveChartDial : public SaveDial {
 public:
  static constexpr const char* kChartNameFilter = "0-9A-Za-z./";
  SaveChartDial(QWidget* parent, int resourceId);

  // The name held in SaveChartDialXfer; needs no window.
  static std::string GetFileName();
};

}  // namespace tb
