// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What a schedule's chart shows: one x value per row of the table and the
// series drawn over them, each value taken from the row the table shows. It
// is plain data made by the calculator from its computed rows; it draws
// nothing and knows no window (the chart module draws it).
#pragma once

#include <string>
#include <vector>

namespace tb {

// Lines share the money axis at the left; bars have one of their own at the
// right, since a year's interest is small beside the balance.
enum class ChartSeriesKind { Line, Bars };

// The column of the table that a series draws, whose heading names it; a
// series of a figure the table has no column for names itself.
inline constexpr int kNoColumn = -1;

struct ChartSeries {
  std::string name;  // shown in the legend; the column's heading, once named
  ChartSeriesKind kind = ChartSeriesKind::Line;
  std::vector<double> values;  // one per row, in dollars
  std::vector<double> x{};     // its own x values; empty: the chart's
  int column = kNoColumn;      // the table's column it draws
  bool dashed = false;         // a line drawn dashed beside the one it follows
};

// The schedule's dialog names the chart in its own words (output/chart_dialog.h):
// the title is its caption, the x axis and each series with a column take
// that column's heading, and `figures` holds its figures ("Initial Balance:
// 1000.00"), so that a saved picture tells which schedule it shows.
struct ScheduleChart {
  std::string title;       // the window's caption and the chart's heading
  std::string xTitle;      // the table's first column title ("Year")
  std::string moneyTitle;  // the lines' axis; empty: the first line's name
  std::vector<double> x;   // one per row: the year, the month, or the date in years
  std::vector<ChartSeries> series;
  std::vector<std::string> figures;  // "Heading: figure", drawn under the title
};

// The chart of an account schedule: the balance by row as a line and one
// figure of the row (interest, gain or withdrawal) as bars, from the table's
// columns `balanceColumn` and `barColumn`.
inline ScheduleChart AccountChart(int balanceColumn, int barColumn) {
  ScheduleChart chart;
  chart.series = {{"", ChartSeriesKind::Line, {}, {}, balanceColumn},
                  {"", ChartSeriesKind::Bars, {}, {}, barColumn}};
  return chart;
}

// One row of an account chart made by AccountChart.
inline void AddAccountRow(ScheduleChart& chart, double x, float balance, float bar) {
  chart.x.push_back(x);
  chart.series[0].values.push_back(static_cast<double>(balance));
  chart.series[1].values.push_back(static_cast<double>(bar));
}

}  // namespace tb
