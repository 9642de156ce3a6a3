// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A dialog larger than the screen's available area, its frame included (a
// large font, a high scale, a small screen), shows as much of itself as the
// area holds and scrolls the rest inside its frame: its controls go into a
// scroll area that fills the window, at the places they had. A dialog that
// fits is never touched, so it stays pixel for pixel as it is.
//
// A dialog that grows on the screen is fitted, and kept on it, again.
// Once it scrolls, a child that the dialog makes later joins the other
// controls, a size that the dialog gives itself later is the size of the
// whole that scrolls, and the control that has the focus is brought into
// sight whenever it gets it (the window opening, Tab, a close check that
// puts the focus in a box). It knows no template and places no window; the
// dialog's placement asks it to fit.
#pragma once

#include <QObject>
#include <QSize>

class QDialog;
class QScrollArea;
class QWidget;

namespace tb {

class DialogScroll : public QObject {
 public:
  // Belongs to `dialog` and dies with it.
  explicit DialogScroll(QDialog* dialog);

  // Measures the dialog with its frame (as far as the frame is known)
  // against the screen's available area and, where it does not fit, makes
  // the window as large as the area allows and the rest reachable by
  // scrolling. Called on each placement of the window.
  void Fit();

  // The scroll area, once the dialog has not fitted; nullptr while it fits.
  QScrollArea* Area() const { return area_; }
  // What scrolls: the parent of the controls once the dialog scrolls.
  QWidget* Surface() const { return surface_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Start();
  void Adopt(QWidget* child);
  void Show(QSize whole);

  QDialog* dialog_;
  QScrollArea* area_ = nullptr;
  QWidget* surface_ = nullptr;
  QSize shown_;  // the window's size as this made it
};

}  // namespace tb
