// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/owner_draw_button.h"

#include <QPainter>

namespace tb {

// Turns presses, releases, showing and focus changes into repaints that the client carries out.
// Each goes through Draw, which stores the action and state and schedules an update; paintEvent
// later hands the stored pair to the client. Only the newest pair is kept, so of several events
// before one paint the client sees the last. The client is not owned and must outlive its use
// here.
OwnerDrawButton::OwnerDrawButton(QWidget* parent, int id) : QAbstractButton(parent), id_(id) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::pressed, this, [this] { Draw(DrawAction::Select, true); });
  connect(this, &QAbstractButton::released, this, [this] { Draw(DrawAction::Select, false); });
}

void OwnerDrawButton::SetClient(OwnerDrawClient* client) {
  client_ = client;
  const bool decoration = client_ && client_->Decoration();
  // Without a client this counts as no decoration, so clearing the client gives focus and mouse
  // back.
  setFocusPolicy(decoration ? Qt::NoFocus : Qt::StrongFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents, decoration);
}

void OwnerDrawButton::Draw(DrawAction action, bool state) {
  action_ = action;
  state_ = state;
  update();
}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (client_) client_->DrawItem(painter, rect(), action_, state_);
}

void OwnerDrawButton::showEvent(QShowEvent* event) {
  QAbstractButton::showEvent(event);
  Draw(DrawAction::Entire, false);
}

void OwnerDrawButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  Draw(DrawAction::Focus, true);
}

void OwnerDrawButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  Draw(DrawAction::Focus, false);
}

}  // namespace tb
