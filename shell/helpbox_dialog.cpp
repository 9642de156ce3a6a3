// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "shell/helpbox_dialog.h"

#include "controls/placement.h"
#include "output/report_dialogs.h"
#include "platform/list_box.h"
#include "shell/help_text.h"

namespace tb {

helpboxXfer& HelpboxXfer() {
  static helpboxXfer xfer;
  return xfer;
}

helpbox::helpbox(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId), ok_(this, kIdOk, 10, 11, 12), print_(this, kPrint, 22, 23, 24) {
  OnCommand(kPrint, [this] { PrintHelpText(); });
}

void helpbox::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  ListBox* list = TableControl(kHelpList);
  // A line longer than the list is wide stays whole: the list scrolls
  // sideways, as wide as its longest line (not its first).
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setUniformItemSizes(false);
  list->ClearList();
  for (const std::string& line : ViewerHelpLines()) list->AddString(line);
}

void helpbox::PrintHelpText() {
  PrintReport(
      *this, [] { return PrintedHelpText(ViewerHelpLines()); }, "help text");
}

}  // namespace tb
