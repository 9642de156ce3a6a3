// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Places a top-level window once, as the program's windows are placed in
// their set-up: when the window is first shown, and once more as soon as the
// window manager's frame around it is known, since the placement rule
// measures the window with its frame. Each time the window, frame and all,
// is then kept inside the screen's available area. Later show events (a
// restore after minimising) and the user's own moves leave the window where
// it is.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace tb {

// The top-left corner that keeps `window` inside `area`: where it stands,
// moved in as far as it sticks out. A window larger than the area keeps its
// top-left corner in it (its caption and its first labels stay in sight).
QPoint KeptInside(const QRect& area, const QRect& window);

// Moves `window` (its frame included as far as it is known) inside the
// screen's available area where it sticks out; a window inside stays put.
void KeepOnScreen(QWidget& window);

class WindowPlacement : public QObject {
 public:
  // `place` moves `window` (an empty one leaves it where it stands); it is
  // called on the first show and once more when the frame arrives, each time
  // followed by KeepOnScreen. The placement belongs to `window` and dies with it.
  WindowPlacement(QWidget* window, std::function<void()> place);

  void SetPlace(std::function<void()> place) { place_ = std::move(place); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HasFrame() const;
  void WatchForFrame();
  void Place();

  QWidget* window_;
  std::function<void()> place_;
  // No native window when the placement was made: not mapped before its first show.
  bool neverMapped_;
  bool shown_ = false;
  bool settled_ = false;
  QTimer frameWatch_;
  int frameChecks_ = 0;
};

}  // namespace tb
