// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "controls/input_dialog_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <vector>

#include "controls/input_form_dialog.h"
#include "platform/edit.h"

namespace tb {
namespace {

std::vector<InputMenuEntries>& Entries() {
  static std::vector<InputMenuEntries> entries;
  return entries;
}

// The box's own menu, Paste going through the box's paste (trimmed, judged
// by its filter), as the box's menu does.
std::unique_ptr<QMenu> BoxMenu(Edit& box) {
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    const bool paste = action->objectName() == QLatin1String("edit-paste") ||
                       action->text().startsWith(QLineEdit::tr("&Paste"));
    if (!paste) continue;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, &box, [&box] { box.Paste(); });
  }
  return menu;
}

// Catches the context-menu requests of the dialog and of its boxes: the
// mouse's and the keyboard's (the Menu key and Shift+F10, which not every
// platform turns into a context-menu event).
class MenuFilter : public QObject {
 public:
  explicit MenuFilter(InputFormDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (event->type() == QEvent::ContextMenu) {
      auto* e = static_cast<QContextMenuEvent*>(event);
      Show(widget, e->globalPos());
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool menuKey = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
      const bool shiftF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
      if (menuKey || shiftF10) {
        // The box with the focus, else the dialog.
        QWidget* on = widget;
        if (widget == &dialog_ && dynamic_cast<Edit*>(dialog_.focusWidget()))
          on = dialog_.focusWidget();
        Show(on, on->mapToGlobal(QPoint(on->width() / 4, on->height() / 2)));
        return true;
      }
    }
    return false;
  }

 private:
  void Show(QWidget* on, QPoint where) {
    const std::unique_ptr<QMenu> menu = InputDialogMenu(dialog_, on);
    menu->exec(where);
  }

  InputFormDialog& dialog_;
};

}  // namespace

bool AddInputMenuEntries(InputMenuEntries entries) {
  Entries().push_back(entries);
  return true;
}

std::unique_ptr<QMenu> InputDialogMenu(InputFormDialog& dialog, QWidget* on) {
  auto* box = dynamic_cast<Edit*>(on);
  std::unique_ptr<QMenu> menu = box ? BoxMenu(*box) : std::make_unique<QMenu>(&dialog);
  for (InputMenuEntries entries : Entries()) {
    if (!menu->isEmpty()) menu->addSeparator();
    entries(dialog, box, *menu);
  }
  return menu;
}

void InstallInputDialogMenu(InputFormDialog& dialog) {
  auto* filter = new MenuFilter(dialog);
  dialog.installEventFilter(filter);
  for (const FieldSpec& field : dialog.Form().fields)
    if (Edit* box = dialog.EditControl(field.id)) box->installEventFilter(filter);
}

}  // namespace tb
