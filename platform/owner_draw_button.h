// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A button that draws nothing itself: on each draw event (the whole item, a
// focus change, a selection change) it asks its client to paint the item.
// It sends its dialog the button command with its control id when clicked.
// A decoration is only a picture: it takes neither the focus nor the mouse.
#pragma once

#include <QAbstractButton>

namespace tb {

enum class DrawAction { Entire, Focus, Select };

class OwnerDrawClient {
 public:
  virtual ~OwnerDrawClient() = default;
  // `state` is whether the button now has the focus (Focus) or is now
  // pressed (Select); it is unused for Entire.
  virtual void DrawItem(QPainter& painter, const QRect& item, DrawAction action, bool state) = 0;
  // The size the button takes: that of its pictures, as bitmap buttons size
  // themselves to their bitmap. An invalid size keeps the template's.
  virtual QSize ItemSize() const { return {}; }
  // What a screen reader calls the button: the words of its picture.
  virtual QString AccessibleName() const { return {}; }
  // A picture beside a text that does nothing: the Tab key passes it by and
  // the mouse presses nothing on it.
  virtual bool Decoration() const { return false; }
};

class OwnerDrawButton : public QAbstractButton {
 public:
  OwnerDrawButton(QWidget* parent, int id);

  int Id() const { return id_; }
  void SetClient(OwnerDrawClient* client);
  OwnerDrawClient* Client() const { return client_; }
  DrawAction LastAction() const { return action_; }
  bool LastState() const { return state_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Draw(DrawAction action, bool state);

  int id_;
  OwnerDrawClient* client_ = nullptr;
  DrawAction action_ = DrawAction::Entire;
  bool state_ = false;
};

}  // namespace tb
