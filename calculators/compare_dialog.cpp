// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/compare_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

#include "calculators/scenario_compare.h"
#include "controls/placement.h"
#include "output/chart_dialog.h"
#include "output/chart_module.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/list_box.h"

namespace tb {
namespace {

// The one chooser that every comparison window shares, made on first use. It is returned by
// reference so that SetCompareFileChooser can replace it; while it is empty, Add opens Qt's file
// dialog.
CompareFileChooser& Chooser() {
  static CompareFileChooser chooser;
  return chooser;
}

}  // namespace

// Holds for windows already open as well, since Add reads the chooser at each call. An empty
// chooser brings Qt's file dialog back.
void SetCompareFileChooser(CompareFileChooser chooser) { Chooser() = std::move(chooser); }

CompareDial::CompareDial(QWidget* parent)
    : Dialog(parent, kResource),
      close_(this, kIdOk, 10, 11, 12),
      print_(this, 109, 22, 23, 24),
      save_(this, 103, 59, 60, 61) {
  // The report is handed over as a function and not as text, so it is made from the scenarios
  // present when it is called, not from the empty list at construction. The other report commands
  // do the same.
  OnCommand(109, [this] {
    PrintReport(
        *this, [this] { return ComparisonReport(CompareScenarios(scenarios_, {})); }, "comparison");
  });
  OnCommand(103, [this] {
    SaveReport(*this, [this] { return ComparisonReport(CompareScenarios(scenarios_, {})); });
  });
  OnCommand(kCsv, [this] {
    SaveReport(*this, [this] { return ComparisonCsv(CompareScenarios(scenarios_, {})); });
  });
  OnCommand(kAdd, [this] { Add(); });
  OnCommand(kRemove, [this] { Remove(); });
}

// Runs the one-time set-up, then Refresh, which puts the window into its empty state: no rows, the
// report and Remove buttons disabled, and the hint in the chart's place.
void CompareDial::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  if (ListBox* table = TableControl(kTable)) {
    table->SetTabStops({110, 180, 250, 320});
    // The second function tells whether there is anything to write: a PDF needs at least one
    // scenario.
    OfferPdf(
        *this, *table,
        [this] { return ComparisonDocument(CompareScenarios(scenarios_, {}), scenarios_); },
        [this] { return !scenarios_.empty(); });
  }
  Refresh();
}

// Returns true only if the scenario was added. On either failure the reason has already been shown
// and the list, table and chart are as before. The same file may be added twice and then stands
// twice.
bool CompareDial::AddScenario(const std::string& path) {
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
  Refresh();
  return true;
}

// An index past the end is ignored. Later scenarios move up by one, so indices taken before the
// call no longer fit: after removing 1 of 0, 1, 2, the former 2 is 1.
void CompareDial::RemoveScenario(std::size_t index) {
  if (index >= scenarios_.size()) return;
  scenarios_.erase(scenarios_.begin() + static_cast<std::ptrdiff_t>(index));
  Refresh();
}

// A cancelled choice comes back as an empty path and changes nothing. AddScenario's result is not
// needed, as it shows its own messages.
void CompareDial::Add() {
  const QString folder = QDir::currentPath();
  const QString path =
      Chooser() ? Chooser()(this, folder)
                : QFileDialog::getOpenFileName(this, QStringLiteral("Add scenario"), folder,
                                               QStringLiteral("Scenarios (*.toml)"));
  if (!path.isEmpty()) AddScenario(path.toStdString());
}

void CompareDial::Remove() {
  if (scenarios_.empty()) return;
  QMenu menu(this);
  // Each entry carries its index, so two scenarios of the same name can still be told apart.
  for (std::size_t i = 0; i < scenarios_.size(); ++i)
    menu.addAction(QString::fromStdString(scenarios_[i].name))->setData(static_cast<int>(i));
  QWidget* button = Control(kRemove);
  const QPoint where = button ? button->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
  // exec gives a null pointer when the menu is dismissed, and then nothing is removed.
  if (QAction* chosen = menu.exec(where))
    RemoveScenario(static_cast<std::size_t>(chosen->data().toInt()));
}

// Rebuilds everything shown from scenarios_, so each change to the list has to be followed by a
// call. Without the table control it returns before the buttons and the chart.
void CompareDial::Refresh() {
  ListBoxBase* table = ListBoxControl(kTable);
  if (!table) return;
  table->ClearList();
  if (!scenarios_.empty())
    for (const std::string& item : ComparisonItems(CompareScenarios(scenarios_, {})))
      table->AddString(item);
  for (int id : {109, 103, kCsv, kRemove})
    if (QWidget* w = Control(id)) w->setEnabled(!scenarios_.empty());

  // The chart: made anew from the scenarios, in the area's place.
  delete view_;
  // Cleared at once because the returns below leave without a new view; the next Refresh would
  // otherwise delete the old one a second time.
  view_ = nullptr;
  QWidget* area = Control(kChartArea);
  if (!area) return;
  const ScheduleChart chart = ComparisonChart(scenarios_);
  auto* label = qobject_cast<QLabel*>(area);
  // The area has to be shown again here, since an earlier Refresh that drew a chart has hidden it.
  if (chart.series.empty()) {
    if (label) label->setText(QStringLiteral("Add scenario files to compare them."));
    area->show();
    return;
  }
  std::string why;
  // Charts are optional: without the module the reason takes the chart's place, and the table and
  // reports go on working.
  const ChartModule* module = LoadChartModule(&why);
  if (!module) {
    if (label) label->setText(QString::fromStdString("Charts are not available: " + why + "."));
    area->show();
    return;
  }
  view_ = module->MakeChartView(this, chart);
  if (view_) {
    // The view takes over the area's rectangle and the area is hidden, so that they don't overlap.
    // Without a focus policy the view takes no focus from the Tab key or a click.
    view_->setGeometry(area->geometry());
    view_->setFocusPolicy(Qt::NoFocus);
    view_->show();
    area->hide();
  }
}

void OfferCompare(Dialog& launcher, QPoint where) {
  QMenu menu(&launcher);
  QAction* compare = menu.addAction(QString::fromUtf8(kCompareMenuText));
  compare->setShortcut(kCompareKey);
  // A dismissed menu gives a null pointer, which is not `compare`. The window lives only until
  // Execute returns and its scenarios go with it, so each opening starts with an empty list.
  if (menu.exec(where) == compare) {
    CompareDial window(&launcher);
    window.Execute();
  }
}

}  // namespace tb
