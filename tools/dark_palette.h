// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A dark palette as a desktop's dark theme hands it to Qt: Fusion's usual
// dark colours (a #353535 face, #2a2a2a boxes, white text, a #2a82da
// highlight). The renderer (--dark) and the tests of the user's style set it
// where a desktop would, so that a dark desktop can be seen without one. It
// belongs to no dialog: the program itself never sets it.
#pragma once

#include <QColor>
#include <QPalette>

namespace tb {

inline QPalette DarkDesktopPalette() {
  const QColor face(0x35, 0x35, 0x35);
  const QColor box(0x2a, 0x2a, 0x2a);
  const QColor highlight(0x2a, 0x82, 0xda);
  const QColor disabled(0x7f, 0x7f, 0x7f);
  QPalette p(face);  // the 3-D shades from the face, the text white on it
  p.setColor(QPalette::Window, face);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, box);
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::ToolTipBase, face);
  p.setColor(QPalette::ToolTipText, Qt::white);
  p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, face);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, highlight);
  p.setColor(QPalette::Highlight, highlight);
  p.setColor(QPalette::HighlightedText, Qt::black);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, disabled);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
  p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
  return p;
}

}  // namespace tb
