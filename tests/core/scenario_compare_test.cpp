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
    EXPECT_EQ(Marked(row[2]), row[0] == "years");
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

}  // namespace
}  // namespace tb
