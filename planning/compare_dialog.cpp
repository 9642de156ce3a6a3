// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "planning/compare_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "calculators/scenario_compare.h"
#include "controls/placement.h"
#include "output/chart_dialog.h"
#include "output/chart_module.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/list_box.h"

namespace tb {
namespace {

CompareFileChooser& Chooser() {
  static CompareFileChooser chooser;
  return chooser;
}

// The table's tab stops in dialog units: the labels' column, then a column
// per scenario.
const std::vector<int> kTabStops = {110, 180, 250, 320};
constexpr int kLabelStop = 110;
constexpr int kColumnUnits = 70;

// The tab stops for `items`: the classic ones, or under the lender's terms,
// whose lines ("20,000.00 on 2030-01-15 *") are wider than a figure, a
// column as wide as the widest cell and a blank, so that every cell stands
// under its scenario's name.
std::vector<int> TabStopsFor(const ScenarioComparison& comparison,
                             const std::vector<std::string>& items, const QFont& font, int baseX) {
  if (!comparison.underTerms || baseX <= 0) return kTabStops;
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const std::string& item : items) {
    const QStringList cells = QString::fromStdString(item).split(QLatin1Char('\t'));
    for (qsizetype j = 1; j < cells.size(); ++j)
      widest = std::max(widest, metrics.horizontalAdvance(cells[j] + QLatin1Char(' ')));
  }
  const int column = std::max(kColumnUnits, (widest * 4 + baseX - 1) / baseX);
  std::vector<int> stops;
  for (std::size_t j = 0; j < comparison.names.size(); ++j)
    stops.push_back(kLabelStop + static_cast<int>(j) * column);
  return stops;
}

}  // namespace

void SetCompareFileChooser(CompareFileChooser chooser) { Chooser() = std::move(chooser); }

CompareDial::CompareDial(QWidget* parent)
    : Dialog(parent, kResource),
      close_(this, kIdOk, 10, 11, 12),
      print_(this, 109, 22, 23, 24),
      save_(this, 103, 59, 60, 61) {
  OnCommand(109, [this] {
    PrintReport(
        *this, [this] { return ComparisonReport(CompareScenarios(scenarios_, {})); }, "comparison");
  });
  OnCommand(103, [this] {
    SaveReport(*this, [this] { return ComparisonReport(CompareScenarios(scenarios_, {})); });
  });
  OnCommand(kCsv, [this] {
    SaveCsvReport(*this, [this] { return ComparisonCsv(CompareScenarios(scenarios_, {})); });
  });
  OnCommand(kAdd, [this] { Add(); });
  OnCommand(kRemove, [this] { Remove(); });
}

void CompareDial::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  if (ListBox* table = TableControl(kTable)) {
    table->SetTabStops(kTabStops);
    // A screen reader reads it as a table: a column per scenario under its
    // name, each row under the words that start it.
    table->SetTitledByItself();
    OfferPdf(
        *this, *table,
        [this] { return ComparisonDocument(CompareScenarios(scenarios_, {}), scenarios_); },
        [this] { return !scenarios_.empty(); });
  }
  Refresh();
}

bool CompareDial::AddScenario(const std::string& path) {
  // The same file, by another name or through a link, is the same scenario.
  const QFileInfo info(QString::fromStdString(path));
  const QString file =
      info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
  if (std::find(files_.begin(), files_.end(), file) != files_.end()) {
    ShowMessage(info.fileName().toStdString() + " is in the comparison already.");
    return false;
  }
  const ScenarioRead read = ReadScenarioFile(path);
  if (!read.ok) {
    ShowMessage(read.error);
    return false;
  }
  // Figures that the calculator's check refuses would leave the scenario's
  // outcomes empty: they are said, one message each as its input dialog
  // says them, and the scenario is not added.
  const std::vector<std::string> refusals = ScenarioRefusals(read.scenario, path);
  for (const std::string& message : refusals) ShowMessage(message);
  if (!refusals.empty()) return false;
  scenarios_.push_back(read.scenario);
  files_.push_back(file);
  Refresh();
  return true;
}

void CompareDial::RemoveScenario(std::size_t index) {
  if (index >= scenarios_.size()) return;
  scenarios_.erase(scenarios_.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < files_.size()) files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
  Refresh();
}

void CompareDial::Add() {
  const QString folder = QDir::currentPath();
  const QStringList paths =
      Chooser() ? Chooser()(this, folder)
                : QFileDialog::getOpenFileNames(this, QStringLiteral("Add scenarios"), folder,
                                                QStringLiteral("Scenarios (*.toml)"));
  // Each file on its own: one that is refused leaves the others to be added.
  for (const QString& path : paths)
    if (!path.isEmpty()) AddScenario(path.toStdString());
}

void CompareDial::Remove() {
  if (scenarios_.empty()) return;
  QMenu menu(this);
  for (std::size_t i = 0; i < scenarios_.size(); ++i)
    menu.addAction(QString::fromStdString(scenarios_[i].name))->setData(static_cast<int>(i));
  QWidget* button = Control(kRemove);
  const QPoint where = button ? button->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
  if (QAction* chosen = menu.exec(where))
    RemoveScenario(static_cast<std::size_t>(chosen->data().toInt()));
}

void CompareDial::Refresh() {
  ListBoxBase* table = ListBoxControl(kTable);
  if (!table) return;
  table->ClearList();
  if (!scenarios_.empty()) {
    const ScenarioComparison comparison = CompareScenarios(scenarios_, {});
    const std::vector<std::string> items = ComparisonItems(comparison);
    table->SetTabStops(TabStopsFor(comparison, items, table->Widget()->font(), BaseX()));
    for (const std::string& item : items) table->AddString(item);
  }
  for (int id : {109, 103, kCsv, kRemove})
    if (QWidget* w = Control(id)) w->setEnabled(!scenarios_.empty());

  // The chart: made anew from the scenarios, in the area's place.
  delete view_;
  view_ = nullptr;
  QWidget* area = Control(kChartArea);
  if (!area) return;
  const ScheduleChart chart = ComparisonChart(scenarios_);
  auto* label = qobject_cast<QLabel*>(area);
  if (chart.series.empty()) {
    if (label) label->setText(QStringLiteral("Add scenario files to compare them."));
    area->show();
    return;
  }
  std::string why;
  const ChartModule* module = LoadChartModule(&why);
  if (!module) {
    if (label) label->setText(QString::fromStdString("Charts are not available: " + why + "."));
    area->show();
    return;
  }
  view_ = module->MakeChartView(this, chart);
  if (view_) {
    view_->setGeometry(area->geometry());
    view_->setFocusPolicy(Qt::NoFocus);
    view_->show();
    area->hide();
  }
}

bool CompareDial::AddMadeScenario(const Scenario& scenario, const std::string& source) {
  const std::vector<std::string> refusals = ScenarioRefusals(scenario, source);
  for (const std::string& message : refusals) ShowMessage(message);
  if (!refusals.empty()) return false;
  scenarios_.push_back(scenario);
  files_.emplace_back();  // made, not read from a file: no file to refuse twice
  Refresh();
  return true;
}

void OfferCompare(Dialog& launcher, QPoint where) {
  QMenu menu(&launcher);
  QAction* compare = menu.addAction(QString::fromUtf8(kCompareMenuText));
  compare->setShortcut(kCompareKey);
  if (menu.exec(where) == compare) {
    CompareDial window(&launcher);
    window.Execute();
  }
}

}  // namespace tb
