// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `helpbox` (dialog 4), the help viewer: the first 223 lines of
// "readme.txt" in list box 101, OK (1) and Print (102). It reads the file
// again at every opening and again when it prints (the list is not
// consulted); it reads and changes no figure.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

// The viewer's transfer record: the data of list box 101. It stays empty;
// the viewer fills the list box directly.
struct helpboxXfer {};
helpboxXfer& HelpboxXfer();

class helpbox : public Dialog {
 public:
  static constexpr int kHelpList = 101;
  static constexpr int kPrint = 102;

  helpbox(QWidget* parent, int resourceId);

 protected:
  // Centred; the list emptied and filled from "readme.txt". A file that
  // cannot be opened leaves the list empty, without a message.
  void SetupWindow() override;

 private:
  // The print confirmation, then the printer: the file's lines and 17 fill
  // lines. A help file that cannot be opened prints the fill lines alone.
  void PrintHelpText();

  HelpBut ok_, print_;
};

}  // namespace tb
