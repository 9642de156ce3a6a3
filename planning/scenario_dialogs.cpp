// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "planning/scenario_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include "calculators/calculators.h"
#include "calculators/scenario.h"
#include "calculators/scenario_compare.h"
#include "controls/input_dialog_menu.h"
#include "controls/input_form_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "output/chart_replace_dialog.h"
#include "planning/compare_dialog.h"
#include "platform/settings.h"
#include "storage/replace_file.h"

namespace tb {
namespace {

constexpr const char* kSuffix = ".toml";
// The recent files of each calculator, under its key.
constexpr const char* kRecentGroup = "recent-scenarios/";
// What the dialog last opened or saved, so that a Save to the same file
// keeps its name, and every Save its notes.
constexpr const char* kOpenedPath = "tallybrookScenarioPath";
constexpr const char* kOpenedName = "tallybrookScenarioName";
constexpr const char* kOpenedNotes = "tallybrookScenarioNotes";

ScenarioFileChooser& Chooser() {
  static ScenarioFileChooser chooser;
  return chooser;
}

QString Choose(QWidget* parent, bool save, const QString& name) {
  const QString folder = QDir::currentPath();
  if (Chooser()) return Chooser()(parent, save, folder, name);
  const QString filter = QStringLiteral("Scenarios (*.toml)");
  // The name saved to may differ from the name chosen (".toml" is added):
  // the question before a file is replaced is the program's own.
  return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save scenario as"),
                                             name.isEmpty() ? folder : QDir(folder).filePath(name),
                                             filter, nullptr, QFileDialog::DontConfirmOverwrite)
              : QFileDialog::getOpenFileName(parent, QStringLiteral("Open scenario"), folder,
                                             filter);
}

QString RecentKey(const Calculator& calculator) {
  return QString::fromUtf8(kRecentGroup) + QString::fromUtf8(calculator.key);
}

// The recent files of `calculator` as the settings hold them, at most
// kRecentScenarios of them (the settings may hold any number).
QStringList RecentFiles(const Calculator& calculator) {
  QStringList recent = ReadSetting(RecentKey(calculator)).toStringList();
  if (recent.size() > kRecentScenarios)
    recent.erase(recent.begin() + kRecentScenarios, recent.end());
  return recent;
}

// A file opened or saved leads its calculator's recent list. The list is no
// one's work: settings that cannot be written leave it as it was.
void Remember(const InputFormDialog& dialog, const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const Calculator* calculator = DialogScenarioCalculator(dialog);
  if (!calculator) return;
  QStringList recent = RecentFiles(*calculator);
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentScenarios) recent.removeLast();
  WriteSetting(RecentKey(*calculator), recent);
}

// The lender's terms that the dialog's OK would keep: the loan dialog's,
// none in any other.
LenderTerms DialogTerms(const InputFormDialog& dialog) {
  const auto* loan = dynamic_cast<const LoanAmort*>(&dialog);
  return loan ? loan->Terms() : LenderTerms{};
}

// A file of the working folder by its name there, any other by its path.
std::string Shown(const QString& path) {
  const QString relative = QDir::current().relativeFilePath(path);
  return (relative.startsWith(QStringLiteral("..")) ? path : relative).toStdString();
}

// `text` with its control characters (a line end, a tab) shown as blanks.
QString OnOneLine(const QString& text) {
  QString out;
  for (const QChar c : text) out += c.category() == QChar::Other_Control ? QChar(' ') : c;
  return out;
}

// A text for a menu entry: its "&" shown, not taken for an access key.
QString Literal(const QString& text) {
  return OnOneLine(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The dialog's title names the scenario that it holds and its notes stand
// in its tooltip: the scenario's name (its file's where it has none), " — "
// and the template's caption.
void ShowScenario(InputFormDialog& dialog) {
  QString name = dialog.property(kOpenedName).toString();
  if (name.trimmed().isEmpty())
    name = QFileInfo(dialog.property(kOpenedPath).toString()).completeBaseName();
  // The name first, where a title too long for its bar keeps it in sight;
  // "[*]" would be taken for the place of a mark of changes.
  QString title = QString::fromStdString(dialog.Template().caption);
  if (!name.trimmed().isEmpty())
    title = OnOneLine(name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) +
            QStringLiteral(" \u2014 ") + title;
  dialog.setWindowTitle(title);
  const QString notes = dialog.property(kOpenedNotes).toString();
  dialog.setToolTip(notes);
  dialog.setAccessibleDescription(notes);
}

void AddEntries(InputFormDialog& dialog, QWidget* /*box*/, QMenu& menu) {
  QObject::connect(menu.addAction(QString::fromUtf8(kOpenScenarioText)), &QAction::triggered,
                   &dialog, [&dialog] { OpenScenarioAsked(dialog); });
  QObject::connect(menu.addAction(QString::fromUtf8(kSaveScenarioText)), &QAction::triggered,
                   &dialog, [&dialog] { SaveScenarioAsked(dialog); });
  QMenu* recent = menu.addMenu(QString::fromUtf8(kRecentScenariosText));
  const Calculator* calculator = DialogScenarioCalculator(dialog);
  const std::vector<std::string> files =
      calculator ? RecentScenarios(*calculator) : std::vector<std::string>();
  recent->setEnabled(!files.empty());
  for (const std::string& file : files) {
    const QString path = QString::fromStdString(file);
    QObject::connect(recent->addAction(Literal(QString::fromStdString(Shown(path)))),
                     &QAction::triggered, &dialog, [&dialog, file] { OpenScenario(dialog, file); });
  }
  QObject::connect(menu.addAction(QString::fromUtf8(kCompareWithText)), &QAction::triggered,
                   &dialog, [&dialog] { CompareWithAsked(dialog); });
}

const bool kRegistered = AddInputMenuEntries(AddEntries);

}  // namespace

void SetScenarioFileChooser(ScenarioFileChooser chooser) { Chooser() = std::move(chooser); }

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

std::vector<std::string> RecentScenarios(const Calculator& calculator) {
  std::vector<std::string> files;
  for (const QString& file : RecentFiles(calculator)) files.push_back(file.toStdString());
  return files;
}

void OpenScenario(InputFormDialog& dialog, const std::string& path) {
  const std::string shown = Shown(QString::fromStdString(path));
  const ScenarioRead read = ReadScenarioFile(shown);
  if (!read.ok) return dialog.ShowMessage(read.error);
  const Scenario& scenario = read.scenario;
  if (&scenario.calculator->form() != &dialog.Form())
    return dialog.ShowMessage(shown + ": the scenario is of the calculator \"" +
                              scenario.calculator->title + "\" (" + scenario.calculator->key +
                              "), not of this dialog.");
  const InputForm& form = dialog.Form();
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    dialog.SetEditText(form.fields[i].id, scenario.given[i] ? scenario.texts[i] : std::string());
  // The terms as the file gives them, none where it has no [terms]; kept on OK.
  if (auto* loan = dynamic_cast<LoanAmort*>(&dialog)) loan->SetTerms(scenario.terms);
  dialog.setProperty(kOpenedPath, QFileInfo(QString::fromStdString(path)).absoluteFilePath());
  dialog.setProperty(kOpenedName, QString::fromStdString(scenario.name));
  dialog.setProperty(kOpenedNotes, QString::fromStdString(scenario.notes));
  ShowScenario(dialog);
  Remember(dialog, QString::fromStdString(path));
}

void OpenScenarioAsked(InputFormDialog& dialog) {
  const QString path = Choose(&dialog, false, QString());
  if (!path.isEmpty()) OpenScenario(dialog, path.toStdString());
}

std::string DialogScenarioText(const InputFormDialog& dialog, const std::string& name) {
  const Calculator* calculator = DialogScenarioCalculator(dialog);
  const std::vector<std::string> texts = dialog.EditTexts();
  return WriteScenario(*calculator, name, dialog.property(kOpenedNotes).toString().toStdString(),
                       texts, std::vector<bool>(texts.size(), true), DialogTerms(dialog));
}

QString ScenarioNameOffered(const InputFormDialog& dialog) {
  // A file of the working folder by its name, so that the file dialog
  // starts there; any other by its path.
  const QString own = dialog.property(kOpenedPath).toString();
  if (!own.isEmpty()) return QString::fromStdString(Shown(own));
  const Calculator* calculator = DialogScenarioCalculator(dialog);
  const std::vector<std::string> recent =
      calculator ? RecentScenarios(*calculator) : std::vector<std::string>();
  return recent.empty() ? QString()
                        : QString::fromStdString(Shown(QString::fromStdString(recent[0])));
}

void SaveScenarioAsked(InputFormDialog& dialog) {
  QString path = Choose(&dialog, true, ScenarioNameOffered(dialog));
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
  ShowScenario(dialog);
  Remember(dialog, path);
}

Scenario PresentFigures(const InputFormDialog& dialog) {
  Scenario present;
  present.calculator = DialogScenarioCalculator(dialog);
  present.name = kPresentFiguresName;
  present.texts = dialog.EditTexts();
  present.given.assign(present.texts.size(), true);
  present.terms = DialogTerms(dialog);
  return present;
}

void CompareWithAsked(InputFormDialog& dialog) {
  const Scenario present = PresentFigures(dialog);
  if (!present.calculator) return;
  // Figures that the check refuses have no outcomes to compare: the dialog
  // says why, as its OK would.
  const std::vector<std::string> refusals = ScenarioRefusals(present, kPresentFiguresName);
  for (const std::string& message : refusals) dialog.ShowMessage(message);
  if (!refusals.empty()) return;
  CompareDial window(&dialog);
  if (!window.AddMadeScenario(present, kPresentFiguresName)) return;
  // The files to compare with are asked for at once, over the window.
  QTimer::singleShot(0, &window, [&window] { window.Command(CompareDial::kAdd); });
  window.Execute();
}

}  // namespace tb
