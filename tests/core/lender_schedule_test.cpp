// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan as a lender computes it, against periods worked by hand for each
// basis, level payments worked from the annuity formula, and against the
// schedule itself: a rate change, a lump sum and a kept payment each give
// the rows of a fresh loan from there.
#include "loans/lender_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lender_loan.h"

namespace tb {
namespace {

using test::LenderInput;
using test::RowText;
using test::RunLender;
using test::Texts;
using test::With;

// 100,000.00 at 6 % over 360 months, the first payment in January 2027.
const Texts kLoan = {
    {"amount", "100000"}, {"rate", "6"}, {"term", "360"}, {"month", "1"}, {"year", "2027"}};

Texts FirstIn(int month, int year) {
  return With(kLoan, {{"month", std::to_string(month)}, {"year", std::to_string(year)}});
}

std::string Refusals(const LenderSchedule& s) {
  std::string out;
  for (const LenderRefusal& r : s.refusals) out += "[" + r.term + "] " + r.message + "\n";
  return out;
}

TEST(LenderSchedule, FirstPeriodsInterestIsItsExactValueRoundedOnce) {
  struct Case {
    const char* what;
    Texts boxes;
    Texts terms;
    const char* interest;
  };
  const Case cases[] = {
      // 100000 x 6 / 100 / 12 = 500.
      {"monthly basis", kLoan, {{"basis", "monthly"}}, "500.00"},
      // A 31-day month: 100000 x 0.06 x 31/365 = 509.589... -> 509.59.
      {"actual/365, 31 days",
       FirstIn(2, 2027),
       {{"basis", "actual/365"}, {"loan-date", "2027-01-01"}},
       "509.59"},
      // A 28-day month: 100000 x 0.06 x 28/365 = 460.273... -> 460.27.
      {"actual/365, 28 days",
       FirstIn(3, 2027),
       {{"basis", "actual/365"}, {"loan-date", "2027-02-01"}},
       "460.27"},
      // The same without a loan date: the regular period from 1 February.
      {"actual/365, regular February", FirstIn(3, 2027), {{"basis", "actual/365"}}, "460.27"},
      // A 29-day month: 100000 x 0.06 x 29/365 = 476.712... -> 476.71.
      {"actual/365, 29 days",
       FirstIn(3, 2028),
       {{"basis", "actual/365"}, {"loan-date", "2028-02-01"}},
       "476.71"},
      // The same days of a 366-day year: 100000 x 0.06 x 29/366 = 475.409... -> 475.41.
      {"actual/actual, 29 days",
       FirstIn(3, 2028),
       {{"basis", "actual/actual"}, {"loan-date", "2028-02-01"}},
       "475.41"},
      // Across 1 January of a leap year: 17 days of 2027 over 365 and 14 of
      // 2028 over 366: 6000 x (0.0465753 + 0.0382514) = 508.960... -> 508.96.
      {"actual/actual, across 1 January 2028",
       With(FirstIn(1, 2028), {{"term", "359"}}),
       {{"basis", "actual/actual"}, {"loan-date", "2027-12-15"}, {"first-date", "2028-01-15"}},
       "508.96"},
      // 30/360 from the 31st: 31 January to 28 February is 30 - 30 + 28 = 28
      // days: 100000 x 0.06 x 28/360 = 466.666... -> 466.67.
      {"30/360 from the 31st",
       FirstIn(2, 2027),
       {{"basis", "30/360"}, {"loan-date", "2027-01-31"}, {"first-date", "2027-02-28"}},
       "466.67"},
      // 30/360 from the end of February: D1 28 February becomes 30; to 28
      // March: 30 + (28 - 30) = 28 days: 466.67.
      {"30/360 from the end of February to the 28th",
       FirstIn(3, 2027),
       {{"basis", "30/360"}, {"loan-date", "2027-02-28"}, {"first-date", "2027-03-28"}},
       "466.67"},
      // From the end of February (a regular period before 31 March, clamped
      // to the 28th) to the 31st: D1 30, D2 31 becomes 30: 30 days, 500.00.
      {"30/360 from the end of February to the 31st",
       FirstIn(3, 2027),
       {{"basis", "30/360"}, {"first-date", "2027-03-31"}},
       "500.00"},
      // The monthly basis counts no days: a regular month, less the 10 odd
      // days from 1 January to the loan's date, 100000 x 0.06 x 10/365 =
      // 164.383... -> 164.38: 500.00 - 164.38.
      {"monthly basis, loan 10 days into the month",
       FirstIn(2, 2027),
       {{"loan-date", "2027-01-11"}},
       "335.62"},
      // ... and with them where the loan's date is 10 days before it.
      {"monthly basis, loan 10 days before the month",
       FirstIn(2, 2027),
       {{"loan-date", "2026-12-22"}},
       "664.38"},
      // (1 + 6/200)^(1/6) - 1 = 0.00493862...: 100000 x it = 493.862... -> 493.86.
      {"semi-annual", kLoan, {{"compounding", "semi-annual"}}, "493.86"},
      // The regular fractions: 100000 x 0.06 / 24 = 250; / 26 = 230.769...;
      // / 52 = 115.384...
      {"semi-monthly", kLoan, {{"frequency", "semi-monthly"}}, "250.00"},
      {"biweekly", kLoan, {{"frequency", "biweekly"}}, "230.77"},
      {"weekly", kLoan, {{"frequency", "weekly"}}, "115.38"},
      // 14 actual days before 15 January: 100000 x 0.06 x 14/365 = 230.136... -> 230.14.
      {"biweekly actual/365",
       kLoan,
       {{"frequency", "biweekly"}, {"basis", "actual/365"}, {"first-date", "2027-01-15"}},
       "230.14"},
  };
  for (const Case& c : cases) {
    const LenderSchedule s = RunLender({c.boxes, c.terms});
    ASSERT_EQ(s.refusals.size(), 0u) << c.what << "\n" << Refusals(s);
    ASSERT_FALSE(s.rows.empty()) << c.what;
    EXPECT_EQ(CentsText(s.rows[0].interest), c.interest) << c.what;
  }
}

TEST(LenderSchedule, RoundsOnceEvenWhereTheProductOutgrows128Bits) {
  using U128 = unsigned __int128;
  const U128 e18 = 1000000000000000000ull;
  // 10^18 x 10^18 x 1000 = 10^39, beyond 2^128 (3.4 x 10^38): over 8 x
  // 10^37 it is 12.5, half away from zero 13; over 3 x 10^37, 33.33... -> 33.
  EXPECT_EQ(RoundedProduct(e18, e18, 1000, 8 * e18 * e18 * 10), 13);
  EXPECT_EQ(RoundedProduct(e18, e18, 1000, 3 * e18 * e18 * 10), 33);
  // Within 128 bits the same rule: 10^36 / (8 x 10^35) = 1.25 -> 1.
  EXPECT_EQ(RoundedProduct(e18, e18, 1, 8 * e18 * e18 / 10), 1);
  EXPECT_EQ(RoundedProduct(5, 1, 1, 2), 3);
}

TEST(LenderSchedule, LaterPeriodsCountTheirOwnDays) {
  // 30/360 paying 1000.00 on the last day of each month from 31 January.
  const LenderSchedule s =
      RunLender({With(kLoan, {{"payment", "1000"}}),
                 {{"basis", "30/360"}, {"loan-date", "2026-12-31"}, {"first-date", "2027-01-31"}}});
  ASSERT_GE(s.rows.size(), 4u) << Refusals(s);
  const std::vector<std::string> rows = {
      // 31 December to 31 January: D1 31 becomes 30, then D2 31 becomes 30:
      // 30 days: 500.00.
      "2027-01-31 1000.00 500.00 500.00 0.00 99500.00",
      // To 28 February: 30 - 30 + 28 = 28 days: 99500 x 0.06 x 28/360 =
      // 464.333... -> 464.33.
      "2027-02-28 1000.00 464.33 535.67 0.00 98964.33",
      // 28 February to 31 March: D1 30 (February's last), D2 31 becomes 30:
      // 30 days: 98964.33 x 0.005 = 494.82165 -> 494.82.
      "2027-03-31 1000.00 494.82 505.18 0.00 98459.15",
      // 31 March to 30 April: 30 days: 98459.15 x 0.005 = 492.29575 -> 492.30.
      "2027-04-30 1000.00 492.30 507.70 0.00 97951.45",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(RowText(s.rows[i]), rows[i]);
}

TEST(LenderSchedule, LevelPaymentIsTheAnnuityRoundedAsTheTermsSay) {
  struct Case {
    Texts boxes;
    Texts terms;
    const char* payment;
  };
  const Case cases[] = {
      // 10,000,000 cents x 0.005 / (1 - 1.005^-360) = 59955.05... cents.
      {kLoan, {{"payment-rounding", "cent"}}, "599.55"},
      {kLoan, {{"payment-rounding", "up-cent"}}, "599.56"},
      {kLoan, {{"payment-rounding", "up-dollar"}}, "600.00"},
      // n = 720 at 0.0025: 29964.18... cents.
      {kLoan, {{"frequency", "semi-monthly"}}, "299.64"},
      // n = 360 x 26 / 12 = 780 at 0.06/26: 27658.30...
      {kLoan, {{"frequency", "biweekly"}}, "276.58"},
      // n = 360 x 52 / 12 = 1560 at 0.06/52: 13826.30...
      {kLoan, {{"frequency", "weekly"}}, "138.26"},
      // Half the monthly 599.55, raised to the cent; half of 600.00 up to the dollar.
      {kLoan, {{"frequency", "accelerated-biweekly"}}, "299.78"},
      {kLoan, {{"frequency", "accelerated-biweekly"}, {"payment-rounding", "up-dollar"}}, "300.00"},
      // The semi-annual monthly rate 0.00493862...: 59482.34... cents.
      {kLoan, {{"compounding", "semi-annual"}}, "594.82"},
      // One month: 100000 x 1.005 is 10050000.00000027 cents in double,
      // within 10^-6 of whole: 100500.00, not raised to 100500.01.
      {With(kLoan, {{"term", "1"}}), {{"payment-rounding", "up-cent"}}, "100500.00"},
      // Rate 0: 100000 / 360 = 277.777... raised to 277.78.
      {With(kLoan, {{"rate", "0"}}), {{"basis", "monthly"}}, "277.78"},
      // An amount of more than two decimals is its value rounded half away
      // from zero: 100000.005 is 100000.01, and 360 months of 0 % pay 277.78.
      {With(kLoan, {{"rate", ""}, {"amount", "100000.005"}}), {{"basis", "monthly"}}, "277.78"},
  };
  for (const Case& c : cases) {
    const LenderSchedule s = RunLender({c.boxes, c.terms});
    ASSERT_EQ(s.refusals.size(), 0u) << Refusals(s);
    EXPECT_EQ(CentsText(s.levelPayment), c.payment) << c.terms.front().second;
    EXPECT_EQ(CentsText(s.rows.front().payment), c.payment);
  }
}

TEST(LenderSchedule, TheNthPaymentOrTheLastNeededPaysTheBalanceAndItsInterest) {
  // The program's payment: the 360th pays what is left, whatever it is; at
  // 0 % that is 100000 - 359 x 277.78 = 276.98.
  const LenderSchedule zero = RunLender({With(kLoan, {{"rate", "0"}}), {{"basis", "monthly"}}});
  ASSERT_EQ(zero.rows.size(), 360u) << Refusals(zero);
  EXPECT_EQ(RowText(zero.rows.back()), "2056-12-01 276.98 0.00 276.98 0.00 0.00");
  EXPECT_EQ(CentsText(zero.totalPayments), "100000.00");

  // A given 1000.00 at 0.5 % a month: -ln(1 - 500/1000) / ln 1.005 = 138.98
  // payments, so 139, the last less than the payment and paying it all.
  const LenderSchedule given =
      RunLender({With(kLoan, {{"payment", "1000"}}), {{"basis", "monthly"}}});
  ASSERT_EQ(given.rows.size(), 139u) << Refusals(given);
  const LenderRow& last = given.rows.back();
  const LenderRow& before = given.rows[given.rows.size() - 2];
  EXPECT_LT(last.payment, 100000);
  EXPECT_EQ(last.payment, before.balance + last.interest);
  EXPECT_EQ(last.balance, 0);
  EXPECT_EQ(given.totalPayments, 10000000 + given.totalInterest);
}

TEST(LenderSchedule, PaymentDatesFollowTheFrequency) {
  struct Case {
    Texts terms;
    std::vector<const char*> dates;
  };
  const Case cases[] = {
      {{{"first-date", "2027-01-31"}}, {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}},
      {{{"first-date", "2027-01-14"}, {"frequency", "semi-monthly"}},
       {"2027-01-14", "2027-01-29", "2027-02-14", "2027-02-28", "2027-03-14", "2027-03-29"}},
      {{{"first-date", "2027-01-15"}, {"frequency", "semi-monthly"}},
       {"2027-01-15", "2027-01-30", "2027-02-15", "2027-02-28", "2027-03-15", "2027-03-30"}},
      {{{"first-date", "2027-01-08"}, {"frequency", "biweekly"}},
       {"2027-01-08", "2027-01-22", "2027-02-05"}},
      {{{"first-date", "2027-01-08"}, {"frequency", "weekly"}},
       {"2027-01-08", "2027-01-15", "2027-01-22"}},
  };
  for (const Case& c : cases) {
    const LenderSchedule s = RunLender({kLoan, c.terms});
    ASSERT_GE(s.rows.size(), c.dates.size()) << Refusals(s);
    for (std::size_t i = 0; i < c.dates.size(); ++i)
      EXPECT_EQ(IsoText(s.rows[i].date), c.dates[i]) << c.terms.back().second;
  }
  // Without a loan date the first period is a regular one before the first payment.
  const LenderSchedule semi = RunLender(
      {kLoan,
       {{"first-date", "2027-01-14"}, {"frequency", "semi-monthly"}, {"basis", "actual/365"}}});
  EXPECT_EQ(IsoText(semi.firstStart), "2026-12-29");
}

// The rows from `from` on of `s`, as texts.
std::vector<std::string> RowsFrom(const LenderSchedule& s, std::size_t from) {
  std::vector<std::string> rows;
  for (std::size_t i = from; i < s.rows.size(); ++i) rows.push_back(RowText(s.rows[i]));
  return rows;
}

// The boxes of a fresh loan of `balance` cents whose first payment is `first`.
Texts FreshLoan(int64_t balance, Date first, const char* rate, int term) {
  return {{"amount", CentsText(balance)},
          {"rate", rate},
          {"term", std::to_string(term)},
          {"month", std::to_string(first.Month())},
          {"year", std::to_string(first.Year())}};
}

TEST(LenderSchedule, ReamortizingIsAFreshLoanOfTheBalanceOverThePaymentsLeft) {
  struct Case {
    const char* frequency;
    std::size_t made;  // payments before the first period at the new rate
    Date change;       // that period's start: the date of the last of them
    int monthsLeft;
  };
  // After 60 monthly payments from 1 January 2027 (300 months left), or
  // after 130 biweekly ones (650 left = 300 months x 26 / 12); the change
  // is dated on the start of the next period.
  const Case cases[] = {{"monthly", 60, Date::Of(2031, 12, 1), 300},
                        {"biweekly", 130, Date::Of(2027, 1, 1).PlusDays(14 * 129), 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    const Texts terms = {{"basis", "actual/365"},
                         {"frequency", c.frequency},
                         {"rate-change", IsoText(c.change) + "=7.5"}};
    const LenderSchedule changed = RunLender({kLoan, terms});
    ASSERT_EQ(changed.refusals.size(), 0u) << Refusals(changed);
    ASSERT_GT(changed.rows.size(), c.made);
    const LenderRow& last = changed.rows[c.made - 1];
    const LenderRow& next = changed.rows[c.made];
    EXPECT_EQ(last.date, c.change);
    EXPECT_EQ(DecimalText(last.rate), "6");
    EXPECT_EQ(DecimalText(next.rate), "7.5");
    const LenderSchedule fresh = RunLender({FreshLoan(last.balance, next.date, "7.5", c.monthsLeft),
                                            {{"basis", "actual/365"},
                                             {"frequency", c.frequency},
                                             {"first-date", IsoText(next.date)}}});
    ASSERT_EQ(fresh.refusals.size(), 0u) << Refusals(fresh);
    EXPECT_EQ(RowsFrom(changed, c.made), RowsFrom(fresh, 0));
    EXPECT_NE(next.payment, last.payment);
  }
}

TEST(LenderSchedule, ALumpSumLeavesTheRowsOfTheReducedBalanceAtTheSamePayment) {
  // 20000 with the payment of 1 June 2030, the 42nd.
  const LenderSchedule lumped =
      RunLender({kLoan, {{"basis", "actual/actual"}, {"lump", "2030-05-20=20000"}}});
  ASSERT_EQ(lumped.refusals.size(), 0u) << Refusals(lumped);
  const LenderRow& paid = lumped.rows[41];
  EXPECT_EQ(IsoText(paid.date), "2030-06-01");
  EXPECT_EQ(CentsText(paid.lump), "20000.00");
  const LenderSchedule fresh =
      RunLender({With(FreshLoan(paid.balance, lumped.rows[42].date, "6", 360),
                      {{"payment", CentsText(paid.payment)}}),
                 {{"basis", "actual/actual"}}});
  ASSERT_EQ(fresh.refusals.size(), 0u) << Refusals(fresh);
  EXPECT_EQ(RowsFrom(lumped, 42), RowsFrom(fresh, 0));
  EXPECT_LT(lumped.rows.size(), 360u);
}

TEST(LenderSchedule, AKeptPaymentRunsLongerAtAHigherRateAndShorterAtALowerOne) {
  const LenderSchedule plain = RunLender({kLoan, {{"on-rate-change", "keep-payment"}}});
  ASSERT_EQ(plain.rows.size(), 360u) << Refusals(plain);
  struct Case {
    const char* change;
    const char* rate;
    bool longer;
  };
  for (const Case& c : {Case{"2032-01-01=7.5", "7.5", true}, Case{"2032-01-01=4", "4", false}}) {
    SCOPED_TRACE(c.change);
    const LenderSchedule kept =
        RunLender({kLoan, {{"on-rate-change", "keep-payment"}, {"rate-change", c.change}}});
    ASSERT_EQ(kept.refusals.size(), 0u) << Refusals(kept);
    EXPECT_EQ(kept.rows.size() > 360, c.longer) << kept.rows.size();
    for (std::size_t i = 0; i + 1 < kept.rows.size(); ++i)
      ASSERT_EQ(CentsText(kept.rows[i].payment), "599.55") << i;
    // From the change on (the period that starts on 1 January 2032, the
    // 62nd), a fresh loan of the balance then at the new rate with the same
    // payment.
    ASSERT_EQ(IsoText(kept.rows[60].date), "2032-01-01");
    const LenderSchedule fresh =
        RunLender({With(FreshLoan(kept.rows[60].balance, kept.rows[61].date, c.rate, 360),
                        {{"payment", "599.55"}}),
                   {{"basis", "monthly"}}});
    EXPECT_EQ(RowsFrom(kept, 61), RowsFrom(fresh, 0));
  }
}

TEST(LenderSchedule, AHolidayAddsItsInterestAndTheAdditionsWaitForTheNextPayment) {
  const LenderSchedule s =
      RunLender({With(kLoan, {{"monthly", "50"}, {"monthly-month", "3"}, {"monthly-year", "2027"}}),
                 {{"skip", "2027-03-01"}, {"skip", "2027-03-01"}}});
  ASSERT_EQ(s.refusals.size(), 0u) << Refusals(s);
  const std::vector<std::string> rows = {
      // 500.00 of interest, 99.55 of principal.
      "2027-01-01 599.55 500.00 99.55 0.00 99900.45",
      // 99900.45 x 0.005 = 499.50225 -> 499.50.
      "2027-02-01 599.55 499.50 100.05 0.00 99800.40",
      // The holiday: 99800.40 x 0.005 = 499.002 -> 499.00 added to the
      // balance; March's 50 of additional principal waits.
      "2027-03-01 0.00 499.00 -499.00 0.00 100299.40",
      // 100299.40 x 0.005 = 501.497 -> 501.50; March's and April's 50.
      "2027-04-01 599.55 501.50 98.05 100.00 100101.35",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(RowText(s.rows[i]), rows[i]);
  EXPECT_TRUE(s.rows[2].holiday);
  // The payment stays, and the schedule runs until the loan is paid.
  for (std::size_t i = 3; i + 1 < s.rows.size(); ++i)
    ASSERT_EQ(CentsText(s.rows[i].payment), "599.55") << i;
  EXPECT_EQ(s.rows.back().balance, 0);
}

TEST(LenderSchedule, LumpSumsAreAddedCappedAtTheBalanceAndLeftOutOncePaid) {
  // 10000 at 6 % over 12 months: 1,000,000 x 0.005 / (1 - 1.005^-12) =
  // 86066.43 cents: 860.66 a month.
  const LenderSchedule s = RunLender({With(kLoan, {{"amount", "10000"}, {"term", "12"}}),
                                      {{"lump", "2027-01-01=100"},
                                       {"lump", "2027-01-15=1000"},
                                       {"lump", "2027-02-01=500"},
                                       {"lump", "2027-03-10=999999"},
                                       {"lump", "2030-01-01=5"}}});
  ASSERT_EQ(s.refusals.size(), 0u) << Refusals(s);
  const std::vector<std::string> rows = {
      // 50.00 of interest; the lump of its own date after the principal.
      "2027-01-01 860.66 50.00 810.66 100.00 9089.34",
      // 9089.34 x 0.005 = 45.4467 -> 45.45; two lumps of the period, added.
      "2027-02-01 860.66 45.45 815.21 1500.00 6774.13",
      // 6774.13 x 0.005 = 33.87065 -> 33.87.
      "2027-03-01 860.66 33.87 826.79 0.00 5947.34",
      // 5947.34 x 0.005 = 29.7367 -> 29.74; the lump, never more than the
      // balance, pays the rest.
      "2027-04-01 860.66 29.74 830.92 5116.42 0.00",
  };
  std::vector<std::string> got;
  for (const LenderRow& row : s.rows) got.push_back(RowText(row));
  EXPECT_EQ(got, rows);
  EXPECT_EQ(CentsText(s.totalLumps), "6716.42");
}

TEST(LenderSchedule, TheAdditionalPrincipalBoxesPayWithTheFirstPaymentOfTheirMonth) {
  // Biweekly from 8 January 2027: 25 a month from February, 1000 every
  // March, 300 once in April 2027.
  const LenderSchedule s = RunLender({With(kLoan, {{"monthly", "25"},
                                                   {"monthly-month", "2"},
                                                   {"annual", "1000"},
                                                   {"annual-month", "3"},
                                                   {"one-time", "300"},
                                                   {"one-time-month", "4"}}),
                                      {{"frequency", "biweekly"}, {"first-date", "2027-01-08"}}});
  ASSERT_EQ(s.refusals.size(), 0u) << Refusals(s);
  struct Paid {
    const char* date;
    int64_t lump;
  };
  // 8 and 22 January, 5 and 19 February, 5 and 19 March, 2, 16 and 30 April.
  const Paid paid[] = {{"2027-01-08", 0},     {"2027-01-22", 0},      {"2027-02-05", 2500},
                       {"2027-02-19", 0},     {"2027-03-05", 102500}, {"2027-03-19", 0},
                       {"2027-04-02", 32500}, {"2027-04-16", 0},      {"2027-04-30", 0}};
  for (std::size_t i = 0; i < std::size(paid); ++i) {
    EXPECT_EQ(IsoText(s.rows[i].date), paid[i].date);
    EXPECT_EQ(s.rows[i].lump, paid[i].lump) << paid[i].date;
  }
  // Every March from 2027 on.
  EXPECT_EQ(s.rows[26 + 4].lump, 102500) << IsoText(s.rows[30].date);
}

TEST(LenderSchedule, RefusesWhatCannotStandNamingItsTerm) {
  struct Case {
    Texts boxes;
    Texts terms;
    const char* term;
    const char* message;  // a part of it
  };
  std::vector<Case> cases = {
      {kLoan, {{"loan-date", "2026-02-30"}}, "loan-date", "2026-02-30 does not exist"},
      {kLoan, {{"loan-date", "1899-12-31"}}, "loan-date", "outside the years 1900 to 2100"},
      {kLoan, {{"payoff-on", "2101-01-01"}}, "payoff-on", "outside the years"},
      {kLoan,
       {{"first-date", "2027-01-15"}, {"loan-date", "2027-01-15"}},
       "first-date",
       "must come after the loan's date"},
      {kLoan,
       {{"first-date", "2027-02-01"}},
       "first-date",
       "not in the month of the first payment"},
      {With(kLoan, {{"rate", "5.5.5"}}), {{"basis", "monthly"}}, "rate", "not a decimal number"},
      {With(kLoan, {{"amount", "."}, {"term", "120"}}),
       {{"basis", "monthly"}},
       "amount",
       "not a decimal number"},
      {With(kLoan, {{"monthly", "1.2.3"}}),
       {{"basis", "monthly"}},
       "monthly",
       "not a decimal number"},
      {With(kLoan, {{"rate", "20.0000001"}}),
       {{"basis", "monthly"}},
       "rate",
       "Interest cannot exceed 20%"},
      {kLoan, {{"rate-change", "2030-01-01=20.01"}}, "rate-change", "cannot exceed 20%"},
      {kLoan, {{"rate-change", "2030-01-01=5.5.5"}}, "rate-change", "not a decimal number"},
      {kLoan, {{"lump", "2030-01-01=."}}, "lump", "not a decimal number"},
      // The first period starts on 1 December 2026.
      {kLoan, {{"rate-change", "2026-11-30=5"}}, "rate-change", "before the first period"},
      {kLoan, {{"lump", "2026-11-30=5"}}, "lump", "before the first period"},
      {kLoan, {{"payoff-on", "2026-11-30"}}, "payoff-on", "before the first period"},
      {kLoan, {{"skip", "2027-01-02"}}, "skip", "not a payment date"},
      {kLoan, {{"skip", "2026-12-01"}}, "skip", "not a payment date"},
      {With(kLoan, {{"days", "30"}}), {{"basis", "monthly"}}, "days", "give the loan's date"},
      {kLoan,
       {{"compounding", "semi-annual"}, {"frequency", "biweekly"}},
       "compounding",
       "monthly payments on the monthly basis only"},
      {kLoan,
       {{"compounding", "semi-annual"}, {"basis", "actual/365"}},
       "compounding",
       "monthly payments on the monthly basis only"},
      {kLoan,
       {{"frequency", "semi-monthly"}, {"first-date", "2027-01-16"}},
       "first-date",
       "after the 15th"},
      {With(kLoan, {{"month", "0"}}), {{"basis", "monthly"}}, "month", "must name a month"},
      {With(kLoan, {{"year", "2101"}}), {{"basis", "monthly"}}, "month", "must name a month"},
      {With(kLoan, {{"amount", "0"}, {"term", "120"}}),
       {{"basis", "monthly"}},
       "amount",
       "amount is 0"},
      {With(kLoan, {{"term", "0"}}), {{"basis", "monthly"}}, "term", "at least one month"},
      // The loan's own checks come first, with their own messages.
      {With(kLoan, {{"term", "361"}}),
       {{"basis", "monthly"}},
       "",
       "Term cannot exceed 360 months!"},
      {With(kLoan, {{"payment", ""}}),
       {{"basis", "monthly"}},
       "",
       "Payment must be non-zero before schedule can be generated."},
      // 500.00 is exactly a month's interest on 100000 at 6 %.
      {With(kLoan, {{"payment", "500"}}),
       {{"basis", "monthly"}},
       "payment",
       "would never be paid off from 2026-12-01"},
      // A weekly payment of 115.40 against 115.38 of interest: past 2,400 rows.
      {With(kLoan, {{"payment", "115.40"}}), {{"frequency", "weekly"}}, "", "past 2,400 payments"},
  };
  // 101 of each dated term.
  Texts many[3];
  for (int i = 0; i < 101; ++i) {
    const std::string date = IsoText(Date::Of(2027, 1, 1).PlusDays(7 * i));
    many[0].emplace_back("rate-change", date + "=5");
    many[1].emplace_back("lump", date + "=5");
    many[2].emplace_back("skip", IsoText(MonthDay(2027, 1, i, 1)));
  }
  cases.push_back({kLoan, many[0], "rate-change", "At most 100 rate changes"});
  cases.push_back({kLoan, many[1], "lump", "At most 100 lump sums"});
  cases.push_back({kLoan, many[2], "skip", "At most 100 payment holidays"});
  // A holiday given twice is one: 100 of them, one a quarter, stand.
  Texts hundred;
  for (int i = 0; i < 100; ++i) hundred.emplace_back("skip", IsoText(MonthDay(2027, 1, 3 * i, 1)));
  hundred.push_back(hundred.front());
  const LenderSchedule twice = RunLender({With(kLoan, {{"payment", "2000"}}), hundred});
  EXPECT_EQ(twice.refusals.size(), 0u) << Refusals(twice);
  for (const Case& c : cases) {
    const LenderSchedule s = RunLender({c.boxes, c.terms});
    ASSERT_EQ(s.refusals.size(), 1u) << c.message << "\n" << Refusals(s);
    EXPECT_EQ(s.refusals[0].term, c.term) << s.refusals[0].message;
    EXPECT_NE(s.refusals[0].message.find(c.message), std::string::npos) << s.refusals[0].message;
    EXPECT_TRUE(s.rows.empty());
  }
}

TEST(LenderSchedule, AKeptPaymentThatNoLongerPaysNamesTheDateFromWhichItDoesNot) {
  // 1000.00 a month at 0 % leaves 100000 - 13 x 1000 = 87000.00 after the
  // payment of 1 January 2028; from the period that starts then, 14 % draws
  // 87000 x 0.14 / 12 = 1015.00 a month, more than the payment.
  const LenderSchedule s =
      RunLender({With(kLoan, {{"rate", "0"}, {"payment", "1000"}}),
                 {{"on-rate-change", "keep-payment"}, {"rate-change", "2027-12-15=14"}}});
  ASSERT_EQ(s.refusals.size(), 1u) << Refusals(s);
  EXPECT_EQ(s.refusals[0].term, "rate-change");
  EXPECT_EQ(s.refusals[0].message,
            "The payment of 1000.00 does not exceed a period's interest on the balance of "
            "87000.00 at 14%: the loan would never be paid off from 2028-01-01.");
  // Under reamortize the payment is worked afresh and the loan is paid off.
  const LenderSchedule reworked = RunLender(
      {With(kLoan, {{"rate", "0"}, {"payment", "1000"}}), {{"rate-change", "2027-12-15=14"}}});
  EXPECT_EQ(reworked.refusals.size(), 0u) << Refusals(reworked);
  EXPECT_EQ(reworked.rows.size(), 360u);
}

TEST(LenderSchedule, PayoffIsTheBalanceWithTheInterestOfTheDaysSince) {
  // 1000.00 a month under actual/365 from 1 February 2027 (a regular first
  // period from 1 January): 31 days, 509.59 of interest, principal 490.41,
  // balance 99509.59.
  const Texts boxes = With(FirstIn(2, 2027), {{"payment", "1000"}});
  struct Case {
    const char* basis;
    const char* on;
    const char* amount;
    const char* perDay;
  };
  const Case cases[] = {
      // 10 days: 99509.59 x 0.06 x 10/365 = 163.577... -> 163.58; a day:
      // 16.3577... -> 16.36.
      {"actual/365", "2027-02-11", "99673.17", "16.36"},
      // Before the first payment, from the first period's start: 20 days on
      // 100000: 328.767... -> 328.77; a day 16.438... -> 16.44.
      {"actual/365", "2027-01-21", "100328.77", "16.44"},
      // On a payment date: the balance after it.
      {"actual/365", "2027-02-01", "99509.59", "16.36"},
      // The monthly basis counts the days over 365 too.
      {"monthly", "2027-01-21", "100328.77", "16.44"},
      // 30/360: 1 to 21 January is 20 days over 360: 333.33; a day 100000
      // x 0.06 / 360 = 16.666... -> 16.67.
      {"30/360", "2027-01-21", "100333.33", "16.67"},
  };
  for (const Case& c : cases) {
    const LenderSchedule s = RunLender({boxes, {{"basis", c.basis}}});
    ASSERT_EQ(s.refusals.size(), 0u) << Refusals(s);
    const LenderPayoff payoff = PayoffOn(s, Date::Of(*ParseIsoDate(c.on)));
    EXPECT_EQ(CentsText(payoff.amount), c.amount) << c.basis << " " << c.on;
    EXPECT_EQ(CentsText(payoff.perDay), c.perDay) << c.basis << " " << c.on;
  }
  const LenderSchedule leap =
      RunLender({With(FirstIn(2, 2028), {{"payment", "1000"}}), {{"basis", "actual/actual"}}});
  // actual/actual in 2028: 20 days of a leap year over 366: 100000 x 0.06
  // x 20/366 = 327.868... -> 327.87; a day 16.393... -> 16.39.
  const LenderPayoff inLeap = PayoffOn(leap, Date::Of(2028, 1, 21));
  EXPECT_EQ(CentsText(inLeap.amount), "100327.87");
  EXPECT_EQ(CentsText(inLeap.perDay), "16.39");
  // A payoff after the last payment: nothing is owed.
  const LenderSchedule s = RunLender({boxes, {{"basis", "actual/365"}}});
  const LenderPayoff after = PayoffOn(s, s.rows.back().date.PlusDays(1));
  EXPECT_EQ(after.amount, 0);
  EXPECT_EQ(after.perDay, 0);
}

TEST(LenderSchedule, APayoffUsesTheRateOfThePeriodItFallsIn) {
  // From the period starting 1 March 2027 the rate is 12 %: on 11 March,
  // 10 days at 12 % on the balance after the payment of 1 March.
  const LenderSchedule s = RunLender({With(kLoan, {{"payment", "1000"}}),
                                      {{"basis", "actual/365"}, {"rate-change", "2027-03-01=12"}}});
  ASSERT_EQ(s.refusals.size(), 0u) << Refusals(s);
  // Rows at 6 %: 1 January (31 days from 1 December: 509.59), 1 February
  // (31 days on 99509.59: 507.087... -> 507.09), 1 March (28 days on
  // 99016.68: 455.748... -> 455.75, balance 99016.68 - 544.25).
  ASSERT_EQ(IsoText(s.rows[2].date), "2027-03-01");
  EXPECT_EQ(CentsText(s.rows[2].balance), "98472.43");
  // 98472.43 x 0.12 x 10/365 = 323.744... -> 323.74; a day 32.374... -> 32.37.
  const LenderPayoff payoff = PayoffOn(s, Date::Of(2027, 3, 11));
  EXPECT_EQ(CentsText(payoff.amount), "98796.17");
  EXPECT_EQ(CentsText(payoff.perDay), "32.37");
}

}  // namespace
}  // namespace tb
