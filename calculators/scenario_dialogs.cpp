// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/scenario_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "calculators/calculators.h"
#include "calculators/scenario.h"
#include "controls/input_dialog_menu.h"
#include "controls/input_form_dialog.h"
#include "output/chart_replace_dialog.h"
#include "platform/settings.h"
#include "storage/replace_file.h"

namespace tb {
namespace {

// Adds scenario entries to the menu of an input dialog and moves scenarios between its boxes and
// TOML files. Opening fills the boxes and stores the path, name and notes as properties of that
// dialog; saving reads them back to choose the name and keep the notes. The recent list lives in
// the application settings and is shared by all dialogs. Both directions change the properties and
// the list only after the file was read or written.
constexpr const char* kSuffix = ".toml";
constexpr const char* kRecentKey = "scenarios/recent";
// What the dialog last opened, so that a Save to the same file keeps its
// name, and every Save its notes.
constexpr const char* kOpenedPath = "tallybrookScenarioPath";
constexpr const char* kOpenedName = "tallybrookScenarioName";
constexpr const char* kOpenedNotes = "tallybrookScenarioNotes";

// One chooser serves the whole process. While it is empty, Choose falls back to Qt's own file
// dialogs.
ScenarioFileChooser& Chooser() {
  static ScenarioFileChooser chooser;
  return chooser;
}

QString Choose(QWidget* parent, bool save) {
  const QString folder = QDir::currentPath();
  if (Chooser()) return Chooser()(parent, save, folder);
  const QString filter = QStringLiteral("Scenarios (*.toml)");
  // The name saved to may differ from the name chosen (".toml" is added):
  // the question before a file is replaced is the program's own.
  return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save scenario as"), folder,
                                             filter, nullptr, QFileDialog::DontConfirmOverwrite)
              : QFileDialog::getOpenFileName(parent, QStringLiteral("Open scenario"), folder,
                                             filter);
}

// The recent files as the settings hold them, at most kRecentScenarios of
// them (the settings may hold any number).
QStringList RecentFiles() {
  QStringList recent = ReadSetting(kRecentKey).toStringList();
  if (recent.size() > kRecentScenarios)
    recent.erase(recent.begin() + kRecentScenarios, recent.end());
  return recent;
}

// A file opened or saved leads the recent list. The list is no one's work:
// settings that cannot be written leave it as it was.
void Remember(const QString& path) {
  QStringList recent = RecentFiles();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentScenarios) recent.removeLast();
  WriteSetting(kRecentKey, recent);
}

// A file of the working folder by its name there, any other by its path.
std::string Shown(const QString& path) {
  // The result is used to open and write files too, not just to show them, so a relative one holds
  // only while the working folder stays the same.
  const QString relative = QDir::current().relativeFilePath(path);
  return (relative.startsWith(QStringLiteral("..")) ? path : relative).toStdString();
}

// The dialog is the context object of each connection, so Qt drops the connection when the dialog
// is destroyed and the captured reference is not used after that.
void AddEntries(InputFormDialog& dialog, QWidget* /*box*/, QMenu& menu) {
  QObject::connect(menu.addAction(QStringLiteral("Open scenario…")), &QAction::triggered, &dialog,
                   [&dialog] { OpenScenarioAsked(dialog); });
  QObject::connect(menu.addAction(QStringLiteral("Save scenario as…")), &QAction::triggered,
                   &dialog, [&dialog] { SaveScenarioAsked(dialog); });
  QMenu* recent = menu.addMenu(QStringLiteral("Recent scenarios"));
  const std::vector<std::string> files = RecentScenarios();
  recent->setEnabled(!files.empty());
  for (const std::string& file : files) {
    const QString path = QString::fromStdString(file);
    // Captures the path by value, because the list it comes from is gone by the time the entry is
    // chosen.
    QObject::connect(recent->addAction(QString::fromStdString(Shown(path))), &QAction::triggered,
                     &dialog, [&dialog, file] { OpenScenario(dialog, file); });
  }
}

// The registration runs as this constant's initializer, during static initialization, so no other
// code has to call it.
const bool kRegistered = AddInputMenuEntries(AddEntries);

}  // namespace

void SetScenarioFileChooser(ScenarioFileChooser chooser) { Chooser() = std::move(chooser); }

// Several calculators may share one form, which is matched by address. The one with the most flag
// fields wins, so that a saved file covers the most boxes; on a tie the first stays. The result is
// null when no calculator has the dialog's form.
const Calculator* DialogScenarioCalculator(const InputFormDialog& dialog) {
  const Calculator* best = nullptr;
  std::size_t most = 0;
  for (const Calculator* calculator : Calculators()) {
    if (&calculator->form() != &dialog.Form()) continue;
    const std::size_t boxes = calculator->FlagFields().size();
    if (!best || boxes > most) best = calculator, most = boxes;
  }
  return best;
}

std::vector<std::string> RecentScenarios() {
  std::vector<std::string> files;
  for (const QString& file : RecentFiles()) files.push_back(file.toStdString());
  return files;
}

void OpenScenario(InputFormDialog& dialog, const std::string& path) {
  const std::string shown = Shown(QString::fromStdString(path));
  const ScenarioRead read = ReadScenarioFile(shown);
  if (!read.ok) return dialog.ShowMessage(read.error);
  const Scenario& scenario = read.scenario;
  // Compares forms, not calculators, so a scenario of another calculator on the same form is
  // accepted. Every check comes before the first change, so a refused file leaves the boxes as
  // they were.
  if (&scenario.calculator->form() != &dialog.Form())
    return dialog.ShowMessage(shown + ": the scenario is of the calculator \"" +
                              scenario.calculator->title + "\" (" + scenario.calculator->key +
                              "), not of this dialog.");
  const InputForm& form = dialog.Form();
  // Boxes that the file does not name are cleared; otherwise they would keep figures from before
  // and mix two plans.
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    dialog.SetEditText(form.fields[i].id, scenario.given[i] ? scenario.texts[i] : std::string());
  dialog.setProperty(kOpenedPath, QFileInfo(QString::fromStdString(path)).absoluteFilePath());
  dialog.setProperty(kOpenedName, QString::fromStdString(scenario.name));
  dialog.setProperty(kOpenedNotes, QString::fromStdString(scenario.notes));
  Remember(QString::fromStdString(path));
}

void OpenScenarioAsked(InputFormDialog& dialog) {
  const QString path = Choose(&dialog, false);
  if (!path.isEmpty()) OpenScenario(dialog, path.toStdString());
}

// Marks every box as given, so an empty box is written as an empty text instead of being left out.
// The dialog's form must belong to a calculator, as the pointer is used unchecked.
std::string DialogScenarioText(const InputFormDialog& dialog, const std::string& name) {
  const Calculator* calculator = DialogScenarioCalculator(dialog);
  const std::vector<std::string> texts = dialog.EditTexts();
  return WriteScenario(*calculator, name, dialog.property(kOpenedNotes).toString().toStdString(),
                       texts, std::vector<bool>(texts.size(), true));
}

void SaveScenarioAsked(InputFormDialog& dialog) {
  QString path = Choose(&dialog, true);
  if (path.isEmpty()) return;
  // A name without ".toml" gets it, so that no stored figures are written over.
  if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) path += kSuffix;
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The scenario keeps its name where it is saved to the file it came from;
  // saved anew, it takes the file's name.
  const std::string name = absolute == dialog.property(kOpenedPath).toString()
                               ? dialog.property(kOpenedName).toString().toStdString()
                               : QFileInfo(path).completeBaseName().toStdString();
  const std::string shown = Shown(path);
  // A file under the name written (which the file dialog never saw where
  // ".toml" was added) is replaced only when the user says so, as a chart's
  // Save asks.
  if (QFileInfo(path).isFile()) {
    ReplaceChartDial question(&dialog, ReplaceChartDial::kResource, shown);
    if (question.Execute() != kIdOk) return;
  }
  std::string why;
  if (!ReplaceFile(shown, DialogScenarioText(dialog, name), &why))
    return dialog.ShowMessage("The scenario was not saved to the file \"" + shown + "\": " + why +
                              ".");
  dialog.setProperty(kOpenedPath, absolute);
  dialog.setProperty(kOpenedName, QString::fromStdString(name));
  Remember(path);
}

}  // namespace tb
