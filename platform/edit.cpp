// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

#include "platform/filter_validator.h"
#include "platform/seams.h"

namespace tb {

Edit::Edit(QWidget* parent, int id, int bufferSize, const std::string& filter)
    : QLineEdit(parent), id_(id), bufferSize_(bufferSize) {
  setMaxLength(bufferSize - 1);
  if (!filter.empty()) {
    validator_ = new FilterValidator(filter, this);
    setValidator(validator_);
    // What is left of the refused characters after each accepted change is
    // all that may stay: a deleted one cannot come back.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& now) { validator_->Tolerate(now); });
    validator_->OnRefused([this] { Beep(this); });
  }
}

std::string Edit::Text() const { return text().toLatin1().toStdString(); }

void Edit::SetText(const std::string& text) {
  const QString now = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  if (validator_) validator_->Tolerate(now);  // the program's text stands as it is
  setText(now);
}

bool Edit::IsValid() const { return !validator_ || validator_->Admits(text()); }

void Edit::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString clip = QGuiApplication::clipboard()->text(mode);
  if (clip.isEmpty()) return;  // nothing to paste
  const QString pasted = clip.trimmed();
  if (pasted.isEmpty()) return Beep(this);  // blanks and line ends alone
  insert(pasted);                           // one change, judged whole by the filter
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Paste();
    event->accept();
    return;
  }
  // Not every platform turns these keys into a context-menu event.
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (menuKey || shiftF10) {
    OpenMenu(mapToGlobal(cursorRect().center()));
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

namespace {

// The standard menu's Paste: named so from Qt 6.5, known by its words before.
bool IsPasteAction(const QAction& action) {
  return action.objectName() == QLatin1String("edit-paste") ||
         action.text().startsWith(QLineEdit::tr("&Paste"));
}

}  // namespace

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  OpenMenu(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(cursorRect().center())
                                                          : event->globalPos());
  event->accept();
}

void Edit::OpenMenu(const QPoint& globalPos) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (!IsPasteAction(*action)) continue;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this] { Paste(); });
  }
  menu->exec(globalPos);
}

}  // namespace tb
