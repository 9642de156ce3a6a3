// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/grid_report.h"

#include <algorithm>
#include <cctype>

#include "output/csv_record.h"
#include "output/document_figures.h"

namespace tb {
namespace {

constexpr const char* kLenderTermsName = "Lender's terms";

const FieldSpec& AxisField(const GridReport& report, std::size_t axis) {
  return report.calculator->form().fields.at(report.axes.at(axis).field);
}

// "interest rate", "term": a box's name inside a sentence (a name that
// begins with two capitals, "IRA contribution per year", keeps them).
std::string InSentence(const FieldSpec& field) {
  const bool datePart = field.kind == FieldKind::Month || field.kind == FieldKind::Year;
  std::string name = datePart ? TableName(field) : DocumentNameOf(field).name;
  if (name.size() > 1 && std::isupper(static_cast<unsigned char>(name[0])) &&
      !std::isupper(static_cast<unsigned char>(name[1])))
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string Capitalized(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// The table as rows of cells, headings included. For a reader: the corner
// names the boxes by their table names ("Interest rate \ Term (months)"),
// the headings and cells are figures as a reader expects them, and a grid
// of one box has the outcome above its one column. For CSV: the boxes'
// keys and the plain figures.
std::vector<std::vector<std::string>> Cells(const GridReport& report, bool reader,
                                            bool& anyMissing) {
  const auto name = [&](std::size_t axis) {
    const FieldSpec& field = AxisField(report, axis);
    return reader ? TableName(field) : std::string(field.key);
  };
  const auto heading = [&](std::size_t axis, const std::string& value) {
    return reader ? TableFigure(AxisField(report, axis), value) : value;
  };
  std::vector<std::string> head{name(0)};
  if (report.axes.size() > 1) {
    head[0] += " \\ " + name(1);
    for (const std::string& column : report.grid.columns) head.push_back(heading(1, column));
  } else {
    head.push_back(reader ? Capitalized(report.outcome->title) : report.outcome->key);
  }
  std::vector<std::vector<std::string>> table{head};
  anyMissing = false;
  for (std::size_t r = 0; r < report.grid.rows.size(); ++r) {
    std::vector<std::string> row{heading(0, report.grid.rows[r])};
    for (const GridCell& cell : report.grid.cells[r]) {
      if (cell.value) {
        const std::string text = OutcomeText(*report.outcome, *cell.value);
        row.push_back(reader ? OutcomeFigure(report.outcome->kind, text) : text);
      } else {
        row.emplace_back(kNoValueMark);
        anyMissing = true;
      }
    }
    table.push_back(std::move(row));
  }
  return table;
}

std::vector<std::size_t> AxisFields(const GridReport& report) {
  std::vector<std::size_t> fields;
  for (const GridAxis& axis : report.axes) fields.push_back(axis.field);
  return fields;
}

// The boxes that are neither rows nor columns, and the lender's terms.
std::vector<DocumentInput> FixedInputs(const GridReport& report,
                                       const std::vector<std::string>& texts) {
  std::vector<DocumentInput> fixed = DocumentInputs(*report.calculator, texts, AxisFields(report));
  if (!report.terms.empty()) fixed.push_back({kLenderTermsName, report.terms});
  return fixed;
}

}  // namespace

std::string GridTitle(const GridReport& report) {
  std::string out = std::string(report.calculator->title) + ": " + report.outcome->title + " by " +
                    InSentence(AxisField(report, 0));
  if (report.axes.size() > 1) out += " and " + InSentence(AxisField(report, 1));
  return out;
}

ReportDocument GridPdfDocument(const GridReport& report, const std::vector<std::string>& texts) {
  bool anyMissing = false;
  std::vector<std::vector<std::string>> table = Cells(report, true, anyMissing);
  ReportDocument document;
  document.title = GridTitle(report);
  document.subject = report.calculator->title;
  document.program = DocumentProgram();
  for (DocumentInput& input : FixedInputs(report, texts))
    document.inputs.emplace_back(std::move(input.name), std::move(input.figure));
  DocumentTable grid;
  grid.columns = std::move(table.front());
  grid.rows.assign(table.begin() + 1, table.end());
  document.tables.push_back(std::move(grid));
  if (anyMissing) document.notes.emplace_back(kNoValueLine);
  return document;
}

std::string GridText(const GridReport& report, const std::vector<std::string>& texts,
                     GridLayout layout) {
  bool anyMissing = false;
  const std::vector<std::vector<std::string>> table =
      Cells(report, layout != GridLayout::Csv, anyMissing);
  if (layout == GridLayout::Csv) {
    std::string out;
    for (const auto& row : table) out += CsvRecord(row);
    return out;
  }
  std::string out = GridTitle(report) + "\n\n";
  const std::vector<DocumentInput> fixed = FixedInputs(report, texts);
  for (const DocumentInput& input : fixed) out += input.name + ": " + input.figure + "\n";
  if (!fixed.empty()) out += "\n";
  // The headings down the side flush left, every other column flush right
  // to its widest text, two blanks between columns.
  std::vector<std::size_t> widths(table.front().size(), 0);
  for (const auto& row : table)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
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
