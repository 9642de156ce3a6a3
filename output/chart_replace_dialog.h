// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The question before a chart's Save replaces a file (dialog 42): the file's
// name in its text, Save (OK) to replace it or Cancel to keep it, in the
// shape of the print confirmation. It asks; it writes no file.
#pragma once

#include <string>

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class ReplaceChartDial : public Dialog {
 public:
  static constexpr int kResource = 42;
  static constexpr int kQuestion = 101;

  ReplaceChartDial(QWidget* parent, int resourceId, std::string fileName);

 protected:
  void SetupWindow() override;

 private:
  std::string fileName_;
  HelpBut save_, cancel_;
};

}  // namespace tb
