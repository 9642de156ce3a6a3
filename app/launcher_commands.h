// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The launcher's commands: which dialog each of its buttons opens, read from
// the calculators' declarations (their launcher buttons and dialog
// resources), with Help and About beside them. It builds the dialog object;
// the launcher runs it.
#pragma once

#include <memory>

class QWidget;

namespace tb {

class Dialog;

// The dialog of launcher control `control`, built with `parent` and its
// resource number; nullptr for a control that opens none.
std::unique_ptr<Dialog> MakeLauncherDialog(int control, QWidget* parent);

// The resource number that control `control` opens, 0 for none.
int LauncherDialogResource(int control);

// Every control of the table, in the launcher's order.
const int* LauncherCommands(int* count);

}  // namespace tb
