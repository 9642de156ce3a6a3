// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// --today-at and --with-inputs as a user types them: every output kind of an
// account carries the same "Today's money" figures (screen, CSV, print,
// save), the block of inputs closes a report and names the rule and the
// version, and what the options cannot apply to is a usage error.
#include <sstream>

#include "tests/cli/report_runner.h"

namespace tb {
namespace {

using test::Args;

// Runs the real report program with different option mixes and compares what it writes across
// output kinds and with figures worked by hand. The fixture adds nothing to ReportRunner, which
// gives each test its own directory and captures exit status, output and errors. LinesOf cuts an
// output into lines and LastWord takes the last column, so the figures read from the screen output
// become the list that the CSV, printed and saved forms must match.
class ReportOptions : public test::ReportRunner {};

// The program's CSV ends its lines with CR LF while getline stops at LF, so the CR is dropped
// here; left in place it would stick to the last column and no figure would compare equal.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// A `by` of 0 means a blank. When the separator is absent the search gives npos, and npos + 1
// wraps to 0, so the whole line comes back.
std::string LastWord(const std::string& line, char by) {
  const std::size_t at = by ? line.rfind(by) : line.find_last_of(' ');
  return line.substr(at + 1);
}

TEST_F(ReportOptions, EveryKindShowsTheSameFiguresInTodaysMoney) {
  const Args savings = {"savings", "--balance", "1000", "--rate",     "5", "--deposit",
                        "100",     "--years",   "4",    "--today-at", "3"};
  const test::Result screen = Run(test::With(savings, {"--as", "screen"}));
  const test::Result csv = Run(test::With(savings, {"--as", "csv"}));
  const test::Result print = Run(test::With(savings, {"--as", "print"}));
  // Without --as, savings gives its saved form, so the bare call stands for save.
  const test::Result save = Run(savings);
  for (const test::Result* r : {&screen, &csv, &print, &save}) ASSERT_EQ(r->status, 0) << r->err;

  // From the screen: the rule under the parameter row, each row's figure.
  std::vector<std::string> figures;
  bool ruled = false;
  for (const std::string& line : LinesOf(screen.out)) {
    if (line == "102\tIn today's money at 3.00 % inflation a year.") ruled = true;
    if (line.rfind("101\t", 0) == 0) figures.push_back(LastWord(line, '\t'));
  }
  EXPECT_TRUE(ruled);
  // 2280.00 / 1.03, 3624.00 / 1.03^2, ...: worked by hand.
  EXPECT_EQ(figures, (std::vector<std::string>{"2213.59", "3415.97", "4607.92", "5790.23"}));

  const std::vector<std::string> rows = LinesOf(csv.out);
  // One heading and four years. This is an ASSERT because the loop below reads rows[i + 1].
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "Year,Gain for Year,Account Balance,Today's money");
  for (std::size_t i = 0; i < figures.size(); ++i)
    EXPECT_EQ(LastWord(rows[i + 1], ','), figures[i]);

  for (const test::Result* report : {&print, &save}) {
    std::vector<std::string> shown;
    // A schedule row is recognised by its layout: a blank in the first column and a digit from 1
    // to 9 in the third. A change of the year column's width would leave `shown` empty and fail
    // the comparison.
    for (const std::string& line : LinesOf(report->out))
      if (line.size() > 3 && line[2] >= '1' && line[2] <= '9' && line[0] == ' ')
        shown.push_back(LastWord(line, 0));
    EXPECT_EQ(shown, figures);
    EXPECT_NE(report->out.find("\nIn today's money at 3.00 % inflation a year.\n\n"),
              std::string::npos);
  }
}

TEST_F(ReportOptions, WithInputsClosesTheReportWithItsInputsTheRuleAndTheVersion) {
  const Args cd = {"cd", "--balance", "1000", "--rate", "5", "--months", "3"};
  const test::Result plain = Run(cd);
  const test::Result with = Run(test::With(cd, {"--with-inputs"}));
  ASSERT_EQ(with.status, 0) << with.err;
  ASSERT_EQ(with.out.substr(0, plain.out.size()), plain.out);
  EXPECT_EQ(with.out.substr(plain.out.size()),
            "\nInputs:\n"
            "  Interest rate: 5.00 %\n"
            "  Term: 3 months\n"
            "  Initial balance: 1,000.00\n"
            "Made by Tallybrook 1.6.\n");
  const test::Result today = Run(test::With(cd, {"--with-inputs", "--today-at=2"}));
  EXPECT_NE(today.out.find("Initial balance: 1,000.00\n"
                           "In today's money at 2.00 % inflation a year.\n"
                           "Made by Tallybrook 1.6.\n"),
            std::string::npos);
  // Any calculator's report says what it assumed.
  const test::Result qualifier = Run({"qualifier", "--income", "60000", "--debt", "300", "--ratio",
                                      ".28", "--rate", "8", "--term", "30", "--with-inputs"});
  EXPECT_EQ(qualifier.status, 0) << qualifier.err;
  EXPECT_NE(qualifier.out.find("\nInputs:\n"
                               "  Annual gross income: 60,000.00\n"
                               "  Monthly debt payments: 300.00\n"
                               "  Debt ratio: 28 %\n"
                               "  Interest rate: 8.00 %\n"
                               "  Term: 30 years\n"
                               "Made by Tallybrook 1.6.\n"),
            std::string::npos)
      << qualifier.out;
}

TEST_F(ReportOptions, WhatTheOptionsCannotApplyToIsAUsageError) {
  const struct {
    Args args;
    const char* says;
  } cases[] = {
      {{"loan", "--rate", "8", "--amount", "1000", "--today-at", "3"}, "today's money"},
      {{"savings", "--years", "3", "--today-at", "three"}, "no rate of inflation"},
      {{"savings", "--years", "3", "--today-at", "-100"}, "no rate of inflation"},
      // A cent above -100 every figure after a year has hundreds of digits.
      {{"savings", "--years", "3", "--today-at", "-99.99"},
       "--today-at: \"-99.99\" is no rate of inflation (a figure above -99.99, 3 is 3%)"},
      // The pay-out's printout of 100 years would end in "inf"; at 1e300 %
      // the divisor overflows and every figure would show 0.00.
      {{"payout", "--balance", "100000", "--payout", "1", "--as", "print", "--today-at", "-99.91"},
       "--today-at: at -99.91 % inflation a year the figures in today's money overflow"},
      {{"savings", "--years", "3", "--today-at=1e300"}, "figures in today's money overflow"},
      {{"savings", "--years", "3", "--today-at"}, "lacks its value"},
      {{"savings", "--years", "3", "--as", "csv", "--with-inputs"}, "CSV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const test::Result r = Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tb
