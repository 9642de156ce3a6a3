// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The texts of the amortization schedule, byte for byte: the list boxes, the
// printout with its page headings and filling, and the saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/worked_loan.h"
#include "loans/amortization_report.h"

namespace tb {
namespace {

// The printout and the saved file have their own titles and column headings, which differ in
// spacing; the heading of the loan's figures is shared. The title takes two lines with its blank
// one, so in the tests below the figures are lines[3] and the first row is lines[6].
const std::string kPrintTitle = "                       Loan Amortization Schedule\n\n";
const std::string kSaveTitle = "                         Loan Amortization Schedule\n\n";
const std::string kTermHeading = "Term:      Interest:           Payment:       Loan Amount:\n";
const std::string kPrintColumns =
    "  Date:     Principal:  Interest:     Interest YTD:   Balance:      Equity:\n";
const std::string kSaveColumns =
    "  Date:     Principal:    Interest:   Interest YTD:     Balance:       Equity:\n";

// getline drops the line feed and the loop puts it back, so for a text that ends in one the number
// of elements is the number of lines, blank ones included.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The length is tested first: the sizes are unsigned, so for a tail longer than the text the
  // difference would wrap and compare() would throw.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class AmortReportTest : public ::testing::Test {
 protected:
  AmortReportTest() {
    // 100 at 12 % over 2 months paying 100.90: 0.10 is left for the last one.
    small.payment = 100.90f;
    small.amount = 100;
    small.rate = 12;
    small.term = 2;
    small.firstMonth = 1;
    small.firstYear = 1995;
  }
  LoanFigures loan = test::WorkedLoan();
  // Only the figures set in the constructor count, so no additional principal applies. The second
  // month's interest is 0.10 x 0.12 / 12 = 0.001 and shows as 0.00.
  LoanFigures small;
};

TEST_F(AmortReportTest, ScreenListBoxes) {
  // The three amounts have to appear in their own boxes without changing the schedule: the monthly
  // one starts too late, and the annual and one-time ones are given no date here. The total
  // interest stays at 164149.30.
  loan.monthly = 25.5f;
  loan.monthlyMonth = 1;
  loan.monthlyYear = 2030;  // after the loan's end: nothing is added
  loan.annual = 1200;
  loan.oneTime = 5000;
  const std::vector<AmortListBox> boxes = AmortScreenItems(loan);
  // The boxes come in a fixed order that is not the order of their ids. The other tests pick them
  // by this position, such as boxes[6] for id 106.
  const int ids[] = {102, 101, 108, 104, 103, 105, 106, 107};
  ASSERT_EQ(boxes.size(), std::size(ids));
  for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].id, ids[i]);
  // Columns separated by tabs need one stop fewer than there are columns: three for the four
  // figures of the loan, five for the six of a payment row.
  EXPECT_EQ(boxes[0].tabStops, (std::vector<int>{80, 155, 214}));
  EXPECT_EQ(boxes[1].tabStops, (std::vector<int>{45, 95, 155, 220, 280}));
  for (std::size_t i = 2; i < boxes.size(); ++i) EXPECT_TRUE(boxes[i].tabStops.empty());

  EXPECT_EQ(boxes[0].items, std::vector<std::string>{"360\t8.000\t733.77\t100000.00"});
  ASSERT_EQ(boxes[1].items.size(), 360u);
  // Interest is 100000 x 0.08 / 12 = 666.67, which leaves 733.77 - 666.67 = 67.10 to repay. The
  // last column is the loan amount less the balance, so it ends at 100000.00.
  EXPECT_EQ(boxes[1].items.front(), "1/1995\t67.10\t666.67\t666.67\t99932.90\t67.10");
  EXPECT_EQ(boxes[1].items.back().substr(0, 8), "12/2024\t");
  EXPECT_TRUE(EndsWith(boxes[1].items.back(), "\t0.00\t100000.00"));
  EXPECT_EQ(boxes[2].items.size(), 1u);
  EXPECT_EQ(boxes[3].items, std::vector<std::string>{"1200.00"});
  EXPECT_EQ(boxes[4].items, std::vector<std::string>{"25.50"});
  EXPECT_EQ(boxes[5].items, std::vector<std::string>{"5000.00"});
  EXPECT_EQ(boxes[6].items, std::vector<std::string>{"360"});
  EXPECT_EQ(boxes[7].items, std::vector<std::string>{"164149.30"});
}

TEST_F(AmortReportTest, ScreenShowsASmallLastPayment) {
  const std::vector<AmortListBox> boxes = AmortScreenItems(small);
  EXPECT_EQ(boxes[1].items, (std::vector<std::string>{"1/1995\t99.90\t1.00\t1.00\t0.10\t99.90",
                                                      "2/1995\t0.10\t0.00\t1.00\t0.00\t100.00"}));
  EXPECT_EQ(boxes[2].items, std::vector<std::string>{"0.10"});
  EXPECT_EQ(boxes[6].items, std::vector<std::string>{"2"});
}

// A rate of 0 stops the screen and the saved file but not the printout, where the payments repay
// principal only: 100000 / 733.77 is about 136.3, so the 137th finishes the loan.
TEST_F(AmortReportTest, ZeroRateGivesAnEmptyScreenAndFileButAFullPrintout) {
  loan.rate = 0;
  for (const AmortListBox& box : AmortScreenItems(loan)) EXPECT_TRUE(box.items.empty()) << box.id;
  EXPECT_EQ(AmortSaveReport(loan), "");

  const std::vector<std::string> lines = Lines(AmortPrintReport(loan));
  EXPECT_EQ(lines[3], "360         0.00               733.77         100000.00\n");
  // 137 payments repay the loan; headings before payments 55 and 114.
  EXPECT_EQ(lines.size(), 180u);
  EXPECT_EQ(lines[6],
            " 1/1995      733.77         0.00           0.00       99266.23       733.77\n");
  // One heading stands at the top and two are repeats. With 6 lines before the rows, 137 rows, the
  // 2 repeats and 5 lines of totals the text has 150 lines, and 30 line feeds fill the third page.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kPrintColumns), 3);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Term of loan in months: 137\n"), lines.end());
}

TEST_F(AmortReportTest, PrintoutOfTheWholeSmallLoan) {
  // The printout gives the last payment of 0.10 as 0.00, unlike the screen and the saved file.
  // Before the filling it has 6 lines of headings, 2 rows and 5 lines of totals, 13 in all, so 47
  // line feeds complete the page.
  const std::string expected = kPrintTitle + kTermHeading +
                               "  2         12.00               100.90           100.00\n" + "\n" +
                               kPrintColumns +
                               " 1/1995       99.90         1.00           1.00           0.10"
                               "        99.90\n"
                               " 2/1995        0.10         0.00           1.00           0.00"
                               "       100.00\n"
                               "\n"
                               "Lastpayment: 0.00\n"
                               "Total interest paid: 1.00\n"
                               "Term of loan in months: 2\n\n" +
                               std::string(47, '\n');
  EXPECT_EQ(AmortPrintReport(small), expected);
  EXPECT_EQ(Lines(expected).size(), 60u);
}

TEST_F(AmortReportTest, PrintoutRepeatsTheColumnHeadingOnEachPage) {
  // The first page has 6 lines before its rows and holds 54 of them; a later page gives one line
  // to the heading and holds 59. In all, 6 + 360 rows + 6 repeats + 5 lines of totals are 377, and
  // 43 line feeds make 420.
  const std::string report = AmortPrintReport(loan);
  EXPECT_EQ(report.substr(0, kPrintTitle.size() + kTermHeading.size()), kPrintTitle + kTermHeading);
  const std::vector<std::string> lines = Lines(report);
  EXPECT_EQ(lines[3], "360         8.00               733.77         100000.00\n");
  EXPECT_EQ(lines[4], "\n");
  EXPECT_EQ(lines[5], kPrintColumns);
  EXPECT_EQ(lines[6],
            " 1/1995       67.10       666.67         666.67       99932.90        67.10\n");

  // Every page holds 60 lines; the heading opens pages 2 to 7, before the
  // rows of payments 55, 114, 173, 232, 291 and 350.
  ASSERT_EQ(lines.size(), 7u * 60);
  // Payment 55 falls 54 months after January 1995, in July 1999; each later page starts 59 months
  // after the one before it.
  const char* const firstDates[] = {" 7/1999", " 6/2004", " 5/2009",
                                    " 4/2014", " 3/2019", " 2/2024"};
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(lines[60 * page], kPrintColumns);
    EXPECT_EQ(lines[60 * page + 1].substr(0, 7), firstDates[page - 1]);
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kPrintColumns), 7);
  EXPECT_NE(report.find("\nTotal interest paid: 164149.30\nTerm of loan in months: 360\n\n" +
                        std::string(43, '\n')),
            std::string::npos);
  EXPECT_TRUE(EndsWith(report, "Term of loan in months: 360\n\n" + std::string(43, '\n')));
}

TEST_F(AmortReportTest, PrintoutFillsTheLastPageOfAnEarlyPayoff) {
  // Another 100 a month from the first payment on shortens the 360 payments to 242. The filling
  // has to follow the rows printed, not the agreed term: 6 + 242 + 4 + 5 + 43 = 300 lines.
  loan.monthly = 100;
  loan.monthlyMonth = 1;
  loan.monthlyYear = 1995;
  const std::string report = AmortPrintReport(loan);
  // Payment 242 is the last: four repeated headings, 43 fill lines.
  EXPECT_EQ(Lines(report).size(), 5u * 60);
  EXPECT_TRUE(EndsWith(report, "Term of loan in months: 242\n\n" + std::string(43, '\n')));
}

TEST_F(AmortReportTest, PrintoutBeforeAnyLoanWasAccepted) {
  // Amounts of zero print as 0.00, but a term of 0 prints as blanks. The actual term is 1 although
  // there is no row, and the filling follows that term: 49 - 1 = 48.
  const std::string expected = kPrintTitle + kTermHeading +
                               "            0.00                 0.00             0.00\n" + "\n" +
                               kPrintColumns +
                               "\n"
                               "Lastpayment: 0.00\n"
                               "Total interest paid: 0.00\n"
                               "Term of loan in months: 1\n\n" +
                               std::string(48, '\n');
  EXPECT_EQ(AmortPrintReport(LoanFigures{}), expected);
}

TEST_F(AmortReportTest, SavedFileOfTheWholeSmallLoan) {
  // Unlike the printout, the saved file gives the rate with three decimals and the last payment as
  // 0.10, and no line feeds fill a page.
  EXPECT_EQ(AmortSaveReport(small),
            kSaveTitle + kTermHeading +
                "  2         12.000               100.90           100.00\n" + "\n" + kSaveColumns +
                " 1/1995        99.90          1.00           1.00"
                "            0.10        99.90\n"
                " 2/1995         0.10          0.00           1.00"
                "            0.00       100.00\n"
                "\n"
                "Lastpayment:  0.10\n"
                "Total Interest paid: 1.00\n"
                "Term of loan in months: 2\n\n");
}

TEST_F(AmortReportTest, SavedFileHasNoPageHeadingsAndNoFilling) {
  const std::string report = AmortSaveReport(loan);
  const std::vector<std::string> lines = Lines(report);
  // There are 6 lines before the rows, 360 rows and 5 lines of totals, so the totals begin at
  // lines[366]. A different count ends the test here, before the fixed indexes below are used.
  ASSERT_EQ(lines.size(), 6u + 360 + 5);
  EXPECT_EQ(lines[3], "360         8.000               733.77         100000.00\n");
  EXPECT_EQ(lines[5], kSaveColumns);
  EXPECT_EQ(lines[6],
            " 1/1995        67.10        666.67         666.67        99932.90        67.10\n");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kSaveColumns), 1);
  EXPECT_EQ(lines[366], "\n");
  EXPECT_EQ(lines[367].substr(0, 14), "Lastpayment:  ");
  EXPECT_TRUE(
      EndsWith(report, "\nTotal Interest paid: 164149.30\nTerm of loan in months: 360\n\n"));
}

// The loan that its one-time addition repays to the cent in payment 3 of 60
// (worked month by month in loan_schedule_test.cpp): no fourth row, an actual
// term of 3 and a last payment of 2649.30 wherever they show.
class AmortPaidOffToTheCentTest : public ::testing::Test {
 protected:
  LoanFigures loan = test::PaidOffToTheCentLoan();
};

// March's interest is 15.36; the other 184.64 of the payment and the one-time 2449.30 make
// 2633.94, all that February left. The balance is then exactly 0, so the table has to end on 0 as
// well as below it, or a fourth row could follow.
TEST_F(AmortPaidOffToTheCentTest, ScreenListBoxes) {
  const std::vector<AmortListBox> boxes = AmortScreenItems(loan);
  ASSERT_EQ(boxes.size(), 8u);
  EXPECT_EQ(boxes[0].items, std::vector<std::string>{"60\t7.000\t200.00\t3000.00"});
  EXPECT_EQ(boxes[1].items, (std::vector<std::string>{
                                "1/2000\t182.50\t17.50\t17.50\t2817.50\t182.50",
                                "2/2000\t183.56\t16.44\t33.94\t2633.94\t366.06",
                                "3/2000\t2633.94\t15.36\t49.30\t0.00\t3000.00",
                            }));
  // The last payment is the principal and interest of the final row, 2633.94 + 15.36, so it
  // includes the one-time amount.
  EXPECT_EQ(boxes[2].items, std::vector<std::string>{"2649.30"});  // 108, last payment
  EXPECT_EQ(boxes[5].items, std::vector<std::string>{"2449.30"});  // 105, one time
  EXPECT_EQ(boxes[6].items, std::vector<std::string>{"3"});        // 106, actual term
  EXPECT_EQ(boxes[7].items, std::vector<std::string>{"49.30"});    // 107, total interest
}

// The printout shows this last payment in full, while it gives the 0.10 of the small loan as 0.00.
TEST_F(AmortPaidOffToTheCentTest, PrintoutAndSavedFile) {
  // The print fills its one page: 49 - 3 lines after the totals.
  EXPECT_EQ(AmortPrintReport(loan),
            kPrintTitle + kTermHeading +
                " 60         7.00               200.00          3000.00\n" + "\n" + kPrintColumns +
                " 1/2000      182.50        17.50          17.50        2817.50       182.50\n"
                " 2/2000      183.56        16.44          33.94        2633.94       366.06\n"
                " 3/2000     2633.94        15.36          49.30           0.00      3000.00\n"
                "\n"
                "Lastpayment: 2649.30\n"
                "Total interest paid: 49.30\n"
                "Term of loan in months: 3\n\n" +
                std::string(46, '\n'));
  EXPECT_EQ(AmortSaveReport(loan),
            kSaveTitle + kTermHeading +
                " 60         7.000               200.00          3000.00\n" + "\n" + kSaveColumns +
                " 1/2000       182.50         17.50          17.50         2817.50       182.50\n"
                " 2/2000       183.56         16.44          33.94         2633.94       366.06\n"
                " 3/2000      2633.94         15.36          49.30            0.00      3000.00\n"
                "\n"
                "Lastpayment:  2649.30\n"
                "Total Interest paid: 49.30\n"
                "Term of loan in months: 3\n\n");
}

}  // namespace
}  // namespace tb
