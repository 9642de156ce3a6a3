// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// An account's table declared column by column: each column once, with the
// title its schedule's template shows over it, the title its printed
// report gives it (and its saved file, unless that one has its own), its
// tab stop in the list box and its cell, from which the list-box items, the
// report lines, the reports' title lines, the tab stops and the
// declaration's column titles are all derived. The titles differ on purpose
// where the original's screen and report do ("Gain for month:" over the
// list box, "Interest for month:" in the report), and where its print and
// saved file do (the 401K's "Gain for year:" and "Gain/year:"); each keeps
// its bytes. It formats; it computes nothing.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "output/schedule_chart.h"
#include "storage/calculator.h"
#include "storage/figures.h"

namespace tb {

// What a column is to the rest of the program beyond its own cells: the
// balance (the comparison of scenarios, today's money and the chart's line
// read it) or the chart's bars; every other column is plain.
enum class ColumnRole { Plain, Balance, ChartBars };

template <typename Row>
struct TableColumn {
  const char* screenTitle;  // over the list box, as the template shows it
  const char* printTitle;   // in the printout's title line, with the blanks that follow it
  int tabStop;              // where the list box starts it, in dialog units; 0 for the first
  const char* item;         // the list box's cell, "%.2f"
  const char* line;         // the report's cell with the blanks before it, "   %10.2f"
  double (*cell)(const Row& row);
  bool whole = false;  // a count, formatted from an int ("%3.0d")
  // In the saved file's title line where it is not the printout's; nullptr:
  // the printout's.
  const char* saveTitle = nullptr;
  ColumnRole role = ColumnRole::Plain;

  // The title that the report of `kind` gives the column.
  constexpr const char* ReportTitle(ReportKind kind) const {
    return kind == ReportKind::Save && saveTitle ? saveTitle : printTitle;
  }
};

namespace table_detail {
template <typename Row>
std::string Cell(const TableColumn<Row>& column, const char* format, const Row& row) {
  const double value = column.cell(row);
  return column.whole ? Format(format, static_cast<int>(value)) : Format(format, value);
}
}  // namespace table_detail

// The list box's item of `row`: its cells apart by tabs.
template <typename Row>
std::string TableItem(std::span<const TableColumn<Row>> columns, const Row& row) {
  std::string item;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) item += '\t';
    item += table_detail::Cell(columns[i], columns[i].item, row);
  }
  return item;
}

// The report's line of `row`, ended by its line end.
template <typename Row>
std::string TableLine(std::span<const TableColumn<Row>> columns, const Row& row) {
  std::string line;
  for (const TableColumn<Row>& column : columns)
    line += table_detail::Cell(column, column.line, row);
  return line + "\n";
}

// The title line of the report of `kind` (the printout or the saved file),
// ended by its line end.
template <typename Row>
std::string TableTitles(std::span<const TableColumn<Row>> columns, ReportKind kind) {
  std::string titles;
  for (const TableColumn<Row>& column : columns) titles += column.ReportTitle(kind);
  return titles + "\n";
}

// The same line, made once for the life of the program: the report's
// heading and today's money's titles read it as text.
template <const auto& Columns>
const char* TableTitleLine(ReportKind kind) {
  using Column = std::remove_cvref_t<decltype(Columns[0])>;
  static const std::string print = TableTitles(std::span<const Column>(Columns), ReportKind::Print);
  static const std::string save = TableTitles(std::span<const Column>(Columns), ReportKind::Save);
  return (kind == ReportKind::Save ? save : print).c_str();
}

// The list box's tab stops: every column's but the first's.
template <typename Row>
std::vector<int> TableTabStops(std::span<const TableColumn<Row>> columns) {
  std::vector<int> stops;
  for (std::size_t i = 1; i < columns.size(); ++i) stops.push_back(columns[i].tabStop);
  return stops;
}

// The screen's titles, for the calculator's declaration (its `columns`).
template <typename Row, std::size_t N>
constexpr std::array<const char*, N> TableScreenTitles(const TableColumn<Row> (&columns)[N]) {
  std::array<const char*, N> titles{};
  for (std::size_t i = 0; i < N; ++i) titles[i] = columns[i].screenTitle;
  return titles;
}

// The place of the one column of `role`; a table without one, or with two,
// is not a constant, so that a declaration that asks fails to compile.
template <typename Row, std::size_t N>
consteval int ColumnWith(const TableColumn<Row> (&columns)[N], ColumnRole role) {
  int found = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (columns[i].role != role) continue;
    if (found >= 0) throw "two columns of one role";
    found = static_cast<int>(i);
  }
  if (found < 0) throw "no column of the role";
  return found;
}

// The chart of an account's table: its balance as the line, the column of
// the bars as bars, one point a row (AddChartRow).
template <const auto& Columns>
ScheduleChart TableChart() {
  return AccountChart(ColumnWith(Columns, ColumnRole::Balance),
                      ColumnWith(Columns, ColumnRole::ChartBars));
}
template <const auto& Columns, typename Row>
void AddChartRow(ScheduleChart& chart, double x, const Row& row) {
  constexpr int balance = ColumnWith(Columns, ColumnRole::Balance);
  constexpr int bars = ColumnWith(Columns, ColumnRole::ChartBars);
  chart.x.push_back(x);
  chart.series[0].values.push_back(Columns[balance].cell(row));
  chart.series[1].values.push_back(Columns[bars].cell(row));
}

}  // namespace tb
