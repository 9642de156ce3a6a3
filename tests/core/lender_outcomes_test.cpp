// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Solve for... and the what-if grids under the lender's terms: the months
// saved and the payments made on small loans whose rows are counted by
// hand, and solved figures put back into the lender's schedule, where the
// answer meets the target as it is shown and one step of its box does not.
#include "loans/lender_outcomes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/solver.h"
#include "core/lender_loan.h"
#include "storage/figures.h"

namespace tb {
namespace {

using test::LenderInput;
using test::RunLender;
using test::Texts;
using test::With;

// 2,400.00 at no interest over 24 months from 1 January 2027: 24 monthly
// payments of 100.00, the last on 1 December 2028, so every row can be
// counted by hand.
const Texts kFlat = {
    {"amount", "2400"}, {"rate", "0"}, {"term", "24"}, {"month", "1"}, {"year", "2027"}};

TEST(LenderOutcomes, MonthsSavedAndPaymentsMadeAsTheRowsCountThem) {
  struct Case {
    const char* what;
    LenderInput input;
    std::size_t rows;
    const char* lastDate;
    double payments;
    double monthsSaved;
  };
  const Case cases[] = {
      // 50.00 every 14 days: 48 payments, the last 47 x 14 = 658 days after
      // 1 January 2027, 20 October 2028. From 20 October one whole month
      // reaches 20 November, before 1 December; 20 December is after it.
      {"accelerated", {kFlat, {{"frequency", "accelerated-biweekly"}}}, 48, "2028-10-20", 48, 1},
      // 100 + 300 on 1 February leaves 1,900.00: 19 more payments, March
      // 2027 to September 2028, three months before December.
      {"lump sum", {kFlat, {{"lump", "2027-02-01=300"}}}, 21, "2028-09-01", 21, 3},
      // A holiday in March: 24 payments and the holiday, to 1 January
      // 2029; the monthly loan keeps its holiday, and saves nothing.
      {"holiday", {kFlat, {{"skip", "2027-03-01"}}}, 25, "2029-01-01", 24, 0},
      // 40.00 every 14 days: 60 payments, the last 59 x 14 = 826 days on,
      // 6 April 2029; four whole months after 1 December 2028 (1 April), so
      // the loan is paid off four months later than monthly.
      {"later",
       {With(kFlat, {{"payment", "40"}}), {{"frequency", "biweekly"}}},
       60,
       "2029-04-06",
       60,
       -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LenderSchedule schedule = RunLender(c.input);
    ASSERT_TRUE(schedule.refusals.empty()) << schedule.refusals.front().message;
    ASSERT_EQ(schedule.rows.size(), c.rows);
    EXPECT_EQ(IsoText(schedule.rows.back().date), c.lastDate);
    EXPECT_EQ(LenderOutcomeOf("payments", schedule), c.payments);
    EXPECT_EQ(LenderOutcomeOf("months-saved", schedule), c.monthsSaved);
  }
}

TEST(LenderOutcomes, WholeMonthsCountToTheSameDayOrTheMonthsLast) {
  struct Case {
    CivilDate from, to;
    int months;
  };
  const Case cases[] = {
      {{2027, 1, 15}, {2027, 4, 14}, 2},
      {{2027, 1, 15}, {2027, 4, 15}, 3},
      // 31 January plus one month is 28 February.
      {{2027, 1, 31}, {2027, 2, 28}, 1},
      {{2027, 1, 31}, {2027, 2, 27}, 0},
      {{2027, 4, 15}, {2027, 1, 15}, -3},
      {{2027, 4, 15}, {2027, 1, 16}, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WholeMonthsBetween(Date::Of(c.from), Date::Of(c.to)), c.months)
        << IsoText(c.from) << " to " << IsoText(c.to);
}

// A solve through the lender's evaluator, and the box's figure as it holds it.
struct Solved {
  SolveResult result;
  std::vector<std::string> boxes;  // the lender form's texts, with the answer
};

Solved SolveUnderTerms(const LenderInput& input, const char* box, const char* outcome,
                       double target, std::optional<std::size_t> lump) {
  const Calculator& lender = *LenderSolveCalculator("amortization");
  const Outcome* wanted = lender.FindOutcome(outcome);
  EXPECT_NE(wanted, nullptr) << outcome;
  bool paymentGiven = false;
  std::vector<std::string> boxes = test::BoxesOf(input.boxes, paymentGiven);
  const LenderTerms terms = test::TermsOf(input.terms);
  boxes.push_back(lump ? terms.lumps[*lump].amount : "");
  SolveRequest request{&lender, boxes, static_cast<std::size_t>(lender.form().KeyIndex(box)),
                       wanted, target};
  request.evaluate = LenderEvaluator(*wanted, terms, lump);
  Solved solved{Solve(request), boxes};
  return solved;
}

// The figure `box` at `text` run through the lender's schedule alone.
LenderSchedule RunWith(LenderInput input, const std::string& box, const std::string& text) {
  if (box == "lump")
    input.terms.back().second = input.terms.back().second.substr(0, 11) + text;
  else
    input.boxes = With(input.boxes, {{box, text}});
  return RunLender(input);
}

TEST(LenderOutcomes, SolvedFigureMeetsTheTargetInTheScheduleAndOneStepFails) {
  const Texts loan = {
      {"amount", "100000"}, {"rate", "6"}, {"term", "360"}, {"month", "1"}, {"year", "2027"}};
  // What the schedule itself shows, in cents: the payoff on the date, the
  // total interest, the months saved.
  using Shown = long long (*)(const LenderSchedule&);
  const Shown payoff = [](const LenderSchedule& s) {
    return static_cast<long long>(PayoffOn(s, *s.loan.payoffOn).amount);
  };
  const Shown interest = [](const LenderSchedule& s) {
    return static_cast<long long>(s.totalInterest);
  };
  const Shown monthsSaved = [](const LenderSchedule& s) {
    return static_cast<long long>(LenderMonthsSaved(s).value_or(-9999));
  };
  struct Case {
    const char* what;
    LenderInput input;  // a lump sum to vary is its last term
    const char* box;
    const char* outcome;
    double target;
    Shown shown;
    long long targetShown;  // the target as the schedule's figure
    bool atMost;
    int stepToFail;  // the step of the box, in its units, that fails the target
  };
  const Case cases[] = {
      {"the lump sum that brings the payoff down",
       {loan, {{"payoff-on", "2032-01-01"}, {"lump", "2028-06-01=0"}}},
       "lump",
       "payoff",
       80000,
       payoff,
       8000000,
       true,
       -1},
      {"the rate that keeps the interest down, biweekly on actual/365",
       {loan, {{"frequency", "biweekly"}, {"basis", "actual/365"}}},
       "rate",
       "interest",
       90000,
       interest,
       9000000,
       true,
       +1},
      {"the monthly addition that saves five years, on 30/360 with a rate change",
       {loan,
        {{"basis", "30/360"}, {"rate-change", "2030-01-01=7"}, {"on-rate-change", "keep-payment"}}},
       "monthly",
       "months-saved",
       60,
       monthsSaved,
       60,
       false,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::size_t> lump =
        std::string(c.box) == "lump" ? std::optional<std::size_t>(0) : std::nullopt;
    const Solved solved = SolveUnderTerms(c.input, c.box, c.outcome, c.target, lump);
    ASSERT_TRUE(solved.result.found) << solved.result.sentence;
    // The answer put back in, and one step of the box toward failing.
    const LenderSchedule answer = RunWith(c.input, c.box, solved.result.text);
    ASSERT_TRUE(answer.refusals.empty()) << answer.refusals.front().message;
    const double units = std::round(std::stod(solved.result.text) * 100) + c.stepToFail;
    const std::string step = Format("%.2f", units / 100);
    const LenderSchedule beyond = RunWith(c.input, c.box, step);
    ASSERT_TRUE(beyond.refusals.empty()) << beyond.refusals.front().message;
    const long long meets = c.shown(answer), fails = c.shown(beyond);
    if (c.atMost) {
      EXPECT_LE(meets, c.targetShown) << solved.result.text;
      EXPECT_GT(fails, c.targetShown) << step;
    } else {
      EXPECT_GE(meets, c.targetShown) << solved.result.text;
      EXPECT_LT(fails, c.targetShown) << step;
    }
  }
}

TEST(LenderOutcomes, PayoffHasNoValueWithoutItsDateAndLumpNamesOneLumpSum) {
  const Calculator& lender = *LenderSolveCalculator("amortization");
  bool paymentGiven = false;
  std::vector<std::string> boxes = test::BoxesOf(
      {{"amount", "100000"}, {"rate", "6"}, {"term", "360"}, {"month", "1"}, {"year", "2027"}},
      paymentGiven);
  boxes.push_back("");
  const LenderTerms terms = test::TermsOf({{"basis", "actual/365"}});
  EXPECT_FALSE(LenderOutcomeValue(*lender.FindOutcome("payoff"), boxes, terms, std::nullopt));
  EXPECT_TRUE(LenderOutcomeValue(*lender.FindOutcome("interest"), boxes, terms, std::nullopt));

  struct Case {
    Texts terms;
    const char* name;
    std::optional<std::size_t> index;
    const char* fault;
  };
  const Case cases[] = {
      {{}, "lump", std::nullopt, "there is no lump sum to vary"},
      {{{"lump", "2028-06-01=5"}}, "lump", 0, ""},
      {{{"lump", "2028-06-01=5"}, {"lump", "2029-06-01=5"}},
       "lump",
       std::nullopt,
       "there are 2 lump sums: name one by its date"},
      {{{"lump", "2028-06-01=5"}, {"lump", "2029-06-01=5"}}, "lump@2029-06-01", 1, ""},
      {{{"lump", "2028-06-01=5"}}, "lump@2029-06-01", std::nullopt, "no lump sum is dated"},
      {{{"lump", "2028-06-01=5"}, {"lump", "2028-06-01=7"}},
       "lump@2028-06-01",
       std::nullopt,
       "two lump sums are dated 2028-06-01"},
      {{{"lump", "2028-06-01=5"}}, "lump@june", std::nullopt, "is not lump or lump@YYYY-MM-DD"},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_EQ(NamedLump(test::TermsOf(c.terms), c.name, fault), c.index) << c.name;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    if (c.index) {
      EXPECT_EQ(fault, "");
    }
  }
}

}  // namespace
}  // namespace tb
