// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The asset allocation and the three retirement calculators on the command
// line: the worked figures, the refusals with their messages in order, the
// flags that the boxes take, and the outputs each offers.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Result;
using RetirementCli = tb::test::ReportRunner;

// Drives the allocation, 401k, defcomp and payout calculators through the real program and
// compares exact bytes, so a changed column, rounding or message shows up as a failure. Each Run
// starts a fresh process, and no state passes from one call to the next. The tests tell three
// exits apart: 0 for a result, even one with a notice, 1 for figures that the calculator refuses,
// and 2 for a command line that it cannot take.
TEST_F(RetirementCli, AllocationShowsTheOverallRateOrRefusesTheTotal) {
  // The overall rate is the sum of rate times share over 100: 8 * 0.60 + 4 * 0.40 = 6.40. In the
  // third case the exact sum is 5.9997, shown as 6.00. Shares may add up to less than 100, but 60
  // + 40.01 = 100.01 is refused.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {{"allocation", "--rate1", "10", "--share1", "50"}, 0, "101\t5.00\n", ""},
      {{"allocation", "--rate1", "8", "--share1", "60", "--rate2", "4", "--share2", "40"},
       0,
       "101\t6.40\n",
       ""},
      {{"allocation", "--rate3", "9", "--share3", "33.33", "--rate4", "6", "--share4", "33.33",
        "--rate5", "3", "--share5", "33.34"},
       0,
       "101\t6.00\n",
       ""},
      {{"allocation", "--share1", "60", "--share2", "40.01"},
       1,
       "",
       "Total allocation exceeds 100%!\n"},
      {{"allocation"}, 0, "101\t0.00\n", ""},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
  // The overall rate is no flag, and the allocation offers only the screen.
  EXPECT_EQ(Run({"allocation", "--overall", "5"}).status, 2);
  EXPECT_EQ(Run({"allocation", "--as", "save"}).status, 2);
  EXPECT_EQ(Run({"allocation", "--as", "screen"}).status, 0);
}

TEST_F(RetirementCli, TheWorkedAccountsOnTheScreen) {
  // Contributions and match are running totals, while interest is the year's own. Year 1 earns
  // 80.00 on the opening 1000 and half a year's 8 % on the 1800 paid in, 72.00, which makes 152.00
  // and a balance of 2952.00.
  const Result k401 =
      Run({"401k", "--contribution", "100", "--rate", "8", "--limit", "150", "--periods", "12",
           "--match", "50", "--years", "3", "--balance", "1000", "--as", "screen"});
  EXPECT_EQ(k401.status, 0);
  EXPECT_EQ(k401.out,
            "101\t3\t100.00\t50.00\t150.00\t8.00\t1000.00\n"
            "102\t1\t1200.00\t600.00\t152.00\t2952.00\n"
            "102\t2\t2400.00\t1200.00\t308.16\t5060.16\n"
            "102\t3\t3600.00\t1800.00\t476.81\t7336.97\n");

  // The same half-year rule holds here: 26 * 200 = 5200 is paid in, so year 1 earns 100 + 260 =
  // 360. The first amount in a row is the opening balance plus all deferrals so far, without
  // interest.
  const Result defcomp = Run({"defcomp", "--balance", "1000", "--deferral", "200", "--periods",
                              "26", "--rate", "10", "--years", "3", "--as", "screen"});
  EXPECT_EQ(defcomp.out,
            "102\t3\t200.00\t26\t10.00\t1000.00\n"
            "101\t1\t6200.00\t360.00\t6560.00\n"
            "101\t2\t11400.00\t916.00\t12676.00\n"
            "101\t3\t16600.00\t1527.60\t19403.60\n");

  // The parameter box, the table, then the years box.
  const Result payout = Run({"payout", "--balance", "50000", "--payout", "10000", "--rate", "5",
                             "--inflation", "0", "--as", "screen"});
  EXPECT_EQ(payout.status, 0);
  const std::string& out = payout.out;
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "102\t50000.00\t10000.00\t5.00\t0.00\n");
  // Interest is earned on the full balance before the payout: year 6 opens with 8557.76, earns
  // 427.89, pays 10000 and ends at -1014.35. The row that goes below zero is still shown, but the
  // years box counts only the 5 years before it.
  EXPECT_NE(out.find("101\t6\t10000.00\t427.89\t-1014.35\n103\t5\n"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 7), "\n103\t5\n");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1 + 6 + 1);
}

TEST_F(RetirementCli, ThePayOutsLimitIsANoticeAfterTheRows) {
  const Result r = Run({"payout", "--balance", "10000000", "--rate", "100", "--as", "screen"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "102\t10000000.00\t0.00\t100.00\t0.00\n"
            "101\t1\t0.00\t10000000.00\t20000000.00\n"
            "103\t50++\n");
  // The notice goes to standard error and leaves the status at 0, so the rows on standard output
  // stay free of it.
  EXPECT_EQ(r.err, "Account balance has exceeded $100 million!\n");
}

TEST_F(RetirementCli, RefusedFiguresExitOneWithTheirMessagesInOrder) {
  // The flags are typed in another order than the messages come, which shows that the order is the
  // calculator's own and that one refusal does not hide the next.
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"401k", "--balance", "10000001", "--years", "51", "--contribution", "1000001"},
       "Contributions cannot exceed $1 million!\nTerm cannot exceed 50 years!\n"
       "Initial balance cannot exceed $10 million!\n"},
      {{"payout", "--inflation", "101", "--rate", "101", "--payout", "10000001"},
       "Annual payout cannot exceed $10 million!\nRate of return cannot exceed 100%!\n"
       "Inflation cannot exceed 100% in this application!\n"},
      {{"defcomp", "--years", "51", "--periods", "53", "--deferral", "100001"},
       "Deferrments cannot exceed $100000!\nPayperiods cannot exceed 52!\n"
       "Years in system cannot exceed 50!\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // 50.9 years pass the 401K's check; the deferred compensation's boxes
  // take 24 characters.
  EXPECT_EQ(Run({"401k", "--years", "50.9"}).status, 0);
  // Zeros keep the figure at 0 whatever the length, so only the length can decide. One character
  // too many is a usage error, 2, not a refused figure, 1.
  EXPECT_EQ(Run({"defcomp", "--balance", std::string(24, '0')}).status, 0);
  EXPECT_EQ(Run({"defcomp", "--balance", std::string(25, '0')}).status, 2);
}

TEST_F(RetirementCli, SaveAndPrintAreTheDialogsBytes) {
  // All figures zero: the pay-out's saved file has only its years line.
  EXPECT_EQ(Run({"payout"}).out, "\nNumber of years to account balance zero:  ");
  EXPECT_EQ(Run({"401k"}).out, "");
  EXPECT_EQ(Run({"defcomp"}).out, "");
  const Result print = Run({"defcomp", "--as", "print"});
  // 23 blanks, 30 characters of title and two line ends make the 55.
  EXPECT_EQ(print.out.substr(0, 55), std::string(23, ' ') + "Deferred Compensation Schedule\n\n");
  EXPECT_EQ(print.out.substr(print.out.size() - 54), std::string(54, '\n'));
}

TEST_F(RetirementCli, HelpNamesTheFlagsInTheirOrder) {
  const Result r = Run({"payout", "--help"});
  EXPECT_EQ(r.status, 0);
  const std::size_t balance = r.out.find("--balance");
  const std::size_t payout = r.out.find("--payout");
  const std::size_t rate = r.out.find("--rate");
  const std::size_t inflation = r.out.find("--inflation");
  // One check is enough for all four: npos is the largest size_t, so once --inflation is found, a
  // missing flag before it breaks one of the comparisons below.
  ASSERT_NE(inflation, std::string::npos);
  EXPECT_LT(balance, payout);
  EXPECT_LT(payout, rate);
  EXPECT_LT(rate, inflation);
}

}  // namespace
