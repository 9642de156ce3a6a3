// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The narrow entry into the chart module (tallybrook_charts.so), the one
// place that links the charting library. The program loads the module when a
// chart is first opened, so that a start-up and a run that draws no chart load
// no charting code, and a machine without it still runs every calculator.
// The module draws a ScheduleChart into a widget; it computes no figure and
// writes no file.
#pragma once

class QWidget;

namespace tb {

struct ScheduleChart;

// Raised whenever the interface changes, so that a stale module is refused
// rather than called wrongly.
inline constexpr int kChartModuleVersion = 2;
inline constexpr const char* kChartModuleEntry = "TallybrookChartModule";
inline constexpr const char* kChartModuleFile = "tallybrook_charts.so";

class ChartModule {
 public:
  // A view of `chart` as a child of `parent`: lines on the money axis, bars
  // on an axis of their own, the axes titled with the column titles, a legend.
  virtual QWidget* MakeChartView(QWidget* parent, const ScheduleChart& chart) const = 0;

 protected:
  ~ChartModule() = default;
};

// The module's entry: its ChartModule when `version` is the one it was built
// for, else nullptr.
using ChartModuleEntry = const ChartModule* (*)(int version);

}  // namespace tb
