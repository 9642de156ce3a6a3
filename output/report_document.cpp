// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "output/report_document.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <sstream>

#include "output/document_figures.h"
#include "storage/figures.h"

#ifndef TB_VERSION
// Used only when the build defines no version of its own.
#define TB_VERSION "1.6"
#endif

namespace tb {
namespace {

// A template's text as one line, without its closing colon: blanks run
// together, none at either end ("Gain for Year:" names "Gain for Year").
std::string Titled(const std::string& text) {
  std::istringstream words(text);
  std::string out, word;
  while (words >> word) out += (out.empty() ? "" : " ") + word;
  while (!out.empty() && out.back() == ':') out.pop_back();
  return out;
}

// Tab and line end separate fields and lines in DocumentText, so neither may appear raw inside a
// field. The backslash is doubled so that a typed backslash followed by "t" is not read back as a
// tab.
std::string Escaped(const std::string& field) {
  std::string out;
  for (char c : field) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Undoes Escaped and refuses what Escaped never writes: a lone backslash at the end, or one before
// a character other than a backslash, "t" or "n".
std::optional<std::string> Unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    if (field[i] == '\\')
      out += '\\';
    else if (field[i] == 't')
      out += '\t';
    else if (field[i] == 'n')
      out += '\n';
    else
      return std::nullopt;
  }
  return out;
}

std::string Line(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + Escaped(fields[i]);
  return out + "\n";
}

// The chart's figures go in the C format (a point, never a comma) under any
// locale, as "%.17g" writes them in the C locale, and are read in it.
std::string Number(double v) {
  // Seventeen significant digits bring every finite double back unchanged. With sign, point and an
  // exponent such as "e-308" that is at most 24 characters, so the buffer is large enough and the
  // error code needs no test.
  char text[32];
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, v, std::chars_format::general, 17);
  // std::to_chars writes no closing zero, so the length has to come from its end pointer.
  return std::string(text, end.ptr);
}

std::vector<std::string> Numbers(const char* what, const std::vector<double>& values) {
  std::vector<std::string> fields{what};
  for (double v : values) fields.push_back(Number(v));
  return fields;
}

std::optional<std::vector<double>> NumbersOf(const std::vector<std::string>& fields) {
  std::vector<double> values;
  // Field 0 is the word that names the line, put there by Numbers.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const char* const first = fields[i].data();
    const char* const last = first + fields[i].size();
    double value = 0;
    const std::from_chars_result read = std::from_chars(first, last, value);
    // A number must fill its whole field: "1.5x" stops before the "x" and an empty field has no
    // number, and either one refuses the list.
    if (read.ec != std::errc() || read.ptr != last) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

}  // namespace

std::string DocumentProgram() { return std::string("Tallybrook ") + TB_VERSION; }

// Sorts the items of `screen` by box into the main table, the tables around it, the totals and the
// notes. The document's date and chart are not set here.
ReportDocument DocumentOf(const Calculator& calculator, const std::vector<std::string>& texts,
                          const std::string& screen, const std::vector<std::string>& notices,
                          const std::vector<std::string>& moreColumns) {
  ReportDocument document;
  document.title = calculator.title;
  document.subject = calculator.title;
  document.program = DocumentProgram();
  // A box left empty says nothing to the reader: the loan's many boxes of
  // additional principal are mostly empty.
  for (DocumentInput& input : DocumentInputs(calculator, texts))
    document.inputs.emplace_back(std::move(input.name), std::move(input.figure));

  DocumentTable table;
  // A calculator whose table is 0 has no list of rows; its results become a table of two columns,
  // title and figure.
  if (calculator.table == 0) table.columns = {"Result", "Figure"};
  for (const char* title : calculator.columns)
    if (calculator.table != 0) table.columns.push_back(Titled(title));
  if (calculator.table != 0)
    for (const std::string& title : moreColumns) table.columns.push_back(Titled(title));
  std::size_t result = 0;
  std::map<int, std::vector<std::vector<std::string>>> boxes;  // the other boxes' rows
  for (const ScreenItem& line : ScreenItems(screen)) {
    if (calculator.table == 0) {
      // Titles are matched to results by position, so the screen's items must come in the order of
      // `columns`; a result beyond the last title gets an empty one. The counter moves on for each
      // item.
      const std::string title =
          result < calculator.columns.size() ? Titled(calculator.columns[result]) : "";
      ++result;
      // A result box of money (the qualifier's whole dollars) with its
      // thousands apart, as the PDF sets a figure with places.
      const int field = calculator.form().FieldIndex(line.id);
      const bool money =
          field >= 0 &&
          calculator.form().fields[static_cast<std::size_t>(field)].kind == FieldKind::Money;
      table.rows.push_back({title, money ? Grouped(line.item) : line.item});
    } else if (line.id == calculator.table) {
      table.rows.push_back(ItemCells(line.item));
    } else {
      // Kept by box id because the document takes the boxes in the order of `calculator.boxes`,
      // not in that of the screen.
      boxes[line.id].push_back(ItemCells(line.item));
    }
  }
  // The parameter row over the table, the totals under it: a row of several
  // figures under its titles, a single figure beside its own.
  DocumentTable totals{{"Result", "Figure"}, {}};
  std::vector<std::string> lineNotes;  // a box's lines that are no row of it
  // Two passes fix the order: the boxes above, the main table, then the boxes below. The table is
  // moved from in the first pass only.
  for (bool above : {true, false}) {
    for (const TitledBox& box : calculator.boxes) {
      const auto shown = boxes.find(box.id);
      if (box.aboveTable != above || shown == boxes.end()) continue;
      // A box with one title adds to the totals, whichever side of the table it is on, and these
      // follow all other tables. Only the first cell of each row is used.
      if (box.titles.size() == 1) {
        for (const std::vector<std::string>& row : shown->second)
          totals.rows.push_back({Titled(box.titles.front()), row.front()});
        continue;
      }
      DocumentTable row;
      for (const char* title : box.titles) row.columns.push_back(Titled(title));
      for (std::vector<std::string>& cells : shown->second) {
        // A line whose cells do not match the titles in number, such as a sentence in a box of
        // three columns, would not fit the table. Each of its cells becomes a note, placed before
        // the caller's notices.
        if (cells.size() == box.titles.size())
          row.rows.push_back(std::move(cells));
        else
          for (const std::string& line : cells) lineNotes.push_back(line);
      }
      document.tables.push_back(std::move(row));
    }
    if (above) document.tables.push_back(std::move(table));
  }
  if (!totals.rows.empty()) document.tables.push_back(std::move(totals));
  document.notes = lineNotes;
  document.notes.insert(document.notes.end(), notices.begin(), notices.end());
  return document;
}

// A series whose column is negative or past the calculator's columns keeps the name it has. The
// chart's former figures are replaced by the inputs, each as "label: text".
void NameChartByColumns(ScheduleChart& chart, const Calculator& calculator,
                        const std::vector<std::pair<std::string, std::string>>& inputs) {
  chart.title = calculator.title;
  if (!calculator.columns.empty()) chart.xTitle = Titled(calculator.columns[0]);
  for (ChartSeries& s : chart.series)
    if (s.column >= 0 && static_cast<std::size_t>(s.column) < calculator.columns.size())
      s.name = Titled(calculator.columns[static_cast<std::size_t>(s.column)]);
  chart.figures.clear();
  for (const auto& [label, text] : inputs) chart.figures.push_back(label + ": " + text);
}

// Writes one line for each item, its kind as the first field. The order carries meaning, as
// ParseDocument adds a row to the last table and values to the last series, so a table must
// precede its rows, and the chart its series.
std::string DocumentText(const ReportDocument& d) {
  std::string out = Line({"title", d.title}) + Line({"subject", d.subject}) +
                    Line({"program", d.program}) + Line({"date", d.date});
  for (const auto& [label, text] : d.inputs) out += Line({"input", label, text});
  for (const DocumentTable& t : d.tables) {
    std::vector<std::string> columns{"table"};
    columns.insert(columns.end(), t.columns.begin(), t.columns.end());
    out += Line(columns);
    for (const std::vector<std::string>& row : t.rows) {
      std::vector<std::string> cells{"row"};
      cells.insert(cells.end(), row.begin(), row.end());
      out += Line(cells);
    }
  }
  for (const std::string& note : d.notes) out += Line({"note", note});
  if (d.chart) {
    const ScheduleChart& c = *d.chart;
    out += Line({"chart", c.title, c.xTitle, c.moneyTitle});
    out += Line(Numbers("x", c.x));
    for (const std::string& f : c.figures) out += Line({"figure", f});
    for (const ChartSeries& s : c.series) {
      // The kind and the dash share one word, and bars are tested first, so a dash is written for
      // lines only.
      out += Line({"series", s.name,
                   s.kind == ChartSeriesKind::Bars ? "bars"
                   : s.dashed                      ? "dashed"
                                                   : "line",
                   std::to_string(s.column)});
      out += Line(Numbers("values", s.values));
      out += Line(Numbers("series-x", s.x));
    }
  }
  return out;
}

// Reads what DocumentText writes, and gives nothing at all if one line is unknown, has the wrong
// number of fields or comes before the line it belongs to. An empty text gives an empty document.
std::optional<ReportDocument> ParseDocument(const std::string& text) {
  ReportDocument d;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    // The line is cut into fields before they are unescaped; the other way round, a tab inside a
    // field would split it.
    for (const std::string& raw : ItemCells(line)) {
      std::optional<std::string> field = Unescaped(raw);
      if (!field) return std::nullopt;
      fields.push_back(std::move(*field));
    }
    const std::string& what = fields[0];
    const std::size_t n = fields.size();
    // Looked up afresh for each line, because adding a series may move the vector's elements and
    // leave an older pointer dangling.
    ChartSeries* series = d.chart && !d.chart->series.empty() ? &d.chart->series.back() : nullptr;
    if (what == "title" && n == 2) {
      d.title = fields[1];
    } else if (what == "subject" && n == 2) {
      d.subject = fields[1];
    } else if (what == "program" && n == 2) {
      d.program = fields[1];
    } else if (what == "date" && n == 2) {
      d.date = fields[1];
    } else if (what == "input" && n == 3) {
      d.inputs.emplace_back(fields[1], fields[2]);
    } else if (what == "table") {
      d.tables.push_back({{fields.begin() + 1, fields.end()}, {}});
    } else if (what == "row" && !d.tables.empty()) {
      // The row's length is not compared with the table's columns.
      d.tables.back().rows.emplace_back(fields.begin() + 1, fields.end());
    } else if (what == "note" && n == 2) {
      d.notes.push_back(fields[1]);
    } else if (what == "chart" && n == 4 && !d.chart) {
      // Only the first chart line gets here; a second one falls through to the refusal below.
      d.chart = ScheduleChart{};
      d.chart->title = fields[1];
      d.chart->xTitle = fields[2];
      d.chart->moneyTitle = fields[3];
    } else if (what == "figure" && n == 2 && d.chart) {
      d.chart->figures.push_back(fields[1]);
    } else if (what == "series" && n == 4 && d.chart) {
      const ChartSeriesKind kind =
          fields[2] == "bars" ? ChartSeriesKind::Bars : ChartSeriesKind::Line;
      // Both lists start empty and are filled by the "values" and "series-x" lines that follow.
      d.chart->series.push_back(
          {fields[1], kind, {}, {}, std::atoi(fields[3].c_str()), fields[2] == "dashed"});
    } else if ((what == "x" || what == "values" || what == "series-x") && d.chart &&
               (what == "x" || series)) {
      // "x" belongs to the chart itself and needs no series, while the other two need one. A
      // repeated line replaces the earlier list.
      std::optional<std::vector<double>> values = NumbersOf(fields);
      if (!values) return std::nullopt;
      (what == "x" ? d.chart->x : what == "values" ? series->values : series->x) = *values;
    } else {
      return std::nullopt;
    }
  }
  return d;
}

}  // namespace tb
