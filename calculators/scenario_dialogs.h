// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenario files in the input dialogs: their context menu offers "Open
// scenario…", "Save scenario as…" and the recent scenarios. Opening fills
// the boxes as typing would (a box the scenario leaves out is emptied);
// nothing is stored until OK. Saving writes the dialog's boxes as the
// scenario of its calculator, to the name chosen with ".toml" added where it
// lacks it; a file already there under that name is replaced only when the
// user says so (dialog 42). The file dialog starts in the working folder
// and shows .toml files; the recent list (the last few files opened or
// saved) is kept in the program's settings (platform/settings.h), and at
// most kRecentScenarios of it is shown, whatever the settings hold.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tb {

class InputFormDialog;
struct Calculator;

inline constexpr int kRecentScenarios = 5;

// Asks for a scenario file: to open (`save` false) or to save as, starting
// in `folder`. Returns the chosen path, or an empty text when the user
// cancels. Tests install their own; an empty function restores the file
// dialog.
using ScenarioFileChooser =
    std::function<QString(QWidget* parent, bool save, const QString& folder)>;
void SetScenarioFileChooser(ScenarioFileChooser chooser);

// The calculator whose scenario `dialog` saves: of the calculators that
// share its boxes, the one that names the most of them (the loan dialog
// saves the amortization schedule's, loan and additional principal alike).
const Calculator* DialogScenarioCalculator(const InputFormDialog& dialog);

// The menu's actions, for tests and the keyboard alike.
void OpenScenario(InputFormDialog& dialog, const std::string& path);
void OpenScenarioAsked(InputFormDialog& dialog);
void SaveScenarioAsked(InputFormDialog& dialog);
// The text that Save scenario as… writes for the dialog's boxes now.
std::string DialogScenarioText(const InputFormDialog& dialog, const std::string& name);

// The recent scenario files, the last opened or saved first.
std::vector<std::string> RecentScenarios();

}  // namespace tb
