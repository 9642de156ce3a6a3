// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The amortization table: rows, the additional principal of each month, the
// year-to-date interest, the final row and the guard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/worked_loan.h"
#include "loans/amortization.h"
#include "loans/loan_input.h"
#include "storage/figures.h"

namespace tb {
namespace {

std::string Cents(float v) { return Format("%.2f", static_cast<double>(v)); }

// 100000 at 8 % over 360 months, 733.77 a month from January 1995.
class AmortScheduleTest : public ::testing::Test {
 protected:
  // The additional principal that went into a row beyond the payment.
  static double AddedIn(const LoanFigures& f, const AmortRow& row) {
    return row.principal - (f.payment - row.interest);
  }

  LoanFigures loan = test::WorkedLoan();
};

TEST_F(AmortScheduleTest, FirstAndFinalRows) {
  const AmortTable s = ComputeAmortSchedule(loan, ReportKind::Screen);
  ASSERT_EQ(s.rows.size(), 360u);
  const AmortRow& first = s.rows.front();
  EXPECT_EQ(first.month, 1);
  EXPECT_EQ(first.year, 1995);
  EXPECT_EQ(Cents(first.principal), "67.10");
  EXPECT_EQ(Cents(first.interest), "666.67");
  EXPECT_EQ(Cents(first.interestYtd), "666.67");
  EXPECT_EQ(Cents(first.balance), "99932.90");
  EXPECT_EQ(Cents(first.equity), "67.10");

  const AmortRow& last = s.rows.back();
  EXPECT_EQ(last.month, 12);
  EXPECT_EQ(last.year, 2024);
  EXPECT_EQ(Cents(last.balance), "0.00");
  EXPECT_EQ(Cents(last.equity), "100000.00");
  // The final row repays the balance that the row before it left.
  EXPECT_EQ(last.principal, s.rows[358].balance);
  EXPECT_FLOAT_EQ(s.lastPayment, last.principal + last.interest);
  EXPECT_EQ(s.actualTerm, 360);
  EXPECT_EQ(Cents(s.totalInterest), "164149.30");
}

TEST_F(AmortScheduleTest, InterestOfTheYearRestartsAfterDecember) {
  loan.firstMonth = 7;
  const AmortTable s = ComputeAmortSchedule(loan, ReportKind::Screen);
  // The first year has the six months from July on.
  float sum = 0;
  for (int i = 0; i < 6; ++i) sum += s.rows[i].interest;
  EXPECT_EQ(s.rows[5].month, 12);
  EXPECT_NEAR(s.rows[5].interestYtd, sum, 0.01);
  EXPECT_EQ(s.rows[6].month, 1);
  EXPECT_EQ(s.rows[6].year, 1996);
  EXPECT_EQ(s.rows[6].interestYtd, s.rows[6].interest);
  EXPECT_NEAR(s.rows[7].interestYtd, s.rows[6].interest + s.rows[7].interest, 0.01);
}

TEST_F(AmortScheduleTest, MonthlyAdditionPaysTheLoanOffEarly) {
  loan.monthly = 100;
  loan.monthlyMonth = 1;
  loan.monthlyYear = 1995;
  const AmortTable s = ComputeAmortSchedule(loan, ReportKind::Screen);
  EXPECT_EQ(s.actualTerm, 242);
  ASSERT_EQ(s.rows.size(), 242u);
  const AmortRow& last = s.rows.back();
  EXPECT_EQ(last.month, 2);
  EXPECT_EQ(last.year, 2015);
  EXPECT_EQ(last.principal, s.rows[240].balance);
  EXPECT_EQ(last.balance, 0);
  EXPECT_EQ(last.equity, 100000);
  EXPECT_NEAR(AddedIn(loan, s.rows[0]), 100, 0.01);
  EXPECT_EQ(Cents(s.totalInterest), "101693.05");
}

// A balance of exactly 0 is the final row too. Worked month by month (each
// figure stored to float): January's interest is 0.07 x 3000 / 12 = 17.50, so
// 182.50 repays and 2817.50 is left; February's is 16.4354172, 183.564575
// repays and 2633.93555 is left; March's is 15.364624 and its principal
// (200 - 15.364624) + 2449.30 stores to 2633.93555, the whole balance. The
// last payment is that principal plus the interest, 2649.30.
TEST(AmortSchedulePaidOffToTheCent, AZeroBalanceEndsTheTableBeforeItsTerm) {
  const LoanFigures loan = test::PaidOffToTheCentLoan();
  for (ReportKind kind : {ReportKind::Screen, ReportKind::Print, ReportKind::Save}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const AmortTable s = ComputeAmortSchedule(loan, kind);
    ASSERT_EQ(s.rows.size(), 3u);
    const struct {
      int month;
      const char *principal, *interest, *interestYtd, *balance, *equity;
    } expected[] = {
        {1, "182.50", "17.50", "17.50", "2817.50", "182.50"},
        {2, "183.56", "16.44", "33.94", "2633.94", "366.06"},
        // The final row repays the balance that February left.
        {3, "2633.94", "15.36", "49.30", "0.00", "3000.00"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
      const AmortRow& row = s.rows[i];
      EXPECT_EQ(row.month, expected[i].month);
      EXPECT_EQ(row.year, 2000);
      EXPECT_EQ(Cents(row.principal), expected[i].principal);
      EXPECT_EQ(Cents(row.interest), expected[i].interest);
      EXPECT_EQ(Cents(row.interestYtd), expected[i].interestYtd);
      EXPECT_EQ(Cents(row.balance), expected[i].balance);
      EXPECT_EQ(Cents(row.equity), expected[i].equity);
    }
    EXPECT_EQ(s.actualTerm, 3);
    EXPECT_EQ(Cents(s.lastPayment), "2649.30");
    EXPECT_EQ(Cents(s.totalInterest), "49.30");
  }
  // The totals that the comparison reads stop at the same payment.
  const AmortTotals totals = ComputeAmortTotals(loan);
  EXPECT_EQ(totals.stoppedAt, 3);
  EXPECT_EQ(Cents(totals.totalInterest), "49.30");
}

TEST_F(AmortScheduleTest, OnlyOneAdditionInAMonth) {
  loan.monthly = 50;
  loan.monthlyMonth = 3;
  loan.monthlyYear = 1995;
  loan.annual = 1000;
  loan.annualMonth = 6;
  loan.annualYear = 1996;
  loan.oneTime = 5000;
  loan.oneTimeMonth = 6;
  loan.oneTimeYear = 1997;
  const AmortTable s = ComputeAmortSchedule(loan, ReportKind::Screen);
  struct Expect {
    int row;  // payment number - 1
    int month, year;
    double added;
  };
  const Expect expected[] = {
      {0, 1, 1995, 0},     {1, 2, 1995, 0},     {2, 3, 1995, 50},
      {5, 6, 1995, 50},    {17, 6, 1996, 1000}, {18, 7, 1996, 50},
      {29, 6, 1997, 5000}, {41, 6, 1998, 1000}, {42, 7, 1998, 50},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.row);
    const AmortRow& row = s.rows.at(e.row);
    EXPECT_EQ(row.month, e.month);
    EXPECT_EQ(row.year, e.year);
    EXPECT_NEAR(AddedIn(loan, row), e.added, 0.01);
  }
}

TEST(AmortAdditionalPrincipal, FirstRuleThatMatches) {
  LoanFigures f;
  f.monthly = 10;
  f.monthlyMonth = 4;
  f.monthlyYear = 2000;
  f.annual = 200;
  f.annualMonth = 9;
  f.annualYear = 2001;
  f.oneTime = 3000;
  f.oneTimeMonth = 9;
  f.oneTimeYear = 2002;
  struct Case {
    int16_t month, year;
    float added;
  };
  const Case cases[] = {
      {3, 2000, 0},   {4, 2000, 10},   {12, 2000, 10}, {1, 2001, 10},  {9, 2000, 10},
      {9, 2001, 200}, {9, 2002, 3000}, {9, 2003, 200}, {10, 2002, 10}, {1, 1999, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdditionalPrincipal(f, c.month, c.year), c.added) << c.month << "/" << c.year;

  // Empty boxes: the monthly amount from the first payment on, the annual
  // and one-time amounts never.
  LoanFigures empty;
  empty.monthly = 10;
  empty.annual = 200;
  empty.oneTime = 3000;
  EXPECT_EQ(AdditionalPrincipal(empty, 1, 1995), 10);
  EXPECT_EQ(AdditionalPrincipal(empty, 12, 2024), 10);
}

TEST_F(AmortScheduleTest, SmallLastPaymentShowsAsZeroInThePrintoutOnly) {
  // 100 at 12 % over 2 months paying 100.90: 0.10 is left after the first
  // month, and the last payment is that plus 0.001 of interest.
  loan.amount = 100;
  loan.rate = 12;
  loan.term = 2;
  loan.payment = 100.90f;
  EXPECT_EQ(Cents(ComputeAmortSchedule(loan, ReportKind::Screen).lastPayment), "0.10");
  EXPECT_EQ(Cents(ComputeAmortSchedule(loan, ReportKind::Save).lastPayment), "0.10");
  EXPECT_EQ(ComputeAmortSchedule(loan, ReportKind::Print).lastPayment, 0.0f);
}

TEST_F(AmortScheduleTest, GuardKeepsRowsFromTheScreenAndTheFile) {
  struct Case {
    const char* name;
    void (*zero)(LoanFigures&);
  };
  const Case cases[] = {
      {"rate", [](LoanFigures& f) { f.rate = 0; }},
      {"term", [](LoanFigures& f) { f.term = 0; }},
      {"payment", [](LoanFigures& f) { f.payment = 0; }},
      {"amount", [](LoanFigures& f) { f.amount = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoanFigures f = loan;
    c.zero(f);
    EXPECT_FALSE(AmortGuardHolds(f));
    EXPECT_TRUE(ComputeAmortSchedule(f, ReportKind::Screen).rows.empty());
    EXPECT_TRUE(ComputeAmortSchedule(f, ReportKind::Save).rows.empty());
    EXPECT_EQ(ComputeAmortSchedule(f, ReportKind::Screen).lastPayment, 0);
  }
  EXPECT_TRUE(AmortGuardHolds(loan));
}

TEST_F(AmortScheduleTest, PrintoutIgnoresTheGuard) {
  loan.rate = 0;
  const AmortTable s = ComputeAmortSchedule(loan, ReportKind::Print);
  // Without interest 733.77 a month repays 100000 in payment 137.
  ASSERT_EQ(s.rows.size(), 137u);
  EXPECT_EQ(s.actualTerm, 137);
  for (const AmortRow& row : s.rows) EXPECT_EQ(row.interest, 0);
  EXPECT_EQ(s.totalInterest, 0);

  loan.term = 0;
  const AmortTable none = ComputeAmortSchedule(loan, ReportKind::Print);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.actualTerm, 1);
  EXPECT_EQ(none.lastPayment, 0);
}

TEST(AmortLoanFigures, ReadThroughTheGetters) {
  namespace f = loan_field;
  TransferRecord xfer = test::WorkedLoanRecord();
  xfer.SetText(f::kMonthly, "100");
  xfer.SetText(f::kMonthlyMonth, "2");
  xfer.SetText(f::kMonthlyYear, "1996.5");
  xfer.SetText(f::kAnnual, "1200");
  xfer.SetText(f::kAnnualMonth, "6");
  xfer.SetText(f::kAnnualYear, "1997");
  xfer.SetText(f::kOneTime, "5000");
  xfer.SetText(f::kOneTimeMonth, "12");
  xfer.SetText(f::kOneTimeYear, "1998");
  xfer.SetText(f::kDays, "30");
  const LoanFigures l = ReadLoanFigures(LoanAmortReader(xfer));
  EXPECT_EQ(l.payment, 733.77f);
  EXPECT_EQ(l.amount, 100000);
  EXPECT_EQ(l.rate, 8);
  EXPECT_EQ(l.term, 360);
  EXPECT_EQ(l.firstMonth, 1);
  EXPECT_EQ(l.firstYear, 1995);
  EXPECT_EQ(l.monthly, 100);
  EXPECT_EQ(l.monthlyMonth, 2);
  EXPECT_EQ(l.monthlyYear, 1996);
  EXPECT_EQ(l.annual, 1200);
  EXPECT_EQ(l.annualMonth, 6);
  EXPECT_EQ(l.annualYear, 1997);
  EXPECT_EQ(l.oneTime, 5000);
  EXPECT_EQ(l.oneTimeMonth, 12);
  EXPECT_EQ(l.oneTimeYear, 1998);

  // Before any accepted OK the schedule computes with zero figures.
  EXPECT_FALSE(AmortGuardHolds(ReadLoanFigures()));
}

}  // namespace
}  // namespace tb
