// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/grid_report.h"

#include <algorithm>

#include "cli/csv_table.h"

namespace tb {
namespace {

// The table as rows of cells, headings included: the corner names the
// boxes ("rate \ years"), a grid of one box has the outcome's key above its
// one column.
std::vector<std::vector<std::string>> Cells(const GridReport& report, bool& anyMissing) {
  const InputForm& form = report.calculator->form();
  std::string corner = form.fields.at(report.axes.at(0).field).key;
  std::vector<std::string> head{corner};
  if (report.axes.size() > 1) {
    head[0] += std::string(" \\ ") + form.fields.at(report.axes[1].field).key;
    head.insert(head.end(), report.grid.columns.begin(), report.grid.columns.end());
  } else {
    head.emplace_back(report.outcome->key);
  }
  std::vector<std::vector<std::string>> table{head};
  anyMissing = false;
  for (std::size_t r = 0; r < report.grid.rows.size(); ++r) {
    std::vector<std::string> row{report.grid.rows[r]};
    for (const GridCell& cell : report.grid.cells[r]) {
      if (cell.value) {
        row.push_back(OutcomeText(*report.outcome, *cell.value));
      } else {
        row.emplace_back(kNoValueMark);
        anyMissing = true;
      }
    }
    table.push_back(std::move(row));
  }
  return table;
}

// "Loan payment: monthly payment by rate and term", the table's headline.
std::string Headline(const GridReport& report) {
  const InputForm& form = report.calculator->form();
  std::string out = std::string(report.calculator->title) + ": " + report.outcome->title + " by " +
                    form.fields.at(report.axes[0].field).key;
  if (report.axes.size() > 1)
    out += std::string(" and ") + form.fields.at(report.axes[1].field).key;
  return out;
}

}  // namespace

ReportDocument GridPdfDocument(const GridReport& report, const std::vector<std::string>& texts) {
  bool anyMissing = false;
  std::vector<std::vector<std::string>> table = Cells(report, anyMissing);
  std::vector<std::size_t> axes;
  for (const GridAxis& axis : report.axes) axes.push_back(axis.field);
  return GridDocument(*report.calculator, texts, axes, Headline(report), std::move(table),
                      anyMissing ? kNoValueLine : "");
}

std::string GridText(const GridReport& report, GridLayout layout) {
  bool anyMissing = false;
  const std::vector<std::vector<std::string>> table = Cells(report, anyMissing);
  if (layout == GridLayout::Csv) {
    std::string out;
    for (const auto& row : table) out += CsvRecord(row);
    return out;
  }
  // The headings down the side flush left, every other column flush right
  // to its widest text, two blanks between columns.
  std::vector<std::size_t> widths(table.front().size(), 0);
  for (const auto& row : table)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  std::string out = Headline(report) + "\n\n";
  for (const auto& row : table) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string pad(widths[c] - row[c].size(), ' ');
      line += c == 0 ? row[c] + pad : "  " + pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  if (anyMissing) out += std::string("\n") + kNoValueLine + "\n";
  if (layout == GridLayout::Print) out += "\f";
  return out;
}

}  // namespace tb
