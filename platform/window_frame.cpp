// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/window_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace tb {
namespace {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* c) {
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (atom == XCB_ATOM_NONE) {
    static const char kName[] = "_NET_FRAME_EXTENTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr),
        &std::free);
    if (reply) atom = reply->atom;
  }
  return atom;
}

// What the window manager wrote on the window: left, right, top, bottom.
std::optional<QMargins> X11FrameExtents(xcb_connection_t* c, const QWidget& window) {
  const xcb_atom_t atom = FrameExtentsAtom(c);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
      &std::free);
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The window manager counts the screen's pixels; the window's geometry is
  // in Qt's, fewer of them on a scaled screen.
  const qreal scale = window.devicePixelRatio();
  auto side = [scale](uint32_t pixels) { return qRound(pixels / scale); };
  return QMargins(side(v[0]), side(v[2]), side(v[1]), side(v[3]));
}

// Qt's frame, where it makes sense: no side narrower than nothing.
std::optional<QMargins> QtFrame(const QWidget& window) {
  if (!window.isVisible()) return std::nullopt;
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins m(inner.left() - frame.left(), inner.top() - frame.top(),
                   frame.right() - inner.right(), frame.bottom() - inner.bottom());
  if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return std::nullopt;
  return m;
}

// The window that the innermost NeverMapped names.
const QWidget* neverMapped = nullptr;

}  // namespace

NeverMapped::NeverMapped(const QWidget* window) : outer_(neverMapped) { neverMapped = window; }

NeverMapped::~NeverMapped() { neverMapped = outer_; }

std::optional<QMargins> KnownFrame(const QWidget& window) {
  if (!window.isWindow() || !window.internalWinId()) return std::nullopt;
  if (xcb_connection_t* c = X11Connection())
    return &window == neverMapped ? std::nullopt : X11FrameExtents(c, window);
  return QtFrame(window);
}

QRect FramedRect(const QWidget& window) {
  const std::optional<QMargins> frame = KnownFrame(window);
  return frame ? window.geometry().marginsAdded(*frame) : window.geometry();
}

void MoveFramedTo(QWidget& window, QPoint topLeft) {
  const std::optional<QMargins> frame = KnownFrame(window);
  if (frame && X11Connection()) {
    // The window's own corner, measured from the frame the window manager
    // gave: Qt's idea of the frame may still be wrong.
    window.setGeometry(QRect(topLeft + QPoint(frame->left(), frame->top()), window.size()));
  } else {
    window.move(topLeft);
  }
}

}  // namespace tb
