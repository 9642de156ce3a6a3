// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The skeleton that every input dialog shares: its form's edit boxes in
// transfer order, the OK (and Cancel) bitmap buttons, the placement on the
// desktop and the stored input file at set-up, and the close check of OK
// (the validators, the dialog's own check with its messages in order, then
// the stored file whatever the check found). A dialog declares its form, its
// record, its placement and its own check; it adds its commands and getters.
// It computes nothing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/help_but.h"
#include "platform/dialog.h"
#include "storage/input_form.h"

class QAction;
class QMenu;

namespace tb {

class InputFormDialog;

// A dialog's own check of OK: the messages of the figures it refuses, in
// order; none means the figures pass.
using InputCheck = std::vector<std::string> (*)(const InputForm& form,
                                                const std::vector<std::string>& texts);

// The form's bound checks (CheckBounds), the check of most input dialogs.
std::vector<std::string> FormBoundChecks(const InputForm& form,
                                         const std::vector<std::string>& texts);

// Entries that another part of the program adds to every input dialog's
// context menus (input_dialog_menu.h), called each time one opens: `box` is
// the control id of the figure box whose menu it is, its editing entries
// starting at `before`; for the dialog's own menu (a click beside the boxes)
// `box` is 0 and `before` nullptr. Registered from a static initializer;
// returns true so that it can initialize a constant.
using BoxMenuEntries = void (*)(InputFormDialog& dialog, QMenu& menu, QAction* before, int box);
bool RegisterInputMenuEntries(BoxMenuEntries entries);

struct InputDialogDecl {
  const InputForm& form;  // boxes, limits, filters and the stored file
  TransferRecord& xfer;   // the dialog's process-wide record
  int dy = 0;             // centred on the desktop, shifted dy pixels down
  InputCheck check = FormBoundChecks;
  std::array<int, 3> okPictures = {19, 20, 21};  // idle, pressed, focus: Accept
  bool cancelButton = true;                      // a Cancel bitmap button (2) beside OK
};

class InputFormDialog : public Dialog {
 public:
  InputFormDialog(QWidget* parent, int resourceId, const InputDialogDecl& decl);

  const InputForm& Form() const { return form_; }

 protected:
  // Placement, then the stored input file's lines replace the texts that the
  // record gave their boxes (where the file can be read).
  void SetupWindow() override;
  // The validators' answer, then the own check's messages, then the stored
  // file (a refused figure is stored too; a file that cannot be written is
  // skipped). OK closes only when nothing failed.
  bool CanClose() override;

 private:
  const InputForm& form_;
  int dy_;
  InputCheck check_;
  HelpBut ok_;
  std::unique_ptr<HelpBut> cancel_;
};

}  // namespace tb
