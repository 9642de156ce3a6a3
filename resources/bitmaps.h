// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The program's pictures: every bitmap of the bitmap buttons, drawn anew by
// number at its own size, and the two icons. Each is drawn once a run and
// shared, as resources of an executable are; it draws no button. The two
// headings ("Enter Data:", "Display Schedule:") are words on the face of the
// windows, the gray of the program's look or the desktop's where the user's
// style is kept, in the blue that reads on it: they are drawn anew when that
// face changes.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tb {

// The bitmap with this resource number (1, 2, 3, ... 79), or a null pixmap
// when the program has no such bitmap.
QPixmap LoadBitmapResource(int number);

// How many pictures this run has drawn so far (a heading's one picture
// counts once).
int DrawnPictures();

// The blue of a heading's words on `face`: of the dark and the light ink,
// the one with the higher contrast ratio to it.
QColor HeadingInk(const QColor& face);

// The size of bitmap `number` to the dialog, without drawing it (0 x 0 for
// a number the program has no bitmap for).
QSize BitmapSize(int number);

// The words that bitmap `number` shows, on one line ("Loan Qualifier",
// "Exit"); the small pictures without words are named by what they show.
// Empty for a number the program has no bitmap for.
QString BitmapWords(int number);

// Icon resource 1 or 1001; a null icon for other numbers.
QIcon LoadIconResource(int number);

// The program's icon drawn at `size` pixels square (the desktop's icon theme
// takes it at several sizes); below 24 pixels the small picture.
QPixmap DrawProgramIcon(int size);

}  // namespace tb
