// Places a top-level window once, as the program's windows are placed in
// their set-up: when the window is first shown, and once more as soon as the
// window manager's frame around it is known, since the placement rule
// measures the window with its frame. Later show events (a restore after
// minimising) and the user's own moves leave the window where it is.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace tb {

class WindowPlacement : public QObject {
 public:
  // `place` moves `window`; it is called on the first show and once more when
  // the frame arrives. The placement belongs to `window` and dies with it.
  WindowPlacement(QWidget* window, std::function<void()> place);

  void SetPlace(std::function<void()> place) { place_ = std::move(place); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HasFrame() const;
  void WatchForFrame();

  QWidget* window_;
  std::function<void()> place_;
  bool shown_ = false;
  bool settled_ = false;
  QTimer frameWatch_;
  int frameChecks_ = 0;
};

}  // namespace tb
