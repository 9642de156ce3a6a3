#include "controls/input_form_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "controls/placement.h"
#include "platform/edit.h"

namespace tb {
namespace {

std::vector<InputMenuEntries>& MenuEntries() {
  static std::vector<InputMenuEntries> entries;
  return entries;
}

}  // namespace

bool RegisterInputMenuEntries(InputMenuEntries entries) {
  MenuEntries().push_back(entries);
  return true;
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
  // Boxes without a line in the file keep the record's texts.
  std::vector<std::string> texts = EditTexts();
  if (LoadStoredInputs(form_, texts)) SetEditTexts(texts);
  for (const FieldSpec& field : form_.fields)
    if (Edit* box = EditControl(field.id))
      box->SetMenuEntries([this, id = field.id](QMenu& menu, QAction* first) {
        for (InputMenuEntries entries : MenuEntries()) entries(*this, menu, first, id);
      });
}

void InputFormDialog::OpenMenu(const QPoint& globalPos) {
  QMenu menu(this);
  for (InputMenuEntries entries : MenuEntries()) entries(*this, menu, nullptr, 0);
  if (!menu.isEmpty()) menu.exec(globalPos);
}

void InputFormDialog::contextMenuEvent(QContextMenuEvent* event) {
  OpenMenu(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center())
                                                          : event->globalPos());
  event->accept();
}

void InputFormDialog::keyPressEvent(QKeyEvent* event) {
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (menuKey || shiftF10) {
    OpenMenu(mapToGlobal(rect().center()));
    event->accept();
    return;
  }
  Dialog::keyPressEvent(event);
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
