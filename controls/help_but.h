// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The three-picture bitmap button: it draws its idle, pressed or focus
// picture on each draw event of its owner-drawn button. It takes each of the
// run's shared pictures when it is first needed (the idle one also when told
// to, LoadPictures) and lets go of them with itself; it handles no command (the
// button sends its dialog the command of its control id).
#pragma once

#include <QPixmap>

#include "platform/owner_draw_button.h"
#include "resources/bitmaps.h"

namespace tb {

class Dialog;

enum class Picture { Idle, Pressed, Focus };

// A button that gives its command, or a decoration: a picture beside a text
// that does nothing when pressed, and that the Tab key passes by.
enum class ButtonUse { Command, Decoration };

class HelpBut : public OwnerDrawClient {
 public:
  // Binds to owner-drawn button `id` of `parent`'s template.
  HelpBut(Dialog* parent, int id, int idle, int pressed, int focus,
          ButtonUse use = ButtonUse::Command);
  ~HelpBut() override;
  HelpBut(const HelpBut&) = delete;
  HelpBut& operator=(const HelpBut&) = delete;

  // Which picture a draw event shows.
  static Picture PictureFor(DrawAction action, bool state);
  const QPixmap& PictureOf(Picture p) const;
  // Draws the idle picture, the one shown first, unless it is drawn already.
  void LoadPictures() const;

  void DrawItem(QPainter& painter, const QRect& item, DrawAction action, bool state) override;
  // The picture's size to the dialog (on a HiDPI screen it has more pixels).
  QSize ItemSize() const override { return BitmapSize(numbers_[0]); }
  QString AccessibleName() const override { return name_; }
  bool Decoration() const override { return use_ == ButtonUse::Decoration; }

 private:
  int numbers_[3];
  mutable QPixmap pictures_[3];  // null until first needed
  QString name_;
  ButtonUse use_;
};

}  // namespace tb
