// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report's cd, fund and ira, run as a user would from a shell: the
// check's messages and exit status, the screen's items and the limit message,
// and the bytes of the print and the saved file where they differ.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Blanks;
using tb::test::Result;
using AccountCli = tb::test::ReportRunner;

// Counts line ends, so a last line without one would not be counted.
long Lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

// Each case is one whole call. Status 0 goes with a table, even an empty one or one cut short by
// the limit, whose message goes to standard error; 1 means that the figures were refused and
// standard output stayed empty.
TEST_F(AccountCli, ChecksScreensAndTheLimitMessage) {
  const std::string limit = "Account balance has exceeded $100 million!\n";
  struct Case {
    const char* name;
    Args args;
    int status;
    std::string out;  // whole, or its first lines when `lines` is set
    std::string err;
    // -1 compares the output whole. Otherwise `out` is only its beginning and this is the exact
    // line count: 1 + 28 is the line of inputs and 28 months.
    long lines = -1;
  };
  // In "cd worked", 6% a year is 0.5% a month: 10000.00 gains 50.00, then 10050.00 gains 50.25. In
  // "fund worked", half the year's deposits earn, less tax: (1000 + 600) x 10% x 85% = 136.00, and
  // 1000 + 1200 + 136 = 2336.00. A table stops before the row that would pass 100 million: the cd
  // at 100% stands near 94 million after month 28 and would reach about 102 million in month 29.
  // For the ira, 50.9 years count as 50 and pass; 51 do not.
  const Case cases[] = {
      {"cd worked",
       {"cd", "--balance", "10000", "--months", "3", "--rate", "6", "--as", "screen"},
       0,
       "102\t10000.00\t3\t6.00\n"
       "101\t1\t50.00\t50.00\t10050.00\n"
       "101\t2\t50.25\t100.25\t10100.25\n"
       "101\t3\t50.50\t150.75\t10150.75\n",
       ""},
      {"cd limit in month 29",
       {"cd", "--balance", "10000000", "--months", "60", "--rate", "100", "--as", "screen"},
       0,
       "102\t10000000.00\t60\t100.00\n101\t1\t833333.31\t833333.31\t10833333.00\n",
       limit,
       1 + 28},
      {"cd refused",
       {"cd", "--balance", "10000001", "--months", "61", "--rate", "101"},
       1,
       "",
       "Interest cannot exceed 100%!\nTerm cannot exceed 60 months!\n"
       "Initial balance cannot exceed $10 million!\n"},
      {"fund worked",
       {"fund", "--years", "2", "--deposit", "100", "--rate", "10", "--tax", "15", "--balance",
        "1000", "--as", "screen"},
       0,
       "101\t2\t100.00\t10.00\t15.00\t1000.00\n"
       "102\t1\t2200.00\t136.00\t2336.00\n"
       "102\t2\t3400.00\t249.56\t3785.56\n",
       ""},
      {"fund refused",
       {"fund", "--rate", "101", "--deposit", "100001"},
       1,
       "",
       "Monthly deposits cannot exceed $100,000!\nInterest rate cannot excceed 100%!\n"},
      {"fund years alone",
       {"fund", "--years", "1", "--as", "screen"},
       0,
       "101\t1\t0.00\t0.00\t0.00\t0.00\n102\t1\t0.00\t0.00\t0.00\n",
       ""},
      {"ira 50.9 years pass",
       {"ira", "--years", "50.9", "--contribution", "2000", "--rate", "8", "--balance", "1000",
        "--as", "screen"},
       0,
       "101\t50\t2000.00\t8.00\t1000.00\n102\t1\t3000.00\t160.00\t3160.00\n",
       "",
       1 + 50},
      {"ira 51 years refused", {"ira", "--years", "51"}, 1, "", "Term cannot exceed 50 years!\n"},
      {"ira limit in year 12 of 40",
       {"ira", "--years", "40", "--rate", "22", "--balance", "10000000", "--as", "screen"},
       0,
       "101\t40\t0.00\t22.00\t10000000.00\n102\t1\t10000000.00\t2200000.00\t12200000.00\n",
       limit,
       1 + 11},
      {"ira nothing", {"ira", "--as", "screen"}, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.lines < 0) {
      EXPECT_EQ(r.out, c.out);
    } else {
      // substr stops at the end of the output, so an output shorter than `out` fails the
      // comparison instead of throwing.
      EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
      EXPECT_EQ(Lines(r.out), c.lines);
    }
  }
}

// A character that a box does not admit is a usage error, status 2 with the flag named, unlike a
// figure out of range, which gives 1. The second call shows that the rate takes the point that the
// months refuse.
TEST_F(AccountCli, TheCertificatesTermAdmitsNoPoint) {
  const Result r = Run({"cd", "--months", "2.5"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--months"), std::string::npos) << r.err;
  EXPECT_EQ(Run({"cd", "--rate", "2.5"}).status, 0);
}

TEST_F(AccountCli, TheFundsPrintAndSavedFileDifferInTheirColumnTitlesAndFill) {
  const Args worked = {"fund", "--years", "3",  "--deposit", "100", "--rate",
                       "10",   "--tax",   "15", "--balance", "1000"};
  Args print = worked;
  print.insert(print.end(), {"--as", "print"});
  const Result saved = Run(worked);
  const Result printed = Run(print);
  ASSERT_EQ(saved.status, 0);
  ASSERT_EQ(printed.status, 0);
  const std::string titles = "Years:" + Blanks(5) + "Amount deferred:" + Blanks(7) + "Interest:";
  // Both title lines are equally long: the saved file has 7 blanks before Taxrate and 3 after it,
  // the print 6 and 4.
  const std::string savedTitles = titles + Blanks(7) + "Taxrate:" + Blanks(3) + "Int balance:\n";
  const std::string printTitles = titles + Blanks(6) + "Taxrate:" + Blanks(4) + "Int balance:\n";
  std::string expected = saved.out;
  // The expected print is made from the saved file, so any further difference between them fails
  // the test. The saved titles must be present: if find gave npos, replace would throw.
  expected.replace(expected.find(savedTitles), savedTitles.size(), printTitles);
  // The fill is 51 more line ends after the last line of the report.
  EXPECT_EQ(printed.out, expected + std::string(51, '\n'));
}

TEST_F(AccountCli, HelpNamesTheThreeCalculatorsAndTheirBoxes) {
  const Result all = Run({"--help"});
  EXPECT_EQ(all.status, 0);
  for (const char* name : {"cd", "fund", "ira"})
    EXPECT_NE(all.out.find(name), std::string::npos) << name;
  const Result ira = Run({"ira", "--help"});
  EXPECT_EQ(ira.status, 0);
  // Flags and words of their descriptions are looked for one by one, so the order and layout of
  // the help text are left open.
  for (const char* text : {"--contribution", "yearly contribution", "--balance", "--rate",
                           "--years", "number of years in the account"})
    EXPECT_NE(ira.out.find(text), std::string::npos) << text;
}

}  // namespace
