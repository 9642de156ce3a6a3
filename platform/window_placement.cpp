// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/window_placement.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "platform/seams.h"
#include "platform/window_frame.h"

namespace tb {
namespace {

// The window manager puts its frame around a new window a moment after it is
// mapped, and tells no widget: look for it every few milliseconds for a
// while. A desktop without window manager never gives one, and the first
// placement stands.
constexpr int kFrameCheckMilliseconds = 10;
constexpr int kFrameChecks = 200;

}  // namespace

QPoint KeptInside(const QRect& area, const QRect& window) {
  // Right and bottom edges first, so that the top-left corner has the last word.
  const int left =
      std::max(area.left(), std::min(window.left(), area.left() + area.width() - window.width()));
  const int top =
      std::max(area.top(), std::min(window.top(), area.top() + area.height() - window.height()));
  return QPoint(left, top);
}

void KeepOnScreen(QWidget& window) {
  const QRect framed = FramedRect(window);
  const QPoint inside = KeptInside(AvailableDesktopRect(), framed);
  if (inside != framed.topLeft()) MoveFramedTo(window, inside);
}

WindowPlacement::WindowPlacement(QWidget* window, std::function<void()> place)
    : QObject(window),
      window_(window),
      place_(std::move(place)),
      neverMapped_(!window->internalWinId()) {
  window->installEventFilter(this);
  frameWatch_.setInterval(kFrameCheckMilliseconds);
  connect(&frameWatch_, &QTimer::timeout, this, [this] { WatchForFrame(); });
}

void WindowPlacement::Place() {
  if (place_) place_();
  KeepOnScreen(*window_);
}

bool WindowPlacement::HasFrame() const { return KnownFrame(*window_).has_value(); }

void WindowPlacement::WatchForFrame() {
  if (settled_) return frameWatch_.stop();
  if (HasFrame()) {
    settled_ = true;
    frameWatch_.stop();
    Place();
  } else if (++frameChecks_ >= kFrameChecks) {
    settled_ = true;
    frameWatch_.stop();
  }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || settled_) return false;
  switch (event->type()) {
    case QEvent::Show: {
      if (shown_) break;
      shown_ = true;
      // The window is mapped after this event; made since the placement, it
      // has never been mapped before, and so has no frame yet.
      const NeverMapped unmapped(neverMapped_ ? window_ : nullptr);
      Place();
      if (HasFrame()) {
        settled_ = true;  // the frame was known already: the position is final
      } else {
        frameWatch_.start();
      }
      break;
    }
    case QEvent::Move:
    case QEvent::Resize:
      if (shown_) WatchForFrame();  // often the first news of the frame
      break;
    case QEvent::Hide:
      if (shown_) {  // minimised or closed before any frame came
        settled_ = true;
        frameWatch_.stop();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tb
