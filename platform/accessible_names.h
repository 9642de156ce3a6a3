// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Names for screen readers: every control of a dialog gets the words a
// sighted user reads for it. A push button and a static text already carry
// their text; a bitmap button is named by its owner (the words of its
// picture); an edit box by the label beside it; a list box by the column
// titles above it, or by the dialog's caption where it has none. It only
// names; it moves and draws nothing.
//
// It also tells a screen reader what a control is where its widget says
// otherwise: a table of column titles for a list box under them, a text for
// a picture that only labels, a window for the main frame.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

#include "platform/resource.h"

class QWidget;

namespace tb {

// The name that box `index` of `tmpl` gets from the texts and buttons
// around it (`buttonNames`: the names of the bitmap buttons, by index; a
// push button is called by its text); for a button whose words another
// button shares, those words and the name of the box left of it; empty for
// controls that carry their own name (buttons, texts) or need none.
QString NameFromNeighbours(const DialogTemplate& tmpl, std::size_t index,
                           const std::vector<QString>& buttonNames = {});

// The column titles of list box `index` of `tmpl`, left to right, by index
// in `tmpl`: the row of texts above it that names it; none for a box called
// by the label beside it or by the caption.
std::vector<std::size_t> ColumnTitles(const DialogTemplate& tmpl, std::size_t index,
                                      const std::vector<QString>& buttonNames = {});

// Names each widget of `made` (one per control of `tmpl`, in its order)
// that has no name yet, gives each list box its column titles, and calls a
// bitmap button whose picture another button shares after the box beside it
// ("Help: Term of loan in months"). A text or a push button whose words
// stand between stray blanks ("Certificate of Deposit ", "Enter debt
// ratio:  (Ex: .36 is 36%)") is named by its words alone.
void NameControls(const DialogTemplate& tmpl, const std::vector<QWidget*>& made);

// A window whose caption has stray blanks ("About ") is read by its words;
// its title keeps the caption as it is.
void NameWindow(QWidget& window, const std::string& caption);

// A screen reader meets the controls of `dialog` (`made`, one per control of
// `tmpl`) in the order of `tabOrder`, each right after the texts left of
// it on its row, and before them the controls in neither, in the
// template's order (the same where the dialog scrolls and its controls
// stand on what scrolls); the widgets themselves keep theirs.
void SetReadingOrder(QWidget& dialog, const DialogTemplate& tmpl, const std::vector<QWidget*>& made,
                     const std::vector<QWidget*>& tabOrder);

// A screen reader sees `w` as `role`: StaticText for a picture that only
// labels (it is then never unavailable), Window for a main window.
void SetAccessibleRole(QWidget* w, QAccessible::Role role);

// Makes the next question of a screen reader about `w` build its view of
// it afresh, after what decides that view (its role, its column titles) changed.
void RenewAccessibleInterface(QWidget* w);

}  // namespace tb
