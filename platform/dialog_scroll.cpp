// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/dialog_scroll.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialog>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/seams.h"
#include "platform/window_frame.h"
#include "platform/window_placement.h"

namespace tb {

DialogScroll::DialogScroll(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
  dialog->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (area_ && now && surface_->isAncestorOf(now)) area_->ensureWidgetVisible(now);
  });
}

void DialogScroll::Fit() {
  const QSize whole = surface_ ? surface_->size() : dialog_->size();
  if (!area_) {
    const QSize frame = FramedRect(*dialog_).size() - dialog_->size();
    const QSize room = AvailableDesktopRect().size() - frame;
    if (whole.width() <= room.width() && whole.height() <= room.height()) return;
    Start();
  }
  Show(whole);
}

void DialogScroll::Start() {
  QWidget* focus = dialog_->focusWidget();
  std::vector<QWidget*> children;
  for (QObject* o : dialog_->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) children.push_back(w);
  surface_ = new QWidget;
  surface_->setFixedSize(dialog_->size());
  surface_->setBackgroundRole(QPalette::Window);
  surface_->setAutoFillBackground(true);
  area_ = new QScrollArea(dialog_);
  area_->setFrameShape(QFrame::NoFrame);
  // The scroll bars and the wheel move it; Tab passes it by to the controls.
  area_->setFocusPolicy(Qt::NoFocus);
  area_->viewport()->setBackgroundRole(QPalette::Window);
  // Each control at its place, over the same controls as before: the order
  // of the children is kept, and with it what stands above what and Tab.
  for (QWidget* w : children) Adopt(w);
  area_->setWidget(surface_);
  area_->show();
  if (focus) focus->setFocus();
}

void DialogScroll::Adopt(QWidget* child) {
  if (!surface_ || child->parentWidget() != dialog_ || child->isWindow() || child == area_) return;
  const bool shown = !child->isHidden();
  const QRect place = child->geometry();
  child->setParent(surface_);
  child->setGeometry(place);
  if (shown) child->show();
}

void DialogScroll::Show(QSize whole) {
  const QSize frame = FramedRect(*dialog_).size() - dialog_->size();
  const QSize room = AvailableDesktopRect().size() - frame;
  // A scroll bar takes room from the other way, which may then need one too.
  const int bar = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
  bool across = whole.width() > room.width();
  bool down = whole.height() > room.height();
  if (across && !down) down = whole.height() + bar > room.height();
  if (down && !across) across = whole.width() + bar > room.width();
  const QSize shown = QSize(std::min(whole.width() + (down ? bar : 0), room.width()),
                            std::min(whole.height() + (across ? bar : 0), room.height()))
                          .expandedTo(QSize(4 * bar, 4 * bar));
  shown_ = shown;
  dialog_->setFixedSize(shown);
  area_->setGeometry(QRect(QPoint(0, 0), shown));
}

bool DialogScroll::eventFilter(QObject* watched, QEvent* event) {
  if (watched != dialog_) return false;
  if (!area_) {
    // A window that grows on the screen (a schedule's column of today's
    // money) is fitted and kept on it again.
    if (event->type() == QEvent::Resize && dialog_->isVisible())
      QMetaObject::invokeMethod(
          this,
          [this] {
            Fit();
            KeepOnScreen(*dialog_);
          },
          Qt::QueuedConnection);
    return false;
  }
  if (event->type() == QEvent::ChildAdded) {
    // Made after the controls moved: it joins them once it is whole.
    if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
      QMetaObject::invokeMethod(
          this,
          [this, w = QPointer<QWidget>(w)] {
            if (w) Adopt(w);
          },
          Qt::QueuedConnection);
  } else if (event->type() == QEvent::Resize) {
    // A size that the dialog gives itself is the size of what scrolls.
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    if (size != shown_) {
      surface_->setFixedSize(size);
      QMetaObject::invokeMethod(
          this, [this] { Fit(); }, Qt::QueuedConnection);
    }
  }
  return false;
}

}  // namespace tb
