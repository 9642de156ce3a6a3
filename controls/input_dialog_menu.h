// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The context menu of every input dialog: right-click, the Menu key or
// Shift+F10 on the dialog or on any of its boxes. On a box it is the box's
// own menu (Undo, Copy, Paste, ...) with the dialog's entries below; on the
// dialog, the entries alone. The entries come from the layers above (the
// scenario files, ...), each a function that adds its actions; this file
// knows none of them.
#pragma once

#include <memory>

class QMenu;
class QWidget;

namespace tb {

class InputFormDialog;

// Adds its actions to the menu of `dialog`; `box` is the box the menu is on,
// nullptr on the dialog itself.
using InputMenuEntries = void (*)(InputFormDialog& dialog, QWidget* box, QMenu& menu);

// Registers `entries` for every input dialog (from a static object, at
// start). Returns true, for the static object to hold.
bool AddInputMenuEntries(InputMenuEntries entries);

// Makes the menu reachable on the dialog and on each of its boxes (once its
// controls exist).
void InstallInputDialogMenu(InputFormDialog& dialog);

// The menu that the dialog shows on `on` (the dialog or one of its boxes).
std::unique_ptr<QMenu> InputDialogMenu(InputFormDialog& dialog, QWidget* on);

}  // namespace tb
