// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The additional-principal comparison: the ten box texts of the plain loan,
// the loan with its additions and their differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/worked_loan.h"
#include "loans/comparison.h"
#include "loans/loan_input.h"

namespace tb {
namespace {

using Boxes = std::vector<std::pair<int, std::string>>;

// Keeps the order of the boxes as well as their ids and texts, so comparing two lists also fails
// when the boxes come in another order.
Boxes Texts(const std::vector<ComparisonBox>& boxes) {
  Boxes out;
  for (const ComparisonBox& b : boxes) out.emplace_back(b.id, b.text);
  return out;
}

class ComparisonTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a test may change these figures in place
  // without affecting the next one.
  LoanFigures loan = test::WorkedLoan();
};

TEST_F(ComparisonTest, HundredAMonthFromTheFirstPayment) {
  loan.monthly = 100;
  loan.monthlyMonth = 1;
  loan.monthlyYear = 1995;
  EXPECT_EQ(Texts(ComputeComparison(loan)), (Boxes{
                                                {103, "164149.30"},
                                                {101, "100000.00"},
                                                {104, "264149.30"},
                                                {102, "30.00"},
                                                {107, "101693.05"},
                                                {108, "201693.05"},
                                                {111, "62456.25"},
                                                {112, "62456.25"},
                                                {105, "20.17"},
                                                {106, "9.83"},
                                            }));
}

TEST_F(ComparisonTest, FromTheRecordThroughTheGetters) {
  namespace f = loan_field;
  TransferRecord xfer = test::WorkedLoanRecord();
  // The additions go in as texts here, so a getter that read the wrong field would change the
  // 101693.05 known from the test above.
  xfer.SetText(f::kMonthly, "100");
  xfer.SetText(f::kMonthlyMonth, "1");
  xfer.SetText(f::kMonthlyYear, "1995");
  const Boxes boxes = Texts(ComputeComparison(ReadLoanFigures(LoanAmortReader(xfer))));
  ASSERT_EQ(boxes.size(), 10u);
  EXPECT_EQ(boxes[4], (std::pair<int, std::string>{107, "101693.05"}));
}

// With nothing added both runs repay the same loan, so boxes 107 and 108 repeat 103 and 104.
TEST_F(ComparisonTest, WithoutAdditionsEveryDifferenceIsZero) {
  const Boxes boxes = Texts(ComputeComparison(loan));
  ASSERT_EQ(boxes.size(), 10u);
  EXPECT_EQ(boxes[0], (std::pair<int, std::string>{103, "164149.30"}));
  EXPECT_EQ(boxes[4], (std::pair<int, std::string>{107, "164149.30"}));
  EXPECT_EQ(boxes[5], (std::pair<int, std::string>{108, "264149.30"}));
  EXPECT_EQ(boxes[6], (std::pair<int, std::string>{111, "0.00"}));
  EXPECT_EQ(boxes[7], (std::pair<int, std::string>{112, "0.00"}));
  EXPECT_EQ(boxes[8], (std::pair<int, std::string>{105, "30.00"}));
  EXPECT_EQ(boxes[9], (std::pair<int, std::string>{106, "0.00"}));
}

// 99 payments of 1001 make 99099, so the hundredth clears the rest: 100 / 12 = 8.33 years. Box 102
// still shows the 360 months of the term, and 30.00 - 8.33 = 21.67.
TEST_F(ComparisonTest, LargerPaymentStopsEarlyButTheNominalTermStays) {
  // With hardly any interest 1001 a month repays 100000 in payment 100.
  loan.payment = 1001;
  // A rate of 0 would fail the guard and give no boxes at all, hence a tiny one.
  loan.rate = 0.0001f;
  const Boxes boxes = Texts(ComputeComparison(loan));
  ASSERT_EQ(boxes.size(), 10u);
  EXPECT_EQ(boxes[3], (std::pair<int, std::string>{102, "30.00"}));
  EXPECT_EQ(boxes[8], (std::pair<int, std::string>{105, "8.33"}));
  EXPECT_EQ(boxes[9], (std::pair<int, std::string>{106, "21.67"}));
}

TEST_F(ComparisonTest, NothingWrittenWhenTheGuardFails) {
  // The unary plus turns each lambda into a plain function pointer, which gives the braced list
  // the single element type that the loop needs.
  for (auto zero :
       {+[](LoanFigures& f) { f.rate = 0; }, +[](LoanFigures& f) { f.term = 0; },
        +[](LoanFigures& f) { f.payment = 0; }, +[](LoanFigures& f) { f.amount = 0; }}) {
    // A new copy for each case leaves just one figure at zero, so each of the four is shown to
    // stop the computation by itself.
    LoanFigures f = loan;
    zero(f);
    EXPECT_TRUE(ComputeComparison(f).empty());
  }
  EXPECT_TRUE(ComputeComparison(LoanFigures{}).empty());
}

// This order is not the one ComputeComparison returns: box 103 comes first there but has index 2
// here. A text must therefore find its place by id, not by position.
TEST(ComparisonRecord, TenEmptyTextsInTheOrderOfCreation) {
  EXPECT_EQ(kComparisonBoxIds,
            (std::array<int, 10>{107, 111, 103, 108, 112, 104, 101, 105, 106, 102}));
  const TransferRecord& xfer = moreXfer();
  ASSERT_EQ(xfer.Size(), 10u);
  for (std::size_t i = 0; i < xfer.Size(); ++i) {
    EXPECT_EQ(xfer.Text(i), "");
    EXPECT_EQ(xfer.BufferSize(i), 255);
  }
}

}  // namespace
}  // namespace tb
