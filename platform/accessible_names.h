// Names for screen readers: every control of a dialog gets the words a
// sighted user reads for it. A push button and a static text already carry
// their text; a bitmap button is named by its owner (the words of its
// picture); an edit box by the label beside it; a list box by the column
// titles above it, or by the dialog's caption where it has none. It only
// names; it moves and draws nothing.
#pragma once

#include <QString>
#include <vector>

#include "platform/resource.h"

class QWidget;

namespace tb {

// The name that box `index` of `tmpl` gets from the texts and buttons
// around it (`buttonNames`: the names of the bitmap buttons, by index; a
// push button is called by its text); empty for controls that carry their
// own name (buttons, texts) or need none.
QString NameFromNeighbours(const DialogTemplate& tmpl, std::size_t index,
                           const std::vector<QString>& buttonNames = {});

// Names each widget of `made` (one per control of `tmpl`, in its order)
// that has no name yet.
void NameControls(const DialogTemplate& tmpl, const std::vector<QWidget*>& made);

}  // namespace tb
