// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenarios side by side as a document and a chart: the document marks an
// input that differs from the first scenario's and no outcome, and explains
// the mark only where it stands; the chart puts each row of a schedule at
// its time in years, a CD's months at month/12, with the balances the
// schedules show (worked by hand: 1000 at 5 % a year, a month's interest a
// twelfth of it).
#include "calculators/scenario_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tb {
namespace {

Scenario Read(const std::string& text) {
  const ScenarioRead read = ReadScenarioText(text, "plan.toml");
  EXPECT_TRUE(read.ok) << read.error;
  return read.scenario;
}

Scenario Savings(const std::string& name, const std::string& years) {
  return Read("calculator = \"savings\"\nname = \"" + name +
              "\"\n[inputs]\nbalance = \"1000\"\nrate = \"5\"\ndeposit = \"100\"\nyears = \"" +
              years + "\"\n");
}

bool Marked(const std::string& cell) {
  const std::string mark = kDiffersMark;
  return cell.size() >= mark.size() &&
         cell.compare(cell.size() - mark.size(), mark.size(), mark) == 0;
}

constexpr const char* kMarkNote = "* an input that differs from the first scenario's";

TEST(ComparisonDocument, MarksTheInputsThatDifferAndNoOutcomeAndExplainsTheMarkOnlyWhereItStands) {
  const std::vector<Scenario> differ = {Savings("Ten", "10"), Savings("Fifteen", "15")};
  const ReportDocument document = ComparisonDocument(CompareScenarios(differ, {}), differ);
  ASSERT_EQ(document.tables.size(), 3u);
  const DocumentTable& inputs = document.tables[0];
  const DocumentTable& outcomes = document.tables[1];
  EXPECT_EQ(inputs.columns, (std::vector<std::string>{"Inputs", "Ten", "Fifteen"}));
  EXPECT_EQ(outcomes.columns, (std::vector<std::string>{"Outcomes", "Ten", "Fifteen"}));
  for (const auto& row : inputs.rows) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(Marked(row[2]), row[0] == "Saving period (years)");
  }
  // Every outcome differs here (five more years), and none is marked.
  ASSERT_FALSE(outcomes.rows.empty());
  for (const auto& row : outcomes.rows) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_NE(row[1], row[2]);
    EXPECT_FALSE(Marked(row[1]) || Marked(row[2]));
  }
  EXPECT_EQ(std::count(document.notes.begin(), document.notes.end(), kMarkNote), 1);

  // The same figures under two names: nothing is marked, nothing explained.
  const std::vector<Scenario> same = {Savings("Ten", "10"), Savings("Also ten", "10")};
  const ReportDocument alike = ComparisonDocument(CompareScenarios(same, {}), same);
  for (const DocumentTable& table : alike.tables)
    for (const auto& row : table.rows)
      for (const std::string& cell : row) EXPECT_FALSE(Marked(cell)) << row[0];
  EXPECT_EQ(std::count(alike.notes.begin(), alike.notes.end(), kMarkNote), 0);
}

// A row is one box: the IRA's contribution per year and the 401K's per pay
// period stand apart, each named with its period, and a figure is marked
// only where the first scenario has the same box with another figure. The
// table shows the figures as a reader expects them, CSV as plain numbers
// without a mark.
TEST(Comparison, ComparesLikeWithLike) {
  const std::vector<Scenario> scenarios = {
      Read("calculator = \"ira\"\nname = \"IRA\"\n[inputs]\nbalance = \"1000\"\n"
           "rate = \"5\"\ncontribution = \"2000\"\nyears = \"10\"\n"),
      Read("calculator = \"401k\"\nname = \"401K\"\n[inputs]\nbalance = \"1000\"\n"
           "rate = \"6\"\ncontribution = \"100\"\nperiods = \"26\"\nyears = \"10\"\n"),
      Savings("Savings", "15"),
  };
  const ScenarioComparison c = CompareScenarios(scenarios, {});
  const auto row = [&](const std::string& label) {
    for (const CompareRow& r : c.inputs)
      if (r.label == label) return r;
    ADD_FAILURE() << "no row " << label;
    return CompareRow{};
  };
  const CompareRow ira = row("IRA contribution per year");
  const CompareRow k401 = row("401K contribution per pay period");
  EXPECT_EQ(ira.cells, (std::vector<std::string>{"2,000.00", "", ""}));
  EXPECT_EQ(k401.cells, (std::vector<std::string>{"", "100.00", ""}));
  EXPECT_EQ(k401.marked, (std::vector<bool>{false, false, false})) << "the IRA has no such box";
  // The same box: the rate is marked where it differs, the years where they do.
  EXPECT_EQ(row("Interest rate").cells, (std::vector<std::string>{"5.00 %", "6.00 %", "5.00 %"}));
  EXPECT_EQ(row("Interest rate").marked, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(row("Contribution period (years)").marked, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(row("Saving period (years)").marked, (std::vector<bool>{false, false, false}))
      << "the first scenario has no saving period";
  EXPECT_EQ(row("Initial balance").cells,
            (std::vector<std::string>{"1,000.00", "1,000.00", "1,000.00"}));

  const std::vector<std::string> items = ComparisonItems(c);
  EXPECT_NE(std::find(items.begin(), items.end(), "Interest rate\t5.00 %\t6.00 % *\t5.00 %"),
            items.end());
  // CSV: a label, then plain numbers or nothing in every cell.
  const std::string csv = ComparisonCsv(c);
  EXPECT_EQ(csv.find('*'), std::string::npos) << csv;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // the names
  const std::regex number("[-+]?[0-9]+(\\.[0-9]+)?|");
  while (std::getline(lines, line)) {
    line.pop_back();  // the CR
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (line.back() == ',') cells.emplace_back();
    ASSERT_EQ(cells.size(), 4u) << line;
    for (std::size_t j = 1; j < cells.size(); ++j)
      EXPECT_TRUE(std::regex_match(cells[j], number)) << line;
  }
  EXPECT_NE(csv.find("\r\nInterest rate,5,6,5\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\nIRA contribution per year,2000,,\r\n"), std::string::npos) << csv;
}

TEST(ComparisonChart, PutsEachRowAtItsTimeInYearsACdsMonthAtATwelfth) {
  const std::vector<Scenario> scenarios = {
      Savings("Savings", "2"),
      Read("calculator = \"cd\"\nname = \"CD\"\n[inputs]\nbalance = \"1000\"\nrate = \"5\"\n"
           "months = \"3\"\n")};
  const ScheduleChart chart = ComparisonChart(scenarios);
  EXPECT_EQ(chart.xTitle, "Year");
  ASSERT_EQ(chart.series.size(), 2u);
  const ChartSeries& savings = chart.series[0];
  const ChartSeries& cd = chart.series[1];
  EXPECT_EQ(savings.name, "Savings");
  EXPECT_EQ(savings.x, (std::vector<double>{1, 2}));
  // 1000 + 1200 deposited + 5 % of 1000 and of half the deposits: 2280;
  // then 2280 + 1200 + 5 % of (2280 + 600): 3624.
  EXPECT_EQ(savings.values, (std::vector<double>{2280.00, 3624.00}));
  EXPECT_EQ(cd.name, "CD");
  ASSERT_EQ(cd.x.size(), 3u);
  for (std::size_t m = 0; m < cd.x.size(); ++m)
    EXPECT_DOUBLE_EQ(cd.x[m], static_cast<double>(m + 1) / 12) << "month " << m + 1;
  // 1000 × (1 + 0.05/12) a month, to the cent as the schedule shows it.
  ASSERT_EQ(cd.values.size(), 3u);
  EXPECT_DOUBLE_EQ(cd.values[0], 1004.17);
  EXPECT_DOUBLE_EQ(cd.values[1], 1008.35);
  EXPECT_DOUBLE_EQ(cd.values[2], 1012.55);
}

// A schedule under the terms draws its line from its lender rows: the first
// payment at a twelfth of a year, where a classic schedule's first month
// stands, each later row at the years after it (whole months, and of the
// month after them the share of its days). Worked by hand: 1200 at 12 % over
// 12 months pays 106.62 a month, the first month's interest 12.00 and the
// balance 1105.38; monthly from 31 January the rows fall on the month's last
// day and on the classic twelfths; every two weeks from 1 February 2027 they
// fall on 15 February (14 of February's 28 days), 1 March and 15 March (14 of
// March's 31 days).
TEST(ComparisonChart, PutsARowUnderTheTermsAtTheYearsFromTheFirstPayment) {
  const auto loan = [](const std::string& name, const std::string& month,
                       const std::string& terms) {
    return Read("calculator = \"amortization\"\nname = \"" + name +
                "\"\n[inputs]\nrate = \"12\"\namount = \"1200\"\nmonth = \"" + month +
                "\"\nterm = \"12\"\nyear = \"2027\"\n" + terms);
  };
  const std::vector<Scenario> scenarios = {
      loan("Classic", "1", ""), loan("Month ends", "1", "[terms]\nfirst-date = \"2027-01-31\"\n"),
      loan("Biweekly", "2", "[terms]\nfirst-date = \"2027-02-01\"\nfrequency = \"biweekly\"\n")};
  const ScheduleChart chart = ComparisonChart(scenarios);
  ASSERT_EQ(chart.series.size(), 3u);
  const ChartSeries& classic = chart.series[0];
  const ChartSeries& ends = chart.series[1];
  const ChartSeries& biweekly = chart.series[2];
  EXPECT_EQ(ends.name, "Month ends");
  ASSERT_EQ(classic.x.size(), 12u);
  ASSERT_EQ(ends.x.size(), 12u);
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_DOUBLE_EQ(ends.x[k], static_cast<double>(k + 1) / 12) << "payment " << k + 1;
    EXPECT_DOUBLE_EQ(ends.x[k], classic.x[k]) << "payment " << k + 1;
  }
  EXPECT_DOUBLE_EQ(ends.values.front(), 1105.38);
  EXPECT_DOUBLE_EQ(ends.values.back(), 0);
  ASSERT_GE(biweekly.x.size(), 4u);
  EXPECT_DOUBLE_EQ(biweekly.x[0], 1.0 / 12);
  EXPECT_DOUBLE_EQ(biweekly.x[1], 1.5 / 12);
  EXPECT_DOUBLE_EQ(biweekly.x[2], 2.0 / 12);
  EXPECT_DOUBLE_EQ(biweekly.x[3], (2 + 14.0 / 31) / 12);
  EXPECT_DOUBLE_EQ(biweekly.values.back(), 0);
  EXPECT_EQ(chart.x, biweekly.x) << "the longest line's";
}

}  // namespace
}  // namespace tb
