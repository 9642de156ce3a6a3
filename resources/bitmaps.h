// The program's pictures: every bitmap of the bitmap buttons, drawn anew by
// number at its own size, and the two icons. Each is drawn once a run and
// shared, as resources of an executable are; it draws no button.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tb {

// The bitmap with this resource number (1, 2, 3, ... 79), or a null pixmap
// when the program has no such bitmap.
QPixmap LoadBitmapResource(int number);

// Icon resource 1 or 1001; a null icon for other numbers.
QIcon LoadIconResource(int number);

}  // namespace tb
