// The chart window of a schedule (dialog 40): the schedule's rows drawn by
// the chart module, modal over the schedule; OK and Escape close it, Save
// (103) writes the picture as PNG. It is given its chart, made from the rows
// the table shows; it computes nothing and never reads the list box.
//
// OfferChart gives a schedule's table its way to the chart: "Chart…" in the
// table's context menu (right click, the Menu key, Shift+F10) and a double
// click on a row. The chart module is loaded then, not before: a program
// without it, or without Qt Charts, runs as ever and says that charts are not
// available.
#pragma once

#include <functional>
#include <string>

#include "controls/help_but.h"
#include "output/schedule_chart.h"
#include "platform/dialog.h"

namespace tb {

class ChartModule;

class ChartDialog : public Dialog {
 public:
  static constexpr int kResource = 40;
  static constexpr int kSave = 103;
  static constexpr int kChartArea = 101;

  ChartDialog(QWidget* parent, int resourceId, ScheduleChart chart, const ChartModule& module);

  const ScheduleChart& Chart() const { return chart_; }
  // The module's view, once created.
  QWidget* View() const { return view_; }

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
