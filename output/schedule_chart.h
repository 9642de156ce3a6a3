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

struct ChartSeries {
  std::string name;  // the column title, shown in the legend
  ChartSeriesKind kind = ChartSeriesKind::Line;
  std::vector<double> values;  // one per row, in dollars
  std::vector<double> x{};     // its own x values; empty: the chart's
};

struct ScheduleChart {
  std::string title;       // the window's caption and the chart's heading
  std::string xTitle;      // the table's first column title ("Year")
  std::string moneyTitle;  // the lines' axis
  std::string barTitle;    // the bars' axis; empty when there are no bars
  std::vector<double> x;   // one per row: the year, the month, or the date in years
  std::vector<ChartSeries> series;
};

// The chart of an account schedule: the balance by row as a line and one
// figure of the row (interest, gain or withdrawal) as bars.
inline ScheduleChart AccountChart(std::string title, std::string xTitle, std::string balanceTitle,
                                  std::string barTitle) {
  ScheduleChart chart;
  chart.title = std::move(title);
  chart.xTitle = std::move(xTitle);
  chart.moneyTitle = balanceTitle;
  chart.barTitle = barTitle;
  chart.series = {{std::move(balanceTitle), ChartSeriesKind::Line, {}},
                  {std::move(barTitle), ChartSeriesKind::Bars, {}}};
  return chart;
}

// One row of an account chart made by AccountChart.
inline void AddAccountRow(ScheduleChart& chart, double x, float balance, float bar) {
  chart.x.push_back(x);
  chart.series[0].values.push_back(static_cast<double>(balance));
  chart.series[1].values.push_back(static_cast<double>(bar));
}

}  // namespace tb
