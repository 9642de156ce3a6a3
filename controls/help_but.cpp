// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "controls/help_but.h"

#include <QPainter>

#include "platform/dialog.h"
#include "resources/bitmaps.h"

namespace tb {

// The three numbers go in the order of the Picture enum, because PictureOf uses the enum's value
// as the index into both numbers_ and pictures_.
HelpBut::HelpBut(Dialog* parent, int id, int idle, int pressed, int focus, ButtonUse use)
    : numbers_{idle, pressed, focus}, name_(BitmapWords(idle)), use_(use) {
  // Without a parent the button is bound to nothing.
  if (parent) parent->DeclareOwnerDrawButton(id, this);
}

HelpBut::~HelpBut() = default;

// Select with a false state gives the focus picture, not the idle one; a Focus event with false or
// an Entire event brings idle back.
Picture HelpBut::PictureFor(DrawAction action, bool state) {
  switch (action) {
    case DrawAction::Entire:
      return Picture::Idle;
    case DrawAction::Focus:
      return state ? Picture::Focus : Picture::Idle;
    case DrawAction::Select:
      return state ? Picture::Pressed : Picture::Focus;
  }
  return Picture::Idle;
}

void HelpBut::LoadPictures() const { PictureOf(Picture::Idle); }

// A picture that is still null after loading is asked for again on the next call.
const QPixmap& HelpBut::PictureOf(Picture p) const {
  QPixmap& picture = pictures_[static_cast<int>(p)];
  if (picture.isNull()) picture = LoadBitmapResource(numbers_[static_cast<int>(p)]);
  return picture;
}

void HelpBut::DrawItem(QPainter& painter, const QRect& item, DrawAction action, bool state) {
  // A plain copy at the picture's own size from its origin: no stretching.
  const QPixmap& picture = PictureOf(PictureFor(action, state));
  painter.drawPixmap(item.topLeft(), picture);
}

}  // namespace tb
