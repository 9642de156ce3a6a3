// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The home loan qualifier without its window: the step tables, the balance
// after the term, the search for the largest loan, the checks of Calculate,
// the result boxes, "lonqual.dll" and the printed qualification.
#include "loans/loan_qualifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "loans/max_loan.h"

namespace tb {
namespace {

using Texts = std::vector<std::string>;
using Boxes = std::map<int, std::string>;  // control id, text
using Written = std::vector<std::pair<int, std::string>>;

// These texts are compared whole with what the checks return, so a change of wording or
// punctuation in the product fails the tests. They stand here in the order in which several
// refusals are reported: debt, income, term, ratio, rate.
const char* const kDebtMsg = "Debt must be less than ratio(income/12)";
const char* const kIncomeMsg = "Income must not exceed $750,000";
const char* const kTermMsg = "Term must be 10 to 30 years";
const char* const kRatioMsg = "Ratio must be between 0 and 1";
const char* const kRateMsg = "Interest rate must be between 0% and 20%";

// The ten box texts with `boxes` filled in, the rest empty.
Texts BoxTexts(const Boxes& boxes) {
  // The texts are placed by position in the form, not by control id, and the form lists its fields
  // in another order than the ids. Id 101, for example, is the third field and lands at index 2.
  // The checked at() turns an index outside the ten into an exception instead of a stray write.
  Texts texts(qual_field::kCount);
  for (const auto& [id, text] : boxes) texts.at(loanqualForm().FieldIndex(id)) = text;
  return texts;
}

// Income, debt, ratio, rate, term as typed.
Boxes Inputs(const char* income, const char* debt, const char* ratio, const char* rate,
             const char* term) {
  // The figures stay text, because cutting, empty boxes and refusals all depend on what was typed.
  // Only the ids of the five input boxes occur, so the result boxes start empty.
  return {{101, income}, {102, debt}, {103, ratio}, {104, rate}, {105, term}};
}

// Worked by hand: .36 x 60000 / 12 is 1800, less the debt of 300 is 1500, and 1500 / 1.2 is the
// payment of 1250.
const Boxes kWorked = Inputs("60000", "300", ".36", "8", "30");

// The loan moved by each (step, amount) in turn, each move stored: what the
// rows of the tables that hold are expected to do.
float Moved(float loan, std::initializer_list<std::pair<char, double>> moves) {
  // The order of the moves matters, since each one starts from the float that the one before it
  // stored. Doing two moves in one expression would round once instead of twice and could miss the
  // exact comparison.
  for (const auto& [op, amount] : moves) {
    // Widened first, so that the only rounding to float is the one in the store.
    const long double l = loan;
    switch (op) {
      case '/':
        loan = static_cast<float>(l / amount);
        break;
      case '*':
        loan = static_cast<float>(l * amount);
        break;
      case '-':
        loan = static_cast<float>(l - amount);
        break;
      case '+':
        loan = static_cast<float>(l + amount);
        break;
    }
  }
  return loan;
}

// The expected values are exact floats, so a row that is missing, added, out of order or rounded
// differently shows up.
TEST(QualifierSteps, EveryRowThatHoldsMovesTheLoanInTableOrder) {
  struct Case {
    const char* what;
    float loan;
    float balance;
    float expected;
  };
  // Most cases sit on a row's edge, because neighbouring rows may both include it. A balance of
  // 500 fits the row that takes off 25 and the one that takes off 10, so 100000 becomes 99965,
  // while 600 fits only the first and gives 99975. At 10,000 in the small table just one row
  // holds. The table is chosen by the loan, the row by the balance, and a negative balance mirrors
  // the moves upward.
  const Case cases[] = {
      // The small-loan table.
      {"far above", 100000, 30000.5f, Moved(100000, {{'/', 1.05}})},
      {"30,000 is the second row", 100000, 30000, Moved(100000, {{'/', 1.01}})},
      {"10,000 is the third row only", 100000, 10000, Moved(100000, {{'/', 1.001}})},
      {"1,000 is a divisor and a step", 100000, 1000, Moved(100000, {{'/', 1.001}, {'-', 25}})},
      {"between 500 and 1,000", 100000, 600, 99975},
      {"500: two steps", 100000, 500, 99965},
      {"100: two steps", 100000, 100, 99985},
      {"50: two steps", 100000, 50, 99994},
      {"25: two steps", 100000, 25, 99998.5f},
      {"between 2 and 25", 100000, 2.5f, 99999.5f},
      {"2 is the last row", 100000, 2, 99999.99f},
      {"just above 0", 100000, 0.5f, 99999.99f},
      {"0 changes nothing", 100000, 0, 100000},
      {"just below 0", 100000, -0.5f, 100000.01f},
      {"-2 is the last row", 100000, -2, 100000.01f},
      {"-25: two steps", 100000, -25, 100001.5f},
      {"-50: two steps", 100000, -50, 100006},
      {"-100: two steps", 100000, -100, 100015},
      {"between -1,000 and -500", 100000, -600, 100025},
      {"-500: two steps", 100000, -500, 100035},
      {"-1,000 is a factor and a step", 100000, -1000, Moved(100000, {{'*', 1.001}, {'+', 25}})},
      {"-10,000 is the third row only", 100000, -10000, Moved(100000, {{'*', 1.001}})},
      {"-30,000 is the second row", 100000, -30000, Moved(100000, {{'*', 1.01}})},
      {"far below", 100000, -30000.5f, Moved(100000, {{'*', 1.05}})},
      // Which table: above 250,000 or below -250,000 the large one.
      {"250,000 is a small loan", 250000, 600, 249975},
      {"-250,000 is a small loan", -250000, 600, -250025},
      {"just above 250,000 is large", 250000.03125f, 600, 249950.03125f},
      {"below -250,000 is large", -300000, 600, -300050},
      // The large-loan table.
      {"far above", 1100000, 1250000.5f, 1000000},
      {"1,250,000 is the second row", 1000000, 1250000, Moved(1000000, {{'/', 1.01}})},
      {"450,000 is the third row", 1000000, 450000, Moved(1000000, {{'/', 1.005}})},
      {"150,000 is the fourth row", 1000000, 150000, Moved(1000000, {{'/', 1.002}})},
      {"25,000: two divisors", 1000000, 25000, Moved(1000000, {{'/', 1.002}, {'/', 1.001}})},
      {"10,000: two divisors", 1000000, 10000, Moved(1000000, {{'/', 1.001}, {'/', 1.0001}})},
      {"1,000: a divisor and a step", 1000000, 1000, Moved(1000000, {{'/', 1.0001}, {'-', 50}})},
      {"between 500 and 1,000", 1000000, 600, 999950},
      {"500: two steps", 1000000, 500, 999940},
      {"25: two steps", 1000000, 25, 999998.5f},
      {"a cent is below the figure's precision", 1000000, 1, 1000000},
      {"-500: two steps", 1000000, -500, 1000060},
      {"-1,000: a factor and a step", 1000000, -1000, Moved(1000000, {{'*', 1.0001}, {'+', 50}})},
      {"-25,000: two factors", 1000000, -25000, Moved(1000000, {{'*', 1.002}, {'*', 1.001}})},
      {"-150,000 is the fourth row", 1000000, -150000, Moved(1000000, {{'*', 1.002}})},
      {"-450,000 is the third row", 1000000, -450000, Moved(1000000, {{'*', 1.005}})},
      {"-1,250,000 is the second row", 1000000, -1250000, Moved(1000000, {{'*', 1.01}})},
      {"far below", 1000000, -1250000.5f, Moved(1000000, {{'*', 1.1}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The balance passed in is used for all the rows; it is not worked out again after a first row
    // has moved the loan. That is why an edge value can give two moves.
    EXPECT_EQ(AdjustLoan(c.loan, c.balance), c.expected);
  }
}

// A nonzero balance that no row matched would leave the loan where it was, and a search stepping
// by these tables would then make no progress.
TEST(QualifierSteps, TheTablesCoverEveryBalanceButZero) {
  for (const auto& table : {LargeLoanSteps(), SmallLoanSteps()}) {
    // The values take both signs, row edges, points between edges and points beyond the outermost
    // rows, so a gap at either end or next to zero is noticed.
    for (float x :
         {-2e6f, -1250000.f, -450000.f, -3.f, -2.f, -0.001f, 0.001f, 2.f, 3.f, 450000.f, 2e6f}) {
      SCOPED_TRACE(x);
      // Large enough for its table, small enough that a cent still counts.
      const float loan = table.data() == LargeLoanSteps().data() ? 250001.f : 1000.f;
      // The smallest move is a cent. Floats near 250001 are 1/64 apart, so a cent still rounds to
      // one step; near 1000000 they are 1/16 apart and the cent would vanish.
      EXPECT_NE(AdjustLoan(loan, x), loan);
    }
  }
  EXPECT_EQ(LargeLoanSteps().size(), 24u);
  // Nine moves for each sign: three by a factor (1.05, 1.01, 1.001) and six by an amount (25, 10,
  // 5, 1, .5, .01).
  EXPECT_EQ(SmallLoanSteps().size(), 18u);
}

TEST(QualifierBalance, TheTermRepaysOrLeavesABalance) {
  // Without interest X is L - PI x T x 12.
  EXPECT_EQ(BalanceAfterTerm(93750, 1250, 0, 30), -356250);
  // The half dollar survives: the balance is not rounded to whole dollars.
  EXPECT_EQ(BalanceAfterTerm(100000.5f, 1250, 0, 30), -349999.5f);
  // 100 a month for 120 months is exactly 12000, so the result is exactly 0 and needs no
  // tolerance.
  EXPECT_EQ(BalanceAfterTerm(12000, 100, 0, 10), 0);
  // The worked loan is repaid to within a dollar; one more dollar of loan
  // leaves more than a dollar.
  const float pi = 1250.0001220703125f;
  // The payment above is the first float over 1250, which is what the search gets from the float
  // .36.
  EXPECT_LE(std::abs(BalanceAfterTerm(170354.40625f, pi, 8, 30)), 1);
  // At 8% over 30 years an extra dollar of loan grows to about 10.9 dollars of balance. The loan
  // here is some 1.6 dollars higher, so the balance is well outside a dollar, and the case below
  // mirrors it on the other side.
  EXPECT_GT(BalanceAfterTerm(170356, pi, 8, 30), 1);
  EXPECT_LT(BalanceAfterTerm(170352, pi, 8, 30), -1);
}

TEST(QualifierSearch, TheWorkedValues) {
  struct Case {
    const char* what;
    float debt, income, ratio, rate;
    int16_t term;
    float piti, payment, loan;
    int passes;  // -1: some, not given here
  };
  // The float .36 is slightly above .36, so the first case gives 1500.00007 before storing, and
  // the nearest float is 1500.0001220703125. In the second case .5 is exact, 1000 less 1000 is
  // exactly 0, and no search runs.
  const Case cases[] = {
      {"the worked qualification", 300, 60000, .36f, 8, 30, 1500.0001220703125f,
       1250.0001220703125f, 170354.40625f, -1},
      {"debt equal to ratio x income / 12 with .5", 1000, 24000, .5f, 8, 30, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MaxLoan m = ComputeMaxLoan(c.debt, c.income, c.ratio, c.rate, c.term);
    EXPECT_EQ(m.piti, c.piti);
    EXPECT_EQ(m.payment, c.payment);
    EXPECT_EQ(m.loan, c.loan);
    // The pass count is pinned only where it is known. Otherwise it must show that a search ran
    // and that it ended before its limit of 499.
    if (c.passes >= 0) {
      EXPECT_EQ(m.passes, c.passes);
    } else {
      EXPECT_GT(m.passes, 0);
      EXPECT_LT(m.passes, 499);
    }
  }
}

TEST(QualifierSearch, RatioThatAFloatHoldsOnlyNearlyLeavesATinyPayment) {
  // .36 x 24000 / 12 is a little above 720 in the float's .36, and the whole
  // expression is formed before it is stored.
  const MaxLoan m = ComputeMaxLoan(720, 24000, .36f, 8, 30);
  // The excess is about 0.0000286. Floats near 720 are about 0.000061 apart, so storing the
  // product before taking off the debt would round it to 720 and leave exactly 0.
  EXPECT_GT(m.piti, 0);
  EXPECT_LT(m.piti, 0.001f);
  EXPECT_GT(m.payment, 0);
  EXPECT_LT(m.payment, m.piti);
  // The search starts from 75 times the payment, and here that first loan is already the answer.
  // For the worked payment of 1250 the same start is 93750.
  EXPECT_EQ(m.loan, static_cast<float>(75 * static_cast<long double>(m.payment)));
  EXPECT_EQ(m.passes, 0);  // the first balance is within a dollar
}

// A search that reaches its pass limit has been alternating between two loans
// that the payment does not repay; it ends on the loan the payment repays
// exactly over the term, worked here by hand from the annuity.
TEST(QualifierSearch, ASearchAtItsPassLimitEndsOnTheLoanThePaymentRepays) {
  struct Case {
    const char* what;
    float debt, income, ratio, rate;
    int16_t term;
    double repaid;  // payment x (1 - (1 + R/1200)^-360) / (R/1200), by hand
  };
  // The payment is again (ratio x income / 12 - debt) / 1.2, such as 1312.50 for an income of
  // 62,500. With a rate of 0 the annuity formula would divide by 0, so the last figure is the
  // plain sum, 1250 x 360.
  const Case cases[] = {
      {"the large loan that alternates", 500, 750000, .4f, 20, 30, 1221809.6},
      {"7.4 % on 62,500", 300, 62500, .36f, 7.4f, 30, 189563.6},
      {"7.8 % on 62,500", 300, 62500, .36f, 7.8f, 30, 182324.5},
      {"a rate of 0 repays the payments' sum", 0, 50000, .36f, 0, 30, 450000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MaxLoan m = ComputeMaxLoan(c.debt, c.income, c.ratio, c.rate, c.term);
    EXPECT_EQ(m.passes, 499);
    // The tolerance covers hand figures given to one decimal and the float spacing, which is 0.125
    // at 1,221,809.
    EXPECT_NEAR(m.loan, c.repaid, 0.5);
    // What the payment leaves after the term on that loan, in the search's
    // own float months, lies within the search's window (10 for these).
    EXPECT_LT(std::abs(BalanceAfterTerm(m.loan, m.payment, c.rate, c.term)), 10);
  }
}

TEST(QualifierSearch, ASearchThatEndsInItsWindowKeepsItsLoan) {
  // Neighbours of the cases above whose search ends inside its window: the
  // loan is the search's own, not the annuity's (they differ by cents).
  const MaxLoan m = ComputeMaxLoan(300, 60000, .36f, 8, 30);
  EXPECT_LT(m.passes, 499);
  EXPECT_EQ(m.loan, 170354.40625f);
  // The annuity's loan may replace the search's own only at the pass limit. If it were applied to
  // each search, this comparison and the exact one above would fail.
  EXPECT_NE(m.loan, RepaidLoan(m.payment, 8, 30));
}

TEST(QualifierCalculate, TheResultBoxes) {
  struct Case {
    const char* what;
    Boxes inputs;
    Written boxes;
  };
  // Loan and prices go up to the next dollar, so 170354.41 shows as 170355 and a loan far below a
  // dollar as 1. The prices come from the unrounded loan: 170354.40625 / .8 is 212943.0078, which
  // a float holds as 212943. The 9-character case reads 60000.0009 as 60000.000.
  const Case cases[] = {
      {"the worked qualification",
       kWorked,
       {{106, "1250"}, {107, "1500"}, {108, "170355"}, {109, "179321"}, {110, "212943"}}},
      {"no payment empties the loan and the prices",
       Inputs("24000", "1000", ".5", "8", "30"),
       {{106, "0"}, {107, "0"}, {108, ""}, {109, ""}, {110, ""}}},
      {"a tiny payment shows a loan and prices of 1",
       Inputs("24000", "720", ".36", "8", "30"),
       {{106, "0"}, {107, "0"}, {108, "1"}, {109, "1"}, {110, "1"}}},
      {"a search at its pass limit shows the loan the payment repays",
       Inputs("62500", "300", ".36", "7.4", "30"),
       {{106, "1313"}, {107, "1575"}, {108, "189564"}, {109, "199541"}, {110, "236955"}}},
      {"and one at another rate, below it",
       Inputs("62500", "300", ".36", "7.8", "30"),
       {{106, "1313"}, {107, "1575"}, {108, "182325"}, {109, "191921"}, {110, "227906"}}},
      {"only the first 9 characters count",
       Inputs("60000.0009", "300", ".36000000099", "8", "30"),
       {{106, "1250"}, {107, "1500"}, {108, "170355"}, {109, "179321"}, {110, "212943"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QualifierCalculation r = CalculateMaxLoan(BoxTexts(c.inputs));
    EXPECT_EQ(r.messages, Texts{});
    // The boxes are a list of pairs, not a map, so the order in which they are written is checked
    // along with the texts.
    EXPECT_EQ(r.boxes, c.boxes);
  }
}

TEST(QualifierCalculate, EachRefusedFigureHasItsMessageInOrder) {
  struct Case {
    const char* what;
    Boxes inputs;
    Texts messages;
  };
  // The limits themselves are accepted, and so is a debt equal to what the ratio allows: .5 x
  // 24000 / 12 is 1000, and only 1000.01 is refused. The checks do not stop at the first refusal.
  // A ratio that is itself refused still takes part in the debt check, as in the case where all
  // five are refused.
  const Case cases[] = {
      {"the largest accepted figures", Inputs("750000", "0", "1", "20", "30"), {}},
      {"the smallest accepted figures", Inputs("0", "0", "0", "0", "10"), {}},
      {"a term of 9", Inputs("60000", "300", ".36", "8", "9"), {kTermMsg}},
      {"a term of 31", Inputs("60000", "300", ".36", "8", "31"), {kTermMsg}},
      {"an empty term is 0", Inputs("60000", "300", ".36", "8", ""), {kTermMsg}},
      {"a ratio of 1.01", Inputs("60000", "300", "1.01", "8", "30"), {kRatioMsg}},
      {"a rate of 20.5", Inputs("60000", "300", ".36", "20.5", "30"), {kRateMsg}},
      {"an income of 750001", Inputs("750001", "300", ".36", "8", "30"), {kIncomeMsg}},
      {"income 750000.001 is read as 750000.00", Inputs("750000.001", "0", ".36", "8", "30"), {}},
      {"income 7500000 with the ninth character cut",
       Inputs("750000000", "0", ".36", "8", "30"),
       {kIncomeMsg}},
      {"a debt a cent above what the ratio allows",
       Inputs("24000", "1000.01", ".5", "8", "30"),
       {kDebtMsg}},
      {"a debt with no income", Inputs("", "1", ".36", "8", "30"), {kDebtMsg}},
      {"every figure refused, in the fixed order",
       Inputs("750001", "100000", "1.01", "20.5", "31"),
       {kDebtMsg, kIncomeMsg, kTermMsg, kRatioMsg, kRateMsg}},
      {"term 9, ratio 1.01, rate 20.5, income 750001",
       Inputs("750001", "0", "1.01", "20.5", "9"),
       {kIncomeMsg, kTermMsg, kRatioMsg, kRateMsg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Texts texts = BoxTexts(c.inputs);
    // The checks are called alone and through the calculation, and both must give the same
    // messages in the same order.
    EXPECT_EQ(CheckQualifierFigures(texts), c.messages);
    const QualifierCalculation r = CalculateMaxLoan(texts);
    EXPECT_EQ(r.messages, c.messages);
    // An accepted case does write its boxes, which this test leaves unchecked.
    if (!c.messages.empty()) {
      EXPECT_EQ(r.boxes, Written{}) << "no box changes";
    }
  }
}

// The worked qualification as printed, its prices from the rounded loan.
const char* const kWorkedReport =
    "                           Tallybrook 1.5\n"
    "                       Loan Qualification Information\n\n\n"
    "Income:         60000.00\n\n"
    "Debt:         300.00\n\n"
    "Debt Ratio:     0.36\n\n\n"
    "Interest Rate:  8.00\n\n"
    "Term of Loan in Years:  30\n\n\n"
    "Maximum Payment:                1250\n\n"
    "Maximum PITI Payment:           1500\n\n\n"
    "Maximum Loan Amount:                       170355\n\n"
    "Maximum Loan with 5 Percent Down:          179321\n\n"
    "Maximum Loan with 20 Percent Down:         212944\n\n";

// The amounts are padded on the left, so they end in the same columns as in the worked report; the
// term follows its label without such padding.
const char* const kEmptyReport =
    "                           Tallybrook 1.5\n"
    "                       Loan Qualification Information\n\n\n"
    "Income:             0.00\n\n"
    "Debt:           0.00\n\n"
    "Debt Ratio:     0.00\n\n\n"
    "Interest Rate:  0.00\n\n"
    "Term of Loan in Years:  0\n\n\n"
    "Maximum Payment:                   0\n\n"
    "Maximum PITI Payment:              0\n\n\n"
    "Maximum Loan Amount:                            0\n\n"
    "Maximum Loan with 5 Percent Down:               0\n\n"
    "Maximum Loan with 20 Percent Down:              0\n\n";

TEST(QualifierReport, PrintsTheBoxesAsTheyStandAndFillsThePage) {
  // The report's own text has 27 line ends, and 33 more bring the page to 60.
  const std::string fill(33, '\n');
  Boxes calculated = kWorked;
  // The calculated boxes are laid over the typed ones, giving the form's state after a successful
  // Calculate.
  for (const auto& [id, text] : CalculateMaxLoan(BoxTexts(kWorked)).boxes) calculated[id] = text;
  struct Case {
    const char* what;
    Boxes boxes;
    std::string report;
  };
  const Case cases[] = {
      {"the worked qualification, 20% down a dollar above its box", calculated,
       kWorkedReport + fill},
      {"every box empty prints zeros", {}, kEmptyReport + fill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string report = QualifierPrintReport(BoxTexts(c.boxes));
    EXPECT_EQ(report, c.report);
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 60);
  }
}

TEST(QualifierReport, InputsOnlyPrintTheirFiguresAndZeroResults) {
  // Printing before Calculate: the result boxes are empty.
  const std::string report = QualifierPrintReport(BoxTexts(kWorked));
  EXPECT_NE(report.find("Income:         60000.00\n\n"), std::string::npos);
  // Printing does not calculate: valid inputs with empty result boxes still print 0.
  EXPECT_NE(report.find("Maximum Payment:                   0\n\n"), std::string::npos);
  EXPECT_NE(report.find("Maximum Loan with 20 Percent Down:              0\n\n"),
            std::string::npos);
}

TEST(QualifierReport, ThePricesComeFromTheLoanBoxRounded) {
  // A loan typed into its box: 100000 / 0.95 is 105263.16, / 0.8 is 125000.
  Boxes boxes = kWorked;
  boxes[108] = "100000";
  // These two prices deliberately do not fit the loan. The report must ignore them and work out
  // its own.
  boxes[109] = "1";
  boxes[110] = "2";
  const std::string report = QualifierPrintReport(BoxTexts(boxes));
  // Printed prices go to the nearest dollar, not up as in the boxes: 105263.16 prints as 105263.
  // With the loan box already rounded, the worked report has 170355 / .8 = 212943.75, printed as
  // 212944 where the box shows 212943.
  EXPECT_NE(report.find("Maximum Loan with 5 Percent Down:          105263\n\n"),
            std::string::npos);
  EXPECT_NE(report.find("Maximum Loan with 20 Percent Down:         125000\n\n"),
            std::string::npos);
}

TEST(QualifierStoredFile, FiveRawTextLinesInTheirOrder) {
  Boxes boxes = Inputs("60000", "300", ".36", "8", "30");
  boxes[108] = "170355";
  EXPECT_STREQ(loanqualForm().storedFile, "lonqual.dll");
  // The lines follow the ids 101 to 105, not the form's field order, and the loan in box 108 is
  // left out. An empty box still writes its line end, as the next case shows, so that later
  // figures keep their line.
  EXPECT_EQ(StoredFileText(loanqualForm(), BoxTexts(boxes)), "60000\n300\n.36\n8\n30\n");
  // A refused figure is stored as typed, cut at 14 characters.
  EXPECT_EQ(
      StoredFileText(loanqualForm(), BoxTexts(Inputs("123456789012345", "", "1.01", "20.5", "99"))),
      "12345678901234\n\n1.01\n20.5\n99\n");

  // Two result boxes are filled beforehand to show that loading replaces the five inputs and
  // leaves the rest as they were.
  Texts texts = BoxTexts({{106, "1250"}, {108, "170355"}});
  ApplyStoredFileText(loanqualForm(), "12345678901234\n300\n.36\n8\n30\n", texts);
  EXPECT_EQ(texts, BoxTexts({{101, "12345678901234"},
                             {102, "300"},
                             {103, ".36"},
                             {104, "8"},
                             {105, "30"},
                             {106, "1250"},
                             {108, "170355"}}));
}

TEST(QualifierForm, TenBoxesInTheOrderOfCreation) {
  const InputForm& form = loanqualForm();
  std::vector<int> ids;
  for (const FieldSpec& field : form.fields) {
    ids.push_back(field.id);
    // A box takes far more characters than are used: the calculation reads 9 and the stored file
    // keeps 14.
    EXPECT_EQ(field.limit, 255);
  }
  // This order decides the index of each text in the arrays passed to the checks, the calculation,
  // the report and the stored file.
  EXPECT_EQ(ids, (std::vector<int>{102, 109, 101, 104, 105, 108, 106, 107, 103, 110}));
  for (int id : {101, 102, 103, 104, 105})
    EXPECT_STREQ(form.fields[form.FieldIndex(id)].filter, "0-9.");
  for (int id : {106, 107, 108, 109, 110})
    EXPECT_STREQ(form.fields[form.FieldIndex(id)].filter, "");
  EXPECT_TRUE(form.bounds.empty()) << "OK tests no figure";
  // The transfer record has one entry for each of the ten boxes, results included, though only
  // five are stored in the file.
  EXPECT_EQ(loanqualXfer().Size(), 10u);
}

}  // namespace
}  // namespace tb
