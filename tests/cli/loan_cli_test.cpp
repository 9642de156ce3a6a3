// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report's loan, amortization and comparison run as from a shell:
// exit statuses and the bytes on standard output and standard error.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Blanks;
using tb::test::Result;
using tb::test::With;
using LoanCli = tb::test::ReportRunner;

// Each line gets its "\n" back, so expectations can spell out whole lines; a last line without a
// newline would gain one too, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

// 360 monthly payments from 1/1995 end in 12/2024, the date that the schedule tests look for in
// their last row.
const Args kWorkedLoan = {"--amount", "100000",  "--rate", "8",      "--term",
                          "360",      "--month", "1",      "--year", "1995"};
const Args kHundredAMonth = {"--monthly", "100", "--monthly-month", "1", "--monthly-year", "1995"};

TEST_F(LoanCli, LoanShowsTheAmountAndPaymentBoxes) {
  struct Case {
    Args args;
    std::string out;
  };
  // The first case leaves out --as and still gets the screen's rows, a box id and its text split
  // by a tab. Thirty days at 8% add 100000 x 0.08 x 30 / 365 = 657.53 to the amount, which raises
  // the payment as well. With no figures at all the command still succeeds.
  const Case cases[] = {
      {With({"loan"}, kWorkedLoan), "104\t100000\n106\t733.77\n"},
      {With({"loan", "--as", "screen"}, With(kWorkedLoan, {"--days", "30"})),
       "104\t100657.53\n106\t738.59\n"},
      {{"loan"}, "104\t\n106\t0.00\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(LoanCli, AmortizationSavesTheWorkedSchedule) {
  // Both argument lists must pass the same checks, which pins save as the kind written when --as
  // is left out.
  for (const Args& args :
       {With({"amortization"}, kWorkedLoan), With({"amortization", "--as", "save"}, kWorkedLoan)}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    // Six heading lines (0 to 5), 360 payments (6 to 365), a blank line and four closing lines.
    // This has to be an ASSERT, because the fixed indexes below would otherwise read past the end.
    ASSERT_EQ(lines.size(), 6u + 360 + 1 + 4);
    EXPECT_EQ(lines[0], Blanks(25) + "Loan Amortization Schedule\n");
    EXPECT_EQ(lines[2], "Term:      Interest:           Payment:       Loan Amount:\n");
    EXPECT_EQ(lines[3],
              "360" + Blanks(9) + "8.000" + Blanks(13) + "  733.77" + Blanks(9) + "100000.00\n");
    EXPECT_EQ(lines[5],
              "  Date:     Principal:    Interest:   Interest YTD:     Balance:       Equity:\n");
    // The first month's interest is 100000 x 0.08 / 12 = 666.67; the other 67.10 of the 733.77
    // payment lowers the balance to 99932.90 and is the equity so far.
    EXPECT_EQ(lines[6], " 1/1995" + Blanks(4) + "    67.10" + Blanks(5) + "   666.67" + Blanks(5) +
                            "    666.67" + Blanks(6) + "  99932.90" + Blanks(3) + "     67.10\n");
    // Payment n stands at index n + 5, so this is payment 360.
    EXPECT_EQ(lines[365].substr(0, 7), "12/2024");
    EXPECT_EQ(lines[365].substr(lines[365].size() - 24), "      0.00    100000.00\n");
    EXPECT_EQ(lines[366], "\n");
    EXPECT_EQ(lines[367].substr(0, 14), "Lastpayment:  ");
    EXPECT_EQ(lines[368], "Total Interest paid: 164149.30\n");
    EXPECT_EQ(lines[369], "Term of loan in months: 360\n");
    EXPECT_EQ(lines[370], "\n");
  }
}

TEST_F(LoanCli, AmortizationPrintsSevenFullPages) {
  const Result r = Run(With({"amortization", "--as", "print"}, kWorkedLoan));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  // Pages are 60 lines each. The first holds six heading lines and 54 payments, the next five a
  // column heading and 59 payments each, which makes 349; the last 11 fall on page seven.
  ASSERT_EQ(lines.size(), 7u * 60);
  EXPECT_EQ(lines[0], Blanks(23) + "Loan Amortization Schedule\n");
  EXPECT_EQ(lines[3],
            "360" + Blanks(9) + "8.00" + Blanks(13) + "  733.77" + Blanks(9) + "100000.00\n");
  // The printed heading is spaced differently from the saved one, so the two tests can't share a
  // string.
  const std::string columns =
      "  Date:     Principal:  Interest:     Interest YTD:   Balance:      Equity:\n";
  EXPECT_EQ(lines[5], columns);
  EXPECT_EQ(lines[6], " 1/1995" + Blanks(4) + "   67.10" + Blanks(5) + "  666.67" + Blanks(7) +
                          "  666.67" + Blanks(7) + "99932.90" + Blanks(5) + "   67.10\n");
  // Payment 55 opens the second page with the column heading.
  EXPECT_EQ(lines[60], columns);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), columns), 7);
  // Page seven starts at index 360 with its heading, payments 350 to 360 take 361 to 371, and the
  // closing lines follow.
  EXPECT_EQ(lines[372], "\n");
  EXPECT_EQ(lines[373].substr(0, 13), "Lastpayment: ");
  EXPECT_EQ(lines[374], "Total interest paid: 164149.30\n");
  EXPECT_EQ(lines[375], "Term of loan in months: 360\n");
  // 49 - 360 + 59 x 6 lines fill the last page.
  EXPECT_TRUE(std::all_of(lines.begin() + 376, lines.end(),
                          [](const std::string& l) { return l == "\n"; }));
}

// The typed 800 must reach the schedule's summary row in place of the 733.77 that these figures
// otherwise give.
TEST_F(LoanCli, AmortizationTakesAPaymentTypedByHand) {
  const Result r = Run(With({"amortization", "--as", "screen", "--payment", "800"}, kWorkedLoan));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Lines(r.out).front(), "102\t360\t8.000\t800.00\t100000.00\n");
}

TEST_F(LoanCli, ComparisonShowsItsTenBoxesInTheOrderOfWriting) {
  const Result r = Run(With(With({"comparison"}, kWorkedLoan), kHundredAMonth));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "103\t164149.30\n101\t100000.00\n104\t264149.30\n102\t30.00\n"
            "107\t101693.05\n108\t201693.05\n111\t62456.25\n112\t62456.25\n"
            "105\t20.17\n106\t9.83\n");
}

TEST_F(LoanCli, RefusedFiguresExitOneWithTheMessagesOnStandardError) {
  struct Case {
    Args args;
    std::string err;
  };
  // The first case breaks two limits and expects both messages, so checking must not stop at the
  // first. In the second, 2026 lies past the loan's last payment in 12/2024.
  const Case cases[] = {
      {{"loan", "--term", "400", "--rate", "25", "--amount", "100000"},
       "Term cannot exceed 360 months!\nInterest cannot exceed 20%!\n"},
      {With({"amortization", "--as", "print", "--annual-year", "2026"}, kWorkedLoan),
       "Year of additional principal cannot exceed term of loan!\n"},
      {{"comparison"}, "Payment must be non-zero before schedule can be generated.\n"},
      // A payment given empty is an empty box: no Calculate, and OK refuses it.
      {With({"amortization", "--payment", ""}, kWorkedLoan),
       "Payment must be non-zero before schedule can be generated.\n"},
      {With({"comparison", "--payment="}, kWorkedLoan),
       "Payment must be non-zero before schedule can be generated.\n"},
      {{"amortization", "--term", "180", "--amount", "9999", "--rate", "8"},
       "15 and 30 year loans cannot be for less than $10,000.\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// Status 2 marks a command line that is refused, as against 1 for refused figures. The third case
// is about a flag, not an output kind: the comparison takes --monthly, the loan doesn't.
TEST_F(LoanCli, TheLoanAndTheComparisonOfferOnlyTheScreen) {
  for (const Args& args : {Args{"loan", "--as", "save"}, Args{"comparison", "--as", "print"},
                           Args{"loan", "--monthly", "100"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
