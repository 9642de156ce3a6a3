// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The charts that the schedules make from their rows: the worked figures,
// the titles, and the loan's comparison line only where it has additions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/savings.h"
#include "core/worked_loan.h"
#include "loans/amortization_report.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Turns chart values into two-decimal text, so that the tests compare what a reader of the
// schedule would see and not the last bits of a double. The savings test runs from box texts
// through the screen to its chart and checks each plotted value against the table's own column.
// The loan tests start from the worked loan, change some of its figures and look at the chart that
// is filled beside the list boxes.
std::vector<std::string> Cents(const std::vector<double>& values) {
  std::vector<std::string> out;
  for (double v : values) out.push_back(Format("%.2f", v));
  return out;
}

TEST(ScheduleChart, SavingsChartIsTheWorkedRows) {
  TransferRecord xfer(SaveForm().BufferSizes());
  // The texts go in by the form's order: balance, rate, deposit, tax and years.
  xfer.SetAll({"1000", "5", "100", "28", "3"});
  const ScheduleScreen screen = SavingsScreen(xfer);
  const ScheduleChart& chart = screen.chart;
  EXPECT_EQ(chart.x, (std::vector<double>{1, 2, 3}));
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].kind, ChartSeriesKind::Line);
  // The first year can be followed by hand: 1000 and twelve deposits of 100 are 2200, and the
  // 80.00 of interest less 28 % tax adds 57.60, which gives 2257.60.
  EXPECT_EQ(Cents(chart.series[0].values),
            (std::vector<std::string>{"2257.60", "3560.47", "4910.25"}));
  EXPECT_EQ(chart.series[1].kind, ChartSeriesKind::Bars);
  EXPECT_EQ(Cents(chart.series[1].values), (std::vector<std::string>{"80.00", "142.88", "208.02"}));
  // Each series draws the column it names itself by.
  for (const ChartSeries& s : chart.series) {
    ASSERT_NE(s.column, kNoColumn);
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      std::string item = screen.Items(kSavingsDeclaration.table)[i];
      // A row's columns are parted by tabs, so each turn drops one column from the front. For
      // column 2 two are dropped, and the text up to the next tab, or to the end in the last
      // column, is the figure.
      for (int c = 0; c < s.column; ++c) item = item.substr(item.find('\t') + 1);
      EXPECT_EQ(item.substr(0, item.find('\t')), Format("%.2f", s.values[i])) << i;
    }
  }
}

TEST(ScheduleChart, LoanComparisonLineOnlyWithAdditionalPrincipal) {
  const struct {
    const char* name;
    float monthly, annual, oneTime;
    // The number of series expected: three for the loan as it runs, and a fourth for the same loan
    // without additions.
    std::size_t series;
  } cases[] = {
      {"none", 0, 0, 0, 3},
      {"monthly", 100, 0, 0, 4},
      {"annual", 0, 1000, 0, 4},
      {"one-time", 0, 0, 5000, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoanFigures loan = test::WorkedLoan();
    loan.monthly = c.monthly;
    loan.annual = c.annual;
    loan.oneTime = c.oneTime;
    // The dates are set in all the cases, also where the amounts are 0, so the first case shows
    // that a date without an amount brings no comparison line.
    loan.monthlyMonth = loan.annualMonth = loan.oneTimeMonth = 6;
    loan.monthlyYear = loan.annualYear = loan.oneTimeYear = 1996;
    ScheduleChart chart;
    const std::vector<AmortListBox> boxes = AmortScreenItems(loan, &chart);
    // An assertion that ends the test, because the lines below index the series.
    ASSERT_EQ(chart.series.size(), c.series);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(chart.series[i].values.size(), boxes[1].items.size()) << i;
    if (c.series == 4) {
      EXPECT_EQ(chart.series[3].values.size(), 360u) << "the plain loan runs its whole term";
      // The comparison outlasts the list's rows, so it carries x values of its own.
      EXPECT_EQ(chart.series[3].x.size(), 360u);
      EXPECT_LT(boxes[1].items.size(), 360u);
    }
  }
}

TEST(ScheduleChart, FailedGuardGivesTitlesAndNoPoints) {
  LoanFigures loan = test::WorkedLoan();
  // A rate of 0 is what makes the loan's guard fail here.
  loan.rate = 0;
  ScheduleChart chart;
  chart.x = {1};  // whatever it held before
  AmortScreenItems(loan, &chart);
  EXPECT_TRUE(chart.x.empty());
  EXPECT_EQ(chart.xTitle, "Date");
  // Series may remain in the list, but they must hold no values.
  for (const ChartSeries& s : chart.series) EXPECT_TRUE(s.values.empty()) << s.name;
}

}  // namespace
}  // namespace tb
