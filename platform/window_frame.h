// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The window manager's frame around a top-level window, as the window
// manager itself records it (_NET_FRAME_EXTENTS on X11), and the moves that
// place a window by the corner of its frame. Qt's own idea of the frame is
// taken only where no such record exists, since while the window manager
// reparents a new window Qt may measure nonsense and keep it.
// It measures and moves; it decides no placement.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

namespace tb {

// The frame's width on each side, once the window manager has framed the
// window (zero for a window it shows without frame); nullopt before that.
std::optional<QMargins> KnownFrame(const QWidget& window);

// The window rectangle, its frame included as far as the frame is known.
QRect FramedRect(const QWidget& window);

// Moves the window, its size kept, so that its frame's top-left corner is at
// `topLeft` (the window itself there while no frame is known).
void MoveFramedTo(QWidget& window, QPoint topLeft);

// While one lives, the X server is not asked for the frame of `window` (none
// when null), which has never been mapped: a window manager frames a window
// when it is mapped, so there is none to read yet, and each question is a
// round trip to the server. A placement holds one over the show that maps
// its window the first time.
class NeverMapped {
 public:
  explicit NeverMapped(const QWidget* window);
  ~NeverMapped();
  NeverMapped(const NeverMapped&) = delete;
  NeverMapped& operator=(const NeverMapped&) = delete;

 private:
  const QWidget* outer_;
};

}  // namespace tb
