// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `helpbox` (dialog 4), the help viewer: the first 223 lines of
// "readme.txt" (the working directory's, or else the installed one) in list
// box 101, OK (1) and Print (102). It reads the file again at every opening
// and again when it prints (the list is not consulted); it reads and changes
// no figure.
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
  // Centred; the list emptied and filled from "readme.txt". With no help
  // text to open the list stays empty, without a message.
  void SetupWindow() override;

 private:
  // The print confirmation, then the printer: the file's lines and 17 fill
  // lines. With no help text to open it prints the fill lines alone.
  void PrintHelpText();

  HelpBut ok_, print_;
};

}  // namespace tb
