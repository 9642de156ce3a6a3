// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The chart window of a schedule (dialog 40): the schedule's rows drawn by
// the chart module, modal over the schedule, of a fixed size as every
// dialog; it opens with its close button (1, the Exit picture) in focus, so
// Enter and Escape close it. Save (103) asks for a name (dialog 41) and writes
// the chart alone as a PNG picture of twice the window's size, under the name
// with ".png" added when it lacks it, so never over a stored input file; a file
// of that name is replaced only when the user says so (dialog 42). It is given
// its chart, made from the rows the table shows; it computes nothing and never
// reads the list box.
//
// OfferChart gives a schedule's table its way to the chart: "Chart…" in the
// table's context menu (right click, the Menu key, Shift+F10) and a double
// click on a row; with no rows the entry is there but disabled. The chart
// module is loaded then, not before: a program without it, or without Qt
// Charts, runs as ever and says that charts are not available.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "controls/help_but.h"
#include "output/schedule_chart.h"
#include "platform/dialog.h"

namespace tb {

class ChartModule;
struct DialogTemplate;

class ChartDialog : public Dialog {
 public:
  static constexpr int kResource = 40;
  static constexpr int kSave = 103;
  static constexpr int kChartArea = 101;

  ChartDialog(QWidget* parent, int resourceId, ScheduleChart chart, const ChartModule& module);

  const ScheduleChart& Chart() const { return chart_; }
  // The module's view, once created.
  QWidget* View() const { return view_; }
  // The picture that Save writes: the chart alone, laid out at the window's
  // size and drawn at twice its pixels.
  QImage Picture();

 protected:
  void SetupWindow() override;

 private:
  void Save();

  ScheduleChart chart_;
  const ChartModule& module_;
  QWidget* view_ = nullptr;
  HelpBut ok_;
  HelpBut save_;
};

inline constexpr const char* kChartMenuText = "Chart\u2026";

// The name under which Save writes the picture typed as `typed`: ".png" added
// unless it ends so (in any case); a name with "/" is a path from the working
// folder. Empty, with the reason in `why`, for a name of no file ("charts/").
std::string ChartFileName(const std::string& typed, std::string* why);

// A box of a schedule whose figures its chart shows, and the box's item.
struct ChartFigures {
  int box;
  std::string item;  // tab-separated as the box shows it; empty: none
};

// Names `chart` in the words of the schedule's template: its caption as the
// title; the heading above a column of `table` (its colon dropped) for the x
// axis (the first column) and for each series that draws a column; and, for
// each of `figures`, "Heading: figure" pairs: the box's columns with the
// headings above it, or its one figure with the label at its left.
void NameChart(ScheduleChart& chart, const DialogTemplate& schedule, int table,
               const std::vector<ChartFigures>& figures);

// The module, loaded on the first call; nullptr with the reason in `why`
// when it cannot be loaded (not there, Qt Charts missing, a stale module).
const ChartModule* LoadChartModule(std::string* why);
// Where the module is looked for; empty (the default) looks beside the
// program and then where it is installed.
void SetChartModulePath(std::string path);

// Opens the chart window over `schedule`, or says why charts are not available.
void OpenChart(Dialog& schedule, const std::function<ScheduleChart()>& chart);
// Gives `table` of `schedule` its "Chart…" menu and its double click.
void OfferChart(Dialog& schedule, QWidget& table, std::function<ScheduleChart()> chart);

}  // namespace tb
