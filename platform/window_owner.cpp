// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/window_owner.h"

#include <QWidget>
#include <QWindow>

namespace tb {

QWidget* ShownOwner(QWidget* parent) {
  for (QWidget* w = parent ? parent->window() : nullptr; w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    if (w->isVisible() && w->windowHandle()) return w;
  return nullptr;
}

void SetOwnerWindow(QWidget& window, QWidget* parent) {
  QWidget* owner = ShownOwner(parent);
  if (!owner && !window.windowHandle()) return;  // nothing to name, nothing to undo
  window.winId();  // the native window, so that its owner can be named
  if (QWindow* handle = window.windowHandle())
    handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

}  // namespace tb
