// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenario files in the input dialogs: their context menu offers "Open
// scenario…", "Save scenario as…", the recent scenarios of the dialog's
// calculator and "Compare with…". Opening fills the boxes as typing would (a
// box the scenario leaves out is emptied), and in the loan's dialog sets the
// lender's terms that its OK keeps (none where the file has no [terms]);
// nothing is stored until OK. Saving from the loan's dialog writes its terms
// where any are given. The
// dialog's title then names the scenario ("Retire at 60 — ...") and its
// tooltip holds the scenario's notes. Saving writes the dialog's boxes as the
// scenario of its calculator, to the name chosen with ".toml" added where it
// lacks it; the file dialog offers the name of the dialog's scenario, or of
// its calculator's last one, selected so that typing replaces it, and a
// file already there under the name written is replaced only when the user
// says so (dialog 42). The file dialog starts in the working folder and
// shows .toml files; each calculator's recent list (the last few files
// opened or saved in its dialog) is kept in the program's settings
// (platform/settings.h), and at most kRecentScenarios of it is shown,
// whatever the settings hold. "Compare with…" opens the scenarios side by
// side with the dialog's present figures first and asks at once for the
// files to add.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tb {

class InputFormDialog;
struct Calculator;
struct Scenario;

inline constexpr int kRecentScenarios = 5;

// The menu's entries, with their access keys.
inline constexpr const char* kOpenScenarioText = "&Open scenario\u2026";
inline constexpr const char* kSaveScenarioText = "&Save scenario as\u2026";
inline constexpr const char* kRecentScenariosText = "R&ecent scenarios";
inline constexpr const char* kCompareWithText = "Co&mpare with\u2026";
// The name of the present figures among the scenarios compared.
inline constexpr const char* kPresentFiguresName = "Present figures";

// Asks for a scenario file: to open (`save` false) or to save as, starting
// in `folder` with `name` (a file's name there, or a path; empty for none)
// in the box. Returns the chosen path, or an empty text when the user
// cancels. Tests install their own; an empty function restores the file
// dialog.
using ScenarioFileChooser =
    std::function<QString(QWidget* parent, bool save, const QString& folder, const QString& name)>;
void SetScenarioFileChooser(ScenarioFileChooser chooser);

// The calculator whose scenario `dialog` saves: of the calculators that
// share its boxes, the one that names the most of them (the loan dialog
// saves the amortization schedule's, loan and additional principal alike).
const Calculator* DialogScenarioCalculator(const InputFormDialog& dialog);

// The menu's actions, for tests and the keyboard alike.
void OpenScenario(InputFormDialog& dialog, const std::string& path);
void OpenScenarioAsked(InputFormDialog& dialog);
void SaveScenarioAsked(InputFormDialog& dialog);
void CompareWithAsked(InputFormDialog& dialog);
// The text that Save scenario as… writes for the dialog's boxes now.
std::string DialogScenarioText(const InputFormDialog& dialog, const std::string& name);
// The name that Save scenario as… offers: the file of the dialog's scenario,
// else the last that its calculator's dialog opened or saved (the first of
// its recent files); empty for none.
QString ScenarioNameOffered(const InputFormDialog& dialog);
// The dialog's boxes as they stand, as the scenario "Present figures" of
// its calculator.
Scenario PresentFigures(const InputFormDialog& dialog);

// The recent scenario files of `calculator` (the one whose scenario its
// dialog saves), the last opened or saved first.
std::vector<std::string> RecentScenarios(const Calculator& calculator);

}  // namespace tb
