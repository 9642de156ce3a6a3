// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "controls/input_form_dialog.h"

#include <QMenu>

#include "controls/input_dialog_menu.h"
#include "controls/placement.h"
#include "platform/edit.h"

namespace tb {
namespace {

std::vector<BoxMenuEntries>& BoxEntries() {
  static std::vector<BoxMenuEntries> entries;
  return entries;
}

// The registered entries in the input dialog's menu: on a box, above its
// editing entries; on the dialog, after what the menu holds.
void AddBoxEntries(InputFormDialog& dialog, QWidget* box, QMenu& menu) {
  int id = 0;
  if (box)
    for (const FieldSpec& field : dialog.Form().fields)
      if (dialog.EditControl(field.id) == box) id = field.id;
  QAction* before = box && !menu.actions().isEmpty() ? menu.actions().first() : nullptr;
  for (BoxMenuEntries entries : BoxEntries()) entries(dialog, menu, before, id);
}

}  // namespace

bool RegisterInputMenuEntries(BoxMenuEntries entries) {
  static const bool added = AddInputMenuEntries(AddBoxEntries);
  BoxEntries().push_back(entries);
  return added;
}

std::vector<std::string> FormBoundChecks(const InputForm& form,
                                         const std::vector<std::string>& texts) {
  return CheckBounds(form, texts);
}

InputFormDialog::InputFormDialog(QWidget* parent, int resourceId, const InputDialogDecl& decl)
    : Dialog(parent, resourceId, &decl.xfer),
      form_(decl.form),
      dy_(decl.dy),
      check_(decl.check),
      ok_(this, kIdOk, decl.okPictures[0], decl.okPictures[1], decl.okPictures[2]) {
  if (decl.cancelButton) cancel_ = std::make_unique<HelpBut>(this, kIdCancel, 16, 17, 18);
  for (const FieldSpec& field : form_.fields) DeclareEdit(field.id, field.limit, field.filter);
}

void InputFormDialog::SetupWindow() {
  PlaceOnDesktop(*this, 0, dy_);
  InstallInputDialogMenu(*this);
  // Boxes without a line in the file keep the record's texts.
  std::vector<std::string> texts = EditTexts();
  if (LoadStoredInputs(form_, texts)) SetEditTexts(texts);
}

bool InputFormDialog::CanClose() {
  const bool admitted = Dialog::CanClose();
  const std::vector<std::string> texts = EditTexts();
  const std::vector<std::string> messages =
      check_ ? check_(form_, texts) : std::vector<std::string>();
  for (const std::string& message : messages) ShowMessage(message);
  StoreInputs(form_, texts);
  return admitted && messages.empty();
}

}  // namespace tb
