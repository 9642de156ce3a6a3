// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "platform/context_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <vector>

namespace tb {
namespace {

// Catches the target's context-menu requests: the mouse's (on a list's
// viewport too) and the keyboard's.
class ContextMenu : public QObject {
 public:
  // Making the target the parent ties the filter's lifetime to the target's, so nothing else has
  // to delete it.
  explicit ContextMenu(QWidget& target) : QObject(&target), target_(target) {
    // AddContextMenuEntry finds the filter again by this name. The class declares no meta-object
    // of its own, so no other direct child of the target may bear the name.
    setObjectName(QStringLiteral("tb-context-menu"));
  }

  void Add(ContextMenuEntry entry) { entries_.push_back(std::move(entry)); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) {
      auto* e = static_cast<QContextMenuEvent*>(event);
      QPoint where = e->pos();
      // A position from the viewport is relative to the viewport, while Show() expects the
      // target's coordinates.
      if (watched != &target_) where = static_cast<QWidget*>(watched)->mapTo(&target_, where);
      if (e->reason() == QContextMenuEvent::Keyboard) where = KeyboardPoint();
      Show(where);
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool menuKey = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
      const bool shiftF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
      // The modifiers must match exactly: Ctrl+Shift+F10 is left to the target.
      if (menuKey || shiftF10) {
        Show(KeyboardPoint());
        return true;
      }
    }
    return false;
  }

 private:
  // The menu is built anew on each opening, which is how `enabled` gets asked again. `actions`
  // runs parallel to `entries_`, so an index in one finds its partner in the other.
  void Show(QPoint where) {
    QMenu menu(&target_);
    std::vector<QAction*> actions;
    for (const ContextMenuEntry& entry : entries_) {
      QAction* action = menu.addAction(QString::fromStdString(entry.text));
      action->setEnabled(!entry.enabled || entry.enabled());
      actions.push_back(action);
    }
    // exec() blocks until the menu closes and returns null when it is dismissed; null equals none
    // of the actions, so nothing runs.
    QAction* chosen = menu.exec(target_.mapToGlobal(where));
    for (std::size_t i = 0; i < actions.size(); ++i)
      if (chosen == actions[i]) entries_[i].run();
  }

  // Beside the current row, or the target's corner when it has none.
  QPoint KeyboardPoint() const {
    if (auto* list = qobject_cast<QListWidget*>(&target_)) {
      if (QListWidgetItem* item = list->currentItem()) {
        const QRect r = list->visualItemRect(item);
        return list->viewport()->mapTo(&target_, r.center());
      }
    }
    // A target 400 wide and 200 high opens its menu at (100, 50).
    return QPoint(target_.width() / 4, target_.height() / 4);
  }

  QWidget& target_;
  std::vector<ContextMenuEntry> entries_;
};

}  // namespace

void AddContextMenuEntry(QWidget& target, ContextMenuEntry entry) {
  auto* menu =
      target.findChild<ContextMenu*>(QStringLiteral("tb-context-menu"), Qt::FindDirectChildrenOnly);
  if (!menu) {
    menu = new ContextMenu(target);
    target.installEventFilter(menu);
    // A list's mouse events arrive at its viewport and its key presses at the list itself, so the
    // filter has to sit on both.
    if (auto* list = qobject_cast<QListWidget*>(&target))
      list->viewport()->installEventFilter(menu);
  }
  menu->Add(std::move(entry));
}

}  // namespace tb
