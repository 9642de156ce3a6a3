// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/scenario_compare.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "accounts/todays_money.h"
#include "calculators/solver.h"
#include "output/csv_record.h"
#include "output/document_figures.h"
#include "storage/figures.h"

namespace tb {
namespace {

constexpr const char* kTodaysBalance = "balance in today's money";
constexpr int kLabelWidth = 28;
constexpr int kCellWidth = 18;

// The items of the table box in a screen output ("<id>\t<item>" a line).
std::vector<std::vector<std::string>> TableRows(const Calculator& calculator,
                                                const std::string& screen) {
  std::vector<std::vector<std::string>> rows;
  for (const ScreenItem& line : ScreenItems(screen))
    if (line.id == calculator.table) rows.push_back(ItemCells(line.item));
  return rows;
}

std::vector<bool> AllGiven(const Scenario& s) { return s.given; }

// The rows of the scenario's schedule as a single call shows them.
std::vector<std::vector<std::string>> ScheduleRows(const Scenario& s,
                                                   const ReportOptions& options) {
  const Calculator& c = *s.calculator;
  if (c.table == 0 || !c.Offers(ReportKind::Screen)) return {};
  const CalculatorRun run =
      c.run(s.texts, AllGiven(s), ReportKind::Screen, c.todaysMoney ? options : ReportOptions{});
  if (!run.refusals.empty()) return {};
  return TableRows(c, run.output);
}

CompareRow Row(const std::string& label, std::size_t n) {
  return {label, std::vector<std::string>(n), std::vector<std::string>(n),
          std::vector<bool>(n, false)};
}

std::string Cell(const CompareRow& row, std::size_t j) {
  return row.marked[j] ? row.cells[j] + kDiffersMark : row.cells[j];
}

std::string Capitalized(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// A title inside a sentence: "Balance at the end" as "balance at the end".
std::string InSentence(std::string text) {
  if (text.size() > 1 && !std::isupper(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// The three parts of the table under their titles.
std::array<std::pair<const char*, const std::vector<CompareRow>*>, 3> Parts(
    const ScenarioComparison& c) {
  return {{{"Inputs", &c.inputs},
           {"Outcomes", &c.outcomes},
           {"Differences from the first", &c.differences}}};
}

}  // namespace

std::vector<std::string> ScenarioRefusals(const Scenario& s, const std::string& source) {
  if (s.terms.given) return {source + ": " + kTermsNotCompared};
  const Calculator& c = *s.calculator;
  const ReportKind kind = c.Offers(ReportKind::Screen) ? ReportKind::Screen : c.offers.front();
  std::vector<std::string> messages = c.run(s.texts, AllGiven(s), kind, {}).refusals;
  for (std::string& message : messages) message = source + ": " + message;
  return messages;
}

ScenarioComparison CompareScenarios(const std::vector<Scenario>& scenarios,
                                    const ReportOptions& options) {
  ScenarioComparison out;
  const std::size_t n = scenarios.size();
  for (const Scenario& s : scenarios) out.names.push_back(s.name);
  if (options.todayAt) out.rule = TodaysMoneyRule(*options.todayAt);

  // Inputs by box, in the order in which the scenarios first name them: a
  // row is one box's name with its period, so that a contribution per year
  // and one per pay period stand apart, and only the same box is marked.
  std::vector<std::string> names;
  for (const Scenario& s : scenarios)
    for (std::size_t i : s.calculator->FlagFields()) {
      const std::string name = TableName(s.calculator->form().fields[i]);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  for (const std::string& name : names) {
    CompareRow row = Row(name, n);
    std::vector<bool> has(n, false);
    for (std::size_t j = 0; j < n; ++j) {
      const InputForm& form = scenarios[j].calculator->form();
      for (std::size_t i : scenarios[j].calculator->FlagFields())
        if (name == TableName(form.fields[i])) {
          has[j] = true;
          row.plain[j] = scenarios[j].texts[i];
          row.cells[j] = TableFigure(form.fields[i], scenarios[j].texts[i]);
        }
    }
    for (std::size_t j = 1; j < n; ++j)
      row.marked[j] = has[0] && has[j] && row.cells[j] != row.cells[0];
    out.inputs.push_back(std::move(row));
  }

  // Outcomes by key, each from its scenario's own calculator.
  std::vector<const Outcome*> outcomes;
  for (const Scenario& s : scenarios)
    for (const Outcome& o : s.calculator->outcomes)
      if (std::none_of(outcomes.begin(), outcomes.end(),
                       [&o](const Outcome* seen) { return std::string(seen->key) == o.key; }))
        outcomes.push_back(&o);
  std::vector<std::vector<std::optional<double>>> values;
  std::vector<FieldKind> kinds;
  for (const Outcome* o : outcomes) {
    CompareRow row = Row(Capitalized(o->title), n);
    std::vector<std::optional<double>> v(n);
    for (std::size_t j = 0; j < n; ++j)
      if (const Outcome* own = scenarios[j].calculator->FindOutcome(o->key))
        if ((v[j] = own->value(scenarios[j].texts))) {
          row.plain[j] = OutcomeText(*own, *v[j]);
          row.cells[j] = OutcomeFigure(own->kind, row.plain[j]);
        }
    out.outcomes.push_back(std::move(row));
    values.push_back(std::move(v));
    kinds.push_back(o->kind);
  }
  // Today's money: the last row's figure of each schedule, as a single call
  // with --today-at shows it.
  if (options.todayAt) {
    CompareRow row = Row(Capitalized(kTodaysBalance), n);
    std::vector<std::optional<double>> v(n);
    for (std::size_t j = 0; j < n; ++j) {
      if (!scenarios[j].calculator->todaysMoney) continue;
      const auto rows = ScheduleRows(scenarios[j], options);
      if (rows.empty() || rows.back().empty()) continue;
      row.plain[j] = rows.back().back();
      row.cells[j] = OutcomeFigure(FieldKind::Money, row.plain[j]);
      v[j] = std::strtod(row.plain[j].c_str(), nullptr);
    }
    out.outcomes.push_back(std::move(row));
    values.push_back(std::move(v));
    kinds.push_back(FieldKind::Money);
  }

  for (std::size_t k = 0; k < out.outcomes.size(); ++k) {
    CompareRow row = Row(out.outcomes[k].label, n);
    const std::optional<double>& first = values[k][0];
    const bool places = kinds[k] != FieldKind::Count;
    for (std::size_t j = 1; j < n; ++j) {
      const std::optional<double>& v = values[k][j];
      if (!first || !v || std::isinf(*first) || std::isinf(*v)) continue;
      // The difference of the figures as shown, so that it adds up on paper.
      const double shown = std::strtod(out.outcomes[k].plain[j].c_str(), nullptr) -
                           std::strtod(out.outcomes[k].plain[0].c_str(), nullptr);
      row.plain[j] = places ? Format("%+.2f", shown) : Format("%+.0f", shown);
      row.cells[j] = OutcomeFigure(kinds[k], row.plain[j]);
    }
    out.differences.push_back(std::move(row));
  }
  return out;
}

std::vector<std::string> ComparisonItems(const ScenarioComparison& c) {
  std::vector<std::string> items;
  std::string heading;
  for (const std::string& name : c.names) heading += "\t" + name;
  items.push_back(heading);
  if (!c.rule.empty()) items.push_back(c.rule);
  for (const auto& [title, rows] : Parts(c)) {
    items.emplace_back(title);
    for (const CompareRow& row : *rows) {
      std::string item = row.label;
      for (std::size_t j = 0; j < row.cells.size(); ++j) item += "\t" + Cell(row, j);
      items.push_back(item);
    }
  }
  return items;
}

std::string ComparisonReport(const ScenarioComparison& c) {
  // The labels' column as wide as the longest label needs.
  int labels = kLabelWidth;
  for (const auto& part : Parts(c))
    for (const CompareRow& row : *part.second)
      labels = std::max(labels, static_cast<int>(row.label.size()) + 2);
  std::string out = "                 Scenarios Side by Side\n\n";
  for (const std::string& item : ComparisonItems(c)) {
    const std::vector<std::string> cells = ItemCells(item);
    std::string line;
    for (std::size_t j = 0; j < cells.size(); ++j)
      line += j == 0 ? Format("%-*s", labels, cells[j].c_str())
                     : Format(" %*s", kCellWidth - 1, cells[j].c_str());
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string ComparisonCsv(const ScenarioComparison& c) {
  std::vector<std::string> heading{""};
  heading.insert(heading.end(), c.names.begin(), c.names.end());
  std::string out = CsvRecord(heading);
  for (const auto& [title, rows] : Parts(c))
    for (const CompareRow& row : *rows) {
      std::vector<std::string> cells{
          rows == &c.differences ? "Difference in " + InSentence(row.label) : row.label};
      cells.insert(cells.end(), row.plain.begin(), row.plain.end());
      out += CsvRecord(cells);
    }
  return out;
}

ScheduleChart ComparisonChart(const std::vector<Scenario>& scenarios) {
  ScheduleChart chart;
  chart.title = "Scenarios Side by Side";
  chart.xTitle = "Year";
  chart.moneyTitle = "Balance";
  for (const Scenario& s : scenarios) {
    const int column = s.calculator->balanceColumn;
    if (column < 0) continue;
    // The first cell of a row is its year or its month; a payment's row is
    // a month.
    const RowPeriod rowsAre = s.calculator->rows;
    const bool years = rowsAre == RowPeriod::Years;
    const bool months = rowsAre == RowPeriod::Months;
    ChartSeries line{s.name, ChartSeriesKind::Line, {}, {}, kNoColumn};
    const auto rows = ScheduleRows(s, ReportOptions{});
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].size() <= static_cast<std::size_t>(column)) continue;
      const double at = years    ? std::atof(rows[r][0].c_str())
                        : months ? std::atof(rows[r][0].c_str()) / 12
                                 : static_cast<double>(r + 1) / 12;
      line.x.push_back(at);
      line.values.push_back(
          std::strtod(rows[r][static_cast<std::size_t>(column)].c_str(), nullptr));
    }
    if (!line.values.empty()) chart.series.push_back(std::move(line));
  }
  for (const ChartSeries& s : chart.series)
    if (s.x.size() > chart.x.size()) chart.x = s.x;
  return chart;
}

ReportDocument ComparisonDocument(const ScenarioComparison& c,
                                  const std::vector<Scenario>& scenarios) {
  ReportDocument document;
  document.title = "Scenarios Side by Side";
  document.program = DocumentProgram();
  for (const Scenario& s : scenarios) {
    document.inputs.emplace_back(
        s.name, s.notes.empty() ? s.calculator->title : s.calculator->title + (": " + s.notes));
    // The calculators compared, each once.
    const std::string title = s.calculator->title;
    if (("; " + document.subject + "; ").find("; " + title + "; ") == std::string::npos)
      document.subject += (document.subject.empty() ? "" : "; ") + title;
  }
  for (const auto& [title, rows] : Parts(c)) {
    DocumentTable table{{title}, {}};
    table.columns.insert(table.columns.end(), c.names.begin(), c.names.end());
    for (const CompareRow& row : *rows) {
      std::vector<std::string> cells{row.label};
      for (std::size_t j = 0; j < row.cells.size(); ++j) cells.push_back(Cell(row, j));
      table.rows.push_back(std::move(cells));
    }
    if (!table.rows.empty()) document.tables.push_back(std::move(table));
  }
  if (!c.rule.empty()) document.notes.push_back(c.rule);
  // The mark explained where it is used.
  bool marked = false;
  for (const CompareRow& row : c.inputs)
    marked = marked || std::find(row.marked.begin(), row.marked.end(), true) != row.marked.end();
  if (marked) document.notes.push_back("* an input that differs from the first scenario's");
  ScheduleChart chart = ComparisonChart(scenarios);
  if (!chart.series.empty()) document.chart = std::move(chart);
  return document;
}

}  // namespace tb
