// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/scenario_compare.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "accounts/todays_money.h"
#include "calculators/solver.h"
#include "output/csv_record.h"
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
  const CalculatorRun run = options.todayAt && c.runWith
                                ? c.runWith(s.texts, AllGiven(s), ReportKind::Screen, options)
                                : c.run(s.texts, AllGiven(s), ReportKind::Screen);
  if (!run.refusals.empty()) return {};
  return TableRows(c, run.output);
}

// The column of the table that holds the balance: the last whose title
// names it; -1 where none does.
int BalanceColumn(const Calculator& c) {
  int found = -1;
  for (std::size_t i = 0; i < c.columns.size(); ++i) {
    std::string title = c.columns[i];
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (title.find("balance") != std::string::npos) found = static_cast<int>(i);
  }
  return found;
}

bool Differs(const CompareRow& row, std::size_t j) { return row.cells[j] != row.cells[0]; }

std::string Cell(const CompareRow& row, std::size_t j, bool mark) {
  // A box that the scenario's calculator lacks stays empty, unmarked.
  const bool marked = mark && j > 0 && !row.cells[j].empty() && Differs(row, j);
  return marked ? row.cells[j] + kDiffersMark : row.cells[j];
}

}  // namespace

std::vector<std::string> ScenarioRefusals(const Scenario& s, const std::string& source) {
  const Calculator& c = *s.calculator;
  const ReportKind kind = c.Offers(ReportKind::Screen) ? ReportKind::Screen : c.offers.front();
  std::vector<std::string> messages = c.run(s.texts, AllGiven(s), kind).refusals;
  for (std::string& message : messages) message = source + ": " + message;
  return messages;
}

ScenarioComparison CompareScenarios(const std::vector<Scenario>& scenarios,
                                    const ReportOptions& options) {
  ScenarioComparison out;
  const std::size_t n = scenarios.size();
  for (const Scenario& s : scenarios) out.names.push_back(s.name);
  if (options.todayAt) out.rule = TodaysMoneyRule(*options.todayAt);

  // Inputs by key, in the order in which the scenarios first name them.
  std::vector<std::string> keys;
  for (const Scenario& s : scenarios)
    for (std::size_t i : s.calculator->FlagFields()) {
      const std::string key = s.calculator->form().fields[i].key;
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  for (const std::string& key : keys) {
    CompareRow row{key, std::vector<std::string>(n)};
    for (std::size_t j = 0; j < n; ++j) {
      const InputForm& form = scenarios[j].calculator->form();
      for (std::size_t i = 0; i < form.fields.size(); ++i)
        if (key == form.fields[i].key) row.cells[j] = scenarios[j].texts[i];
    }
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
  for (const Outcome* o : outcomes) {
    CompareRow row{o->title, std::vector<std::string>(n)};
    std::vector<std::optional<double>> v(n);
    for (std::size_t j = 0; j < n; ++j)
      if (const Outcome* own = scenarios[j].calculator->FindOutcome(o->key))
        if ((v[j] = own->value(scenarios[j].texts))) row.cells[j] = OutcomeText(*own, *v[j]);
    out.outcomes.push_back(std::move(row));
    values.push_back(std::move(v));
  }
  // Today's money: the last row's figure of each schedule, as a single call
  // with --today-at shows it.
  if (options.todayAt) {
    CompareRow row{kTodaysBalance, std::vector<std::string>(n)};
    std::vector<std::optional<double>> v(n);
    for (std::size_t j = 0; j < n; ++j) {
      if (!scenarios[j].calculator->runWith) continue;
      const auto rows = ScheduleRows(scenarios[j], options);
      if (rows.empty() || rows.back().empty()) continue;
      row.cells[j] = rows.back().back();
      v[j] = std::strtod(row.cells[j].c_str(), nullptr);
    }
    out.outcomes.push_back(std::move(row));
    values.push_back(std::move(v));
  }

  for (std::size_t k = 0; k < out.outcomes.size(); ++k) {
    CompareRow row{out.outcomes[k].label, std::vector<std::string>(n)};
    const std::optional<double>& first = values[k][0];
    const bool money = k >= outcomes.size() || outcomes[k]->kind == FieldKind::Money ||
                       outcomes[k]->kind == FieldKind::Percent;
    for (std::size_t j = 1; j < n; ++j) {
      const std::optional<double>& v = values[k][j];
      if (!first || !v || std::isinf(*first) || std::isinf(*v)) continue;
      // The difference of the figures as shown, so that it adds up on paper.
      const double shown = std::strtod(out.outcomes[k].cells[j].c_str(), nullptr) -
                           std::strtod(out.outcomes[k].cells[0].c_str(), nullptr);
      row.cells[j] = money ? Format("%+.2f", shown) : Format("%+.0f", shown);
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
  const std::pair<const char*, const std::vector<CompareRow>*> parts[] = {
      {"Inputs", &c.inputs},
      {"Outcomes", &c.outcomes},
      {"Differences from the first", &c.differences}};
  for (const auto& [title, rows] : parts) {
    items.emplace_back(title);
    for (const CompareRow& row : *rows) {
      std::string item = row.label;
      for (std::size_t j = 0; j < row.cells.size(); ++j)
        item += "\t" + Cell(row, j, rows == &c.inputs);
      items.push_back(item);
    }
  }
  return items;
}

std::string ComparisonReport(const ScenarioComparison& c) {
  std::string out = "                 Scenarios Side by Side\n\n";
  for (const std::string& item : ComparisonItems(c)) {
    const std::vector<std::string> cells = ItemCells(item);
    std::string line;
    for (std::size_t j = 0; j < cells.size(); ++j)
      line += j == 0 ? Format("%-*s", kLabelWidth, cells[j].c_str())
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
  const std::pair<const char*, const std::vector<CompareRow>*> parts[] = {
      {"", &c.inputs}, {"", &c.outcomes}, {"difference: ", &c.differences}};
  for (const auto& [prefix, rows] : parts)
    for (const CompareRow& row : *rows) {
      std::vector<std::string> cells{prefix + row.label};
      for (std::size_t j = 0; j < row.cells.size(); ++j)
        cells.push_back(Cell(row, j, rows == &c.inputs));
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
    const int column = BalanceColumn(*s.calculator);
    if (column < 0) continue;
    const std::string first = s.calculator->columns.empty() ? "" : s.calculator->columns[0];
    const bool years = first.rfind("Year", 0) == 0;
    const bool months = first.rfind("Month", 0) == 0;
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
  for (const Scenario& s : scenarios)
    document.inputs.emplace_back(
        s.name, s.notes.empty() ? s.calculator->title : s.calculator->title + (": " + s.notes));
  const std::pair<const char*, const std::vector<CompareRow>*> parts[] = {
      {"Inputs", &c.inputs},
      {"Outcomes", &c.outcomes},
      {"Differences from the first", &c.differences}};
  for (const auto& [title, rows] : parts) {
    DocumentTable table{{title}, {}};
    table.columns.insert(table.columns.end(), c.names.begin(), c.names.end());
    for (const CompareRow& row : *rows) {
      std::vector<std::string> cells{row.label};
      for (std::size_t j = 0; j < row.cells.size(); ++j)
        cells.push_back(Cell(row, j, rows == &c.inputs));
      table.rows.push_back(std::move(cells));
    }
    if (!table.rows.empty()) document.tables.push_back(std::move(table));
  }
  if (!c.rule.empty()) document.notes.push_back(c.rule);
  // The mark explained where it is used.
  bool marked = false;
  for (const CompareRow& row : c.inputs)
    for (std::size_t j = 1; j < row.cells.size(); ++j)
      marked = marked || Cell(row, j, true) != row.cells[j];
  if (marked) document.notes.push_back("* an input that differs from the first scenario's");
  ScheduleChart chart = ComparisonChart(scenarios);
  if (!chart.series.empty()) document.chart = std::move(chart);
  return document;
}

}  // namespace tb
