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
#include "loans/lender_document.h"
#include "loans/lender_outcomes.h"
#include "loans/lender_report.h"
#include "loans/lender_schedule.h"
#include "loans/loan_input.h"
#include "output/csv_record.h"
#include "output/document_figures.h"
#include "storage/figures.h"

namespace tb {
namespace {

constexpr const char* kTodaysBalance = "balance in today's money";
// The comparison's box of the total interest's difference.
constexpr int kInterestSavedBox = 111;
constexpr int kLabelWidth = 28;
// Includes the blank that parts a cell from the one before it: two scenarios make a line of 28 + 2
// * 18 = 64 characters.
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

// Whether the scenario is computed as a lender computes it: its file has
// [terms] and its calculator takes them.
bool UnderTerms(const Scenario& s) {
  return s.terms.given && LenderSolveCalculator(s.calculator->key) != nullptr;
}

// The lender's schedule of a scenario under the terms, as a single call of it
// runs it: the payment box is the one given, or the level payment where the
// file leaves it out.
LenderSchedule LenderScheduleOf(const Scenario& s) {
  const bool paymentGiven = loan_field::kPayment < s.given.size() && s.given[loan_field::kPayment];
  return RunLenderTerms(s.texts, paymentGiven, s.terms);
}

// One outcome of one scenario: the row it belongs in, and its figure.
struct ScenarioOutcome {
  std::string row;    // the row's identity: the key, or what tells one meaning apart
  std::string title;  // the row's label, in a sentence
  FieldKind kind;
  std::optional<double> value;
  std::string plain;  // as OutcomeText writes the value
};

// The outcomes of a classic scenario: its calculator's own, by key.
std::vector<ScenarioOutcome> ClassicOutcomes(const Scenario& s) {
  std::vector<ScenarioOutcome> out;
  for (const Outcome& o : s.calculator->outcomes) {
    ScenarioOutcome entry{o.key, o.title, o.kind, o.value(s.texts), ""};
    if (entry.value) entry.plain = OutcomeText(o, *entry.value);
    out.push_back(std::move(entry));
  }
  return out;
}

// The payment of a schedule under the terms shares the row of a classic
// loan's monthly payment only where it is paid monthly; a payment of
// another frequency is another figure, in a row of its own (biweekly and
// accelerated biweekly share one: both are paid every 14 days).
std::pair<std::string, std::string> PaymentRow(Frequency frequency) {
  switch (frequency) {
    case Frequency::Monthly:
      return {"payment", "monthly payment"};
    case Frequency::SemiMonthly:
      return {"payment/semi-monthly", "semi-monthly payment"};
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
      return {"payment/biweekly", "biweekly payment"};
    case Frequency::Weekly:
      return {"payment/weekly", "weekly payment"};
  }
  return {"payment", "monthly payment"};
}

// The outcomes of a scenario under the terms, each read from its lender's
// schedule (LenderOutcomeOf), in the order of the calculator's declaration
// under the terms. Their keys mean what the classic keys mean, and share
// their rows: the total interest, the last payment and the months saved
// (against the same loan paid monthly without its additional principal);
// the payment only as PaymentRow says; and the comparison's interest saved
// (by its additional principal and lump sums). The payoff is the payoff on
// its scenario's date, in a row of that date ("Payoff on 2031-06-30"), and
// none where the scenario has no payoff date.
std::vector<ScenarioOutcome> LenderOutcomes(const Scenario& s) {
  std::vector<ScenarioOutcome> out;
  const LenderSchedule schedule = LenderScheduleOf(s);
  // The comparison's interest saved is its single call's difference of the
  // total interest, with and without the additional principal and lump
  // sums, as the classic comparison's is.
  if (std::string(s.calculator->key) == "comparison" && schedule.refusals.empty()) {
    const Outcome* saved = s.calculator->FindOutcome("interest-saved");
    const LenderSchedule plain = ComputeLenderSchedule(WithoutExtraPrincipal(schedule.loan));
    if (saved && plain.refusals.empty())
      for (const LenderBox& box : LenderComparisonBoxes(plain, schedule))
        if (box.id == kInterestSavedBox) {
          ScenarioOutcome entry{saved->key, saved->title, saved->kind,
                                std::strtod(box.text.c_str(), nullptr), ""};
          entry.plain = OutcomeText(*saved, *entry.value);
          out.push_back(std::move(entry));
        }
  }
  for (const Outcome& o : LenderSolveCalculator(s.calculator->key)->outcomes) {
    ScenarioOutcome entry{o.key, o.title, o.kind, std::nullopt, ""};
    if (entry.row == "payment") {
      std::tie(entry.row, entry.title) = PaymentRow(s.terms.frequency);
    } else if (entry.row == "payoff") {
      if (!s.terms.payoffOn) continue;
      entry.title = "payoff on " + IsoText(*s.terms.payoffOn);
      entry.row = "payoff@" + IsoText(*s.terms.payoffOn);
    }
    if ((entry.value = LenderOutcomeOf(o.key, schedule)))
      entry.plain = OutcomeText(o, *entry.value);
    out.push_back(std::move(entry));
  }
  return out;
}

std::vector<ScenarioOutcome> OutcomesOf(const Scenario& s) {
  return UnderTerms(s) ? LenderOutcomes(s) : ClassicOutcomes(s);
}

// One line of a scenario's terms as the inputs list them (TermInputs): the
// term, which of its kind it is (the second lump sum), its figure as a
// reader expects it and its plain text, as the scenario holds it.
struct TermLine {
  TermKey key;
  std::size_t index;
  std::string name;
  std::string figure;
  std::string plain;
};

std::vector<TermLine> TermLines(const LenderTerms& terms) {
  std::vector<TermLine> lines;
  std::array<std::size_t, static_cast<std::size_t>(TermKey::PayoffOn) + 1> seen{};
  for (DocumentInput& input : TermInputs(terms)) {
    const TermSpec* term = nullptr;
    for (const TermSpec& named : TermSpecs())
      if (TermBoxName(named.key) == input.name) term = &named;
    if (!term) continue;
    const std::size_t k = seen[static_cast<std::size_t>(term->key)]++;
    std::string plain;
    switch (term->key) {
      case TermKey::RateChange:
        plain = terms.rateChanges[k].rate + " from " + IsoText(terms.rateChanges[k].date);
        break;
      case TermKey::Lump:
        plain = terms.lumps[k].amount + " on " + IsoText(terms.lumps[k].date);
        break;
      default:
        // A date or a word is its own plain text.
        plain = input.figure;
    }
    lines.push_back(
        {term->key, k, std::move(input.name), std::move(input.figure), std::move(plain)});
  }
  return lines;
}

// The balance line of a scenario under the terms, from its lender schedule:
// a row at 1/12 plus the years from the first payment to the row's date, so
// that the first payment stands where a classic schedule's first month
// stands and the rows of a monthly loan fall on the same twelfths. The
// years are counted in months: the whole months from the first payment
// (WholeMonthsBetween), and of the month after them the share of its days
// that have passed, each over 12.
ChartSeries LenderBalanceLine(const Scenario& s) {
  ChartSeries line{s.name, ChartSeriesKind::Line, {}, {}, kNoColumn};
  const LenderSchedule schedule = LenderScheduleOf(s);
  if (!schedule.refusals.empty() || schedule.rows.empty()) return line;
  const Date first = schedule.rows.front().date;
  for (const LenderRow& row : schedule.rows) {
    const int months = WholeMonthsBetween(first, row.date);
    const Date from = MonthDay(first.Year(), first.Month(), months, first.Day());
    const Date to = MonthDay(first.Year(), first.Month(), months + 1, first.Day());
    const double part = static_cast<double>(DaysBetween(from, row.date)) / DaysBetween(from, to);
    line.x.push_back((1 + months + part) / 12);
    line.values.push_back(static_cast<double>(row.balance) / 100);
  }
  return line;
}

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
  const Calculator& c = *s.calculator;
  std::vector<std::string> messages;
  if (UnderTerms(s)) {
    // As a single call under the terms refuses it: the schedule's refusals,
    // and for the comparison those of its original loan too.
    const LenderSchedule schedule = LenderScheduleOf(s);
    std::vector<LenderRefusal> refusals = schedule.refusals;
    if (refusals.empty() && std::string(c.key) == "comparison")
      refusals = ComputeLenderSchedule(WithoutExtraPrincipal(schedule.loan)).refusals;
    for (const LenderRefusal& refusal : refusals)
      messages.push_back(source + ": " + refusal.message);
    return messages;
  }
  const ReportKind kind = c.Offers(ReportKind::Screen) ? ReportKind::Screen : c.offers.front();
  messages = c.run(s.texts, AllGiven(s), kind, {}).refusals;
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

  // The terms after the boxes: a row for each line of the terms as the
  // inputs list them, the second lump sum in a row of its own, in the order
  // of the terms; a scenario without terms has none of them. A scenario
  // under the terms that lacks a line the first one has (a lump sum, a
  // loan's date) differs from it there too.
  std::vector<std::vector<TermLine>> terms(n);
  std::vector<std::pair<TermKey, std::size_t>> termRows;
  for (std::size_t j = 0; j < n; ++j) {
    if (!UnderTerms(scenarios[j])) continue;
    out.underTerms = true;
    terms[j] = TermLines(scenarios[j].terms);
    for (const TermLine& line : terms[j]) termRows.emplace_back(line.key, line.index);
  }
  std::sort(termRows.begin(), termRows.end());
  termRows.erase(std::unique(termRows.begin(), termRows.end()), termRows.end());
  for (const auto& [key, index] : termRows) {
    CompareRow row = Row(TermBoxName(key), n);
    for (std::size_t j = 0; j < n; ++j)
      for (const TermLine& line : terms[j])
        if (line.key == key && line.index == index) {
          row.cells[j] = line.figure;
          row.plain[j] = line.plain;
        }
    for (std::size_t j = 1; j < n; ++j)
      row.marked[j] =
          UnderTerms(scenarios[0]) && UnderTerms(scenarios[j]) && row.cells[j] != row.cells[0];
    out.inputs.push_back(std::move(row));
  }

  // Outcomes by row, in the order in which the scenarios first have them,
  // each from its scenario's own calculator, or from its lender schedule.
  std::vector<std::vector<ScenarioOutcome>> own(n);
  for (std::size_t j = 0; j < n; ++j) own[j] = OutcomesOf(scenarios[j]);
  std::vector<const ScenarioOutcome*> outcomes;
  for (const std::vector<ScenarioOutcome>& list : own)
    for (const ScenarioOutcome& o : list)
      if (std::none_of(outcomes.begin(), outcomes.end(),
                       [&o](const ScenarioOutcome* seen) { return seen->row == o.row; }))
        outcomes.push_back(&o);
  std::vector<std::vector<std::optional<double>>> values;
  std::vector<FieldKind> kinds;
  for (const ScenarioOutcome* o : outcomes) {
    CompareRow row = Row(Capitalized(o->title), n);
    std::vector<std::optional<double>> v(n);
    for (std::size_t j = 0; j < n; ++j)
      for (const ScenarioOutcome& mine : own[j])
        if (mine.row == o->row && (v[j] = mine.value)) {
          row.plain[j] = mine.plain;
          row.cells[j] = OutcomeFigure(mine.kind, row.plain[j]);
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
  // The cells' columns as wide as a figure needs; under the terms, as wide
  // as the widest cell.
  int widths = kCellWidth;
  if (c.underTerms)
    for (const std::string& item : ComparisonItems(c)) {
      const std::vector<std::string> shown = ItemCells(item);
      for (std::size_t j = 1; j < shown.size(); ++j)
        widths = std::max(widths, static_cast<int>(shown[j].size()) + 1);
    }
  std::string out = "                 Scenarios Side by Side\n\n";
  for (const std::string& item : ComparisonItems(c)) {
    const std::vector<std::string> cells = ItemCells(item);
    std::string line;
    for (std::size_t j = 0; j < cells.size(); ++j)
      line += j == 0 ? Format("%-*s", labels, cells[j].c_str())
                     : Format(" %*s", widths - 1, cells[j].c_str());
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
    if (UnderTerms(s)) {
      ChartSeries line = LenderBalanceLine(s);
      if (!line.values.empty()) chart.series.push_back(std::move(line));
      continue;
    }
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
    // A scenario under the terms says which, as its schedule's title does.
    std::string what = s.calculator->title;
    if (UnderTerms(s)) what += " (" + LenderTermsWords(s.terms) + ")";
    document.inputs.emplace_back(s.name, s.notes.empty() ? what : what + ": " + s.notes);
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
