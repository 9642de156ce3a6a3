// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The Calculate button of the loan input dialog: its checks, the interim
// interest and the payment search.
#include "loans/loan_payment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "loans/loan_input.h"
#include "storage/figures.h"

namespace tb {
namespace {

namespace f = loan_field;

using Texts = std::vector<std::string>;

const char* const kTermMsg = "Term cannot exceed 360 months!";
const char* const kRateMsg = "Interest cannot exceed 20%!";
const char* const kAmountMsg = "Loans cannot exceed $10 million!";
const char* const kSmallLoanMsg = "15 and 30 year loans cannot be for less than $10,000.";
const char* const kMonthMsg = "You can't have a month greater than 12!";
const char* const kYearMsg = "Year cannot exceed 3000.";
const char* const kDaysMsg = "Number of days cannot exceed 366.";
const char* const kGiveUpMsg =
    "Tallybrook cannot calculate the payment for the given data.  Please re-enter.";

struct CalculateCase {
  const char* name;
  const char* rate;
  const char* amount;
  const char* term;
  const char* days;
  std::vector<std::pair<std::size_t, const char*>> otherBoxes;
  std::vector<std::string> messages;
  std::optional<std::string> amountText;
  const char* paymentText;  // nullptr: a payment is shown, its cents not given here
};

class LoanCalculateTest : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(LoanCalculateTest, MessagesAmountAndPayment) {
  const CalculateCase& c = GetParam();
  Texts t(f::kCount);
  t[f::kRate] = c.rate;
  t[f::kAmount] = c.amount;
  t[f::kTerm] = c.term;
  t[f::kDays] = c.days;
  t[f::kPayment] = "999.99";  // what a former press left there
  for (const auto& [field, text] : c.otherBoxes) t[field] = text;

  const PaymentCalculation result = CalculatePayment(t);
  EXPECT_EQ(result.messages, c.messages);
  EXPECT_EQ(result.failed, !c.messages.empty());
  EXPECT_EQ(result.amountText, c.amountText);
  if (c.paymentText)
    EXPECT_EQ(result.paymentText, c.paymentText);
  else
    EXPECT_NE(result.paymentText, "");
}

INSTANTIATE_TEST_SUITE_P(
    Loan, LoanCalculateTest,
    ::testing::Values(
        // The closed-form annuity gives 733.76; the search stops one cent high.
        CalculateCase{"ThirtyYearsAtEight", "8", "100000", "360", "", {}, {}, {}, "733.77"},
        CalculateCase{"ThirtyDays", "8", "100000", "360", "30", {}, {}, "100657.53", "738.59"},
        // The revised balance of the first press, and another 30 days on it.
        CalculateCase{
            "ThirtyDaysPressedAgain", "8", "100657.53", "360", "30", {}, {}, "101319.39", nullptr},
        CalculateCase{"AllBoxesEmpty", "", "", "", "", {}, {}, {}, "0.00"},
        CalculateCase{"RateAndTermAtTheirBounds", "20", "100000", "360", "", {}, {}, {}, nullptr},
        // 100000 + 8021.92 stored to float is 108021.914.
        CalculateCase{
            "DaysAtTheirBound", "8", "100000", "360", "366", {}, {}, "108021.91", nullptr},
        CalculateCase{"ShortLoanMayBeSmall", "8", "5000", "179", "", {}, {}, {}, nullptr},
        // Nothing is computed: the days do not revise the amount.
        CalculateCase{
            "TermAndRateTooLarge", "25", "100000", "400", "30", {}, {kTermMsg, kRateMsg}, {}, ""},
        CalculateCase{
            "FifteenYearsUnderTenThousand", "8", "9999", "180", "", {}, {kSmallLoanMsg}, {}, ""},
        // Every check but the one for small loans, which a loan over $10
        // million cannot fail.
        CalculateCase{"EveryCheckFails",
                      "20.5",
                      "10000001",
                      "361",
                      "367",
                      {{f::kFirstMonth, "13"}, {f::kFirstYear, "3001"}},
                      {kTermMsg, kRateMsg, kAmountMsg, kMonthMsg, kYearMsg, kDaysMsg},
                      {},
                      ""},
        CalculateCase{"SmallLoanOverThirtyYears",
                      "8",
                      "5000",
                      "360",
                      "",
                      {{f::kFirstMonth, "12"}, {f::kFirstYear, "3000"}},
                      {kSmallLoanMsg},
                      {},
                      ""},
        // A cent more or less of principal moves what 179 months repay by
        // more than the widest tolerance admits, so the search gives up; the
        // revised balance stays in the amount box.
        CalculateCase{"SearchGivesUp", "2", "100", "179", "30", {}, {kGiveUpMsg}, "100.16", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanPaymentSearch, EmptyFiguresNeedNoPass) {
  const PaymentSearchResult r = SearchPayment(0, 0, 0);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.passes, 0);
  EXPECT_EQ(r.payment, 0.0f);
}

TEST(LoanPaymentSearch, GivesUpWhenTheCounterReaches1500) {
  const PaymentSearchResult r = SearchPayment(100, 179, 2);
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.passes, kPaymentSearchPassLimit - 1);
}

// The searched payment stays within two cents of the closed-form annuity,
// for rates under 12 (first guess seven tenths of amount / term) and from 12
// on (a tenth).
TEST(LoanPaymentSearch, CloseToTheAnnuity) {
  struct Loan {
    float amount;
    int16_t term;
    float rate;
  };
  const Loan loans[] = {
      {100000, 360, 8},  {100000, 360, 11.99f}, {100000, 360, 12},
      {250000, 180, 15}, {20000, 60, 20},       {10000, 12, 6.5f},
      {5000, 36, 0},     {10000000, 360, 20},   {10000, 180, 3},
  };
  for (const Loan& l : loans) {
    SCOPED_TRACE(testing::Message() << l.amount << " " << l.term << " " << l.rate);
    const double i = l.rate / 1200.0;
    const double annuity =
        i == 0 ? l.amount / double(l.term) : l.amount * i / (1 - std::pow(1 + i, -l.term));
    const PaymentSearchResult r = SearchPayment(l.amount, l.term, l.rate);
    EXPECT_TRUE(r.found);
    EXPECT_NEAR(r.payment, annuity, 0.02);
  }
}

// The payment to the cent on loans that reach each branch of the search,
// each worked pass by pass from its steps: the first guess of P, the rounded
// first month's interest, the adjustments of P, the run of the loan with
// P + I1, the window of the pass's tolerance around the amount, and the final
// cent when the principal repaid ends more than 10 away from the amount.
struct PinnedSearchCase {
  const char* name;
  const char* rate;
  const char* amount;
  const char* term;
  int passes;  // the pass that stopped the search
  const char* payment;
};

void PrintTo(const PinnedSearchCase& c, std::ostream* os) { *os << c.name; }

class LoanPinnedSearchTest : public ::testing::TestWithParam<PinnedSearchCase> {};

TEST_P(LoanPinnedSearchTest, PaymentToTheCent) {
  const PinnedSearchCase& c = GetParam();
  Texts t(f::kCount);
  t[f::kRate] = c.rate;
  t[f::kAmount] = c.amount;
  t[f::kTerm] = c.term;
  const PaymentCalculation result = CalculatePayment(t);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(result.paymentText, c.payment);
  const PaymentSearchResult search =
      SearchPayment(CheckFigure(c.amount), CheckCount(c.term), CheckFigure(c.rate));
  EXPECT_EQ(search.passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, LoanPinnedSearchTest,
    ::testing::Values(
        // At 12 % the first guess is a tenth of 10000 / 12, 83.33; the search
        // stops in pass 34 with 10000.49 repaid, within 0.005 of a payment.
        // From seven tenths (583.33) it would stop at 888.71. The closed-form
        // annuity is 888.49.
        PinnedSearchCase{"FirstGuessATenthFromTwelvePercent", "12", "10000", "12", 34, "888.53"},
        // No pass before 200 comes within 0.005 of the payment; pass 200,
        // with 0.08, stops at 100028.43 repaid, more than 10 over the amount,
        // so the pass's 1028.62 loses a cent.
        PinnedSearchCase{"CentTakenOffWhenTooMuchIsRepaid", "12", "100000", "360", 200, "1028.61"},
        // Pass 200, with 0.08, stops at 14989.49, more than 10 short, so the
        // pass's 192.12 gains a cent; with 0.005 still it would go on to pass
        // 624 and show 192.12.
        PinnedSearchCase{"ToleranceFromPass200AndACentAdded", "15", "15000", "300", 200, "192.13"},
        // A cent of P moves what 84 months repay by more than the tolerances
        // up to 0.04 admit; pass 700, with 0.5, stops at 99.30 repaid.
        PinnedSearchCase{"ToleranceFromPass700", "10", "100", "84", 700, "1.65"},
        // Pass 701, with 0.5, stops at 9925.60 repaid, more than 10 short:
        // 150.70 gains a cent.
        PinnedSearchCase{"CentAddedAfterPass700", "18", "10000", "360", 701, "150.71"},
        // Only 0.9, from pass 800 on, admits what 168 months repay: pass 800
        // stops at 247.67, 2.33 short of the amount and within 0.9 x 2.76.
        // Started a pass later, or with 0.8, the search would end at 2.78.
        PinnedSearchCase{"ToleranceFromPass800", "10", "250", "168", 800, "2.76"},
        // The tolerance 0.04 from pass 600 keeps this search going to pass
        // 700, which stops at 201.47; with 0.08 it would stop in pass 661 and
        // show 3.15.
        PinnedSearchCase{"ToleranceFromPass600", "13", "200", "108", 700, "3.16"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanPaymentSearch, TermAndRateReadFromFiveCharacters) {
  Texts t(f::kCount);
  t[f::kAmount] = "100000";
  t[f::kTerm] = "000360";     // the check reads 360, the search "00036"
  t[f::kRate] = "8.0000009";  // the check reads 8.0000009, the search 8.000
  Texts typed = t;
  typed[f::kTerm] = "36";
  typed[f::kRate] = "8.000";
  const PaymentCalculation result = CalculatePayment(t);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(result.paymentText, CalculatePayment(typed).paymentText);
  EXPECT_NE(result.paymentText, "733.77");  // not the payment of 360 months
}

TEST(LoanInterimInterest, DaysOfInterestAddedToTheAmount) {
  // 30 / 365 of a year at 8 % on 100000 is 657.53.
  EXPECT_FLOAT_EQ(AddInterimInterest(100000, 8, 30), 100657.53f);
  EXPECT_EQ(AddInterimInterest(100000, 8, 0), 100000.0f);
}

}  // namespace
}  // namespace tb
