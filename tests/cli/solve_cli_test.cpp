// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// --solve and --grid run as from a shell: the answer alone on its line and
// the report of the solved figures, the sentence of no answer, the grid's
// table and CSV, and every usage fault as a table of calls, each named in
// its message.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;
using SolveCli = tb::test::ReportRunner;

const Args kSavings = {"savings", "--rate", "5", "--years", "30"};
const Args kLoan = {"loan", "--rate", "8", "--month", "1", "--term", "360", "--year", "1995"};

TEST_F(SolveCli, PrintsTheAnswerThatMeetsItsTarget) {
  const Result r = Run(With(kSavings, {"--solve", "deposit", "--target", "balance=1000000"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(r.out.back(), '\n');
  const std::string deposit = r.out.substr(0, r.out.size() - 1);
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
  // The answer put back gives at least a million in its last row, a cent
  // less does not.
  auto lastBalance = [&](const std::string& text) {
    const Result run = Run(With(kSavings, {"--deposit", text, "--as", "csv"}));
    const std::string last = run.out.substr(run.out.rfind(',', run.out.size() - 3) + 1);
    return std::stod(last);
  };
  EXPECT_GE(lastBalance(deposit), 1000000);
  const long long cents = std::llround(std::stod(deposit) * 100) - 1;
  char less[32];
  std::snprintf(less, sizeof less, "%lld.%02lld", cents / 100, cents % 100);
  EXPECT_LT(lastBalance(less), 1000000);

  // With --as, the report of the solved figures: the loan's boxes with the
  // amount found.
  const Result loan = Run(With(kLoan, {"--solve", "amount", "--target", "payment=1500"}));
  ASSERT_EQ(loan.status, 0) << loan.err;
  const Result report =
      Run(With(kLoan, {"--solve", "amount", "--target", "payment=1500", "--as", "screen"}));
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.out.substr(0, report.out.find('\n')),
            "104\t" + loan.out.substr(0, loan.out.size() - 1));
}

TEST_F(SolveCli, SaysWhyThereIsNoAnswer) {
  const Result r = Run({"savings", "--rate", "5", "--years", "10", "--solve", "deposit", "--target",
                        "balance=500000000"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "No monthly deposit up to 1,000,000.00 makes the balance at the end at least "
            "500,000,000.00.\n");
}

TEST_F(SolveCli, WritesTheGridAsATableAndAsCsv) {
  const Args grid = {"savings",       "--rate", "5",
                     "--years",       "10",     "--grid",
                     "years=48:50:1", "--grid", "deposit=100:200:100"};
  const Result text = Run(grid);
  ASSERT_EQ(text.status, 0) << text.err;
  // Its title, the box that stays fixed (the years and the deposit vary),
  // then the table; its figures as a reader expects them.
  EXPECT_EQ(text.out,
            "Savings account: balance at the end by saving period and monthly deposit\n"
            "\n"
            "Interest rate: 5.00 %\n"
            "\n"
            "Saving period (years) \\ Monthly deposit      100.00      200.00\n"
            "48                                       231,271.20  462,542.41\n"
            "49                                       244,064.77  488,129.53\n"
            "50                                       257,498.00  514,996.00\n");
  EXPECT_EQ(Run(With(grid, {"--as", "save"})).out, text.out);
  const Result csv = Run(With(grid, {"--as", "csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "years \\ deposit,100.00,200.00\r\n48,231271.20,462542.41\r\n"
            "49,244064.77,488129.53\r\n50,257498.00,514996.00\r\n");
  // CSV keeps the plain figures.
  // A cell is what a single call gives: the last row of the schedule.
  const Result single =
      Run({"savings", "--rate", "5", "--years", "50", "--deposit", "200", "--as", "csv"});
  EXPECT_NE(single.out.find(",514996.00\r\n"), std::string::npos) << single.out;
  const Result print = Run(With(grid, {"--as", "print"}));
  EXPECT_EQ(print.out, text.out + "\f");
  // A loan of 15 years or more under 10,000 is refused: its cell holds the
  // mark, and a line under the table says what it means.
  const Args refused =
      With(kLoan, {"--grid", "amount=9000:11000:1000", "--grid", "term=120:180:60"});
  const Result marked = Run(refused);
  ASSERT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(marked.out,
            "Loan payment: monthly payment by amount of loan and term\n"
            "\n"
            "Interest rate: 8.00 %\n"
            "First payment: January 1995\n"
            "\n"
            "Amount of loan \\ Term (months)     120     180\n"
            "9,000.00                        109.19       -\n"
            "10,000.00                       121.33   95.57\n"
            "11,000.00                       133.47  105.12\n"
            "\n"
            "-  no value: the check refuses these figures, or they give no table to read it "
            "from.\n");
  EXPECT_EQ(Run(With(kLoan, {"--amount", "9000", "--term", "180"})).status, 1);
  EXPECT_EQ(Run(With(refused, {"--as", "csv"})).out,
            "amount \\ term,120,180\r\n9000.00,109.19,-\r\n10000.00,121.33,95.57\r\n"
            "11000.00,133.47,105.12\r\n");
  // The loan's grid of one box, its payment.
  const Result loan = Run(With(kLoan, {"--amount", "100000", "--grid", "rate=8:8.5:0.5"}));
  EXPECT_EQ(loan.out,
            "Loan payment: monthly payment by interest rate\n\n"
            "Amount of loan: 100,000.00\n"
            "First payment: January 1995\n"
            "Term: 360 months\n\n"
            "Interest rate  Monthly payment\n"
            "8.00 %                  733.77\n"
            "8.50 %                  768.91\n");
  EXPECT_EQ(Run(With(kLoan, {"--amount", "100000", "--rate", "8.50"})).out,
            "104\t100000\n106\t768.91\n");
}

// Every fault exits 2 and names what it is about.
TEST_F(SolveCli, RefusesWhatItCannotDo) {
  struct Case {
    Args args;
    std::string named;  // a piece of the message
  };
  const Case cases[] = {
      {With(kSavings, {"--solve", "nothing", "--target", "balance=1"}), "no box \"nothing\""},
      {{"allocation", "--solve", "overall", "--target", "rate=5"}, "\"overall\" of allocation"},
      {With(kSavings, {"--solve", "deposit", "--target", "wealth=1"}), "no outcome \"wealth\""},
      {With(kSavings, {"--solve", "deposit", "--target", "balance=lots"}),
       "\"lots\" is not a number"},
      {With(kSavings, {"--solve", "deposit", "--target", "balance"}), "not OUTCOME=VALUE"},
      {With(kSavings, {"--solve", "deposit"}), "--solve needs --target"},
      {With(kSavings, {"--target", "balance=5"}), "--target needs --solve"},
      {With(kSavings, {"--solve", "deposit", "--target", "balance=5", "--grid", "rate=1:2:1"}),
       "cannot be given together"},
      {With(kSavings, {"--grid", "rate=5:3:1"}), "FROM 5 is above TO 3"},
      {With(kSavings, {"--grid", "rate=1:3:0"}), "STEP must be above zero"},
      {With(kSavings, {"--grid", "rate=-1:3:1"}), "takes only the characters"},
      {With(kSavings, {"--grid", "rate=1:3:0.001"}), "not on the box's steps of 0.01"},
      {With(kSavings, {"--grid", "years=1:3:0.5"}), "not on the box's steps of 1"},
      {With(kSavings, {"--grid", "rate=1:3"}), "is not FROM:TO:STEP"},
      {With(kSavings, {"--grid", "rate=1:3.1.1:1"}), "\"3.1.1\" is not a number"},
      {With(kSavings, {"--grid", "rate=0:100:0.01"}), "10001 cells, more than 10000"},
      {With(kSavings, {"--grid", "rate=0:100:1", "--grid", "deposit=0:100:1"}),
       "10201 cells, more than 10000"},
      {With(kSavings, {"--grid", "rate=1:2:1", "--grid", "rate=1:2:1"}), "rate is given twice"},
      {With(kSavings, {"--grid", "rate=1:2:1", "--outcome", "wealth"}), "no outcome \"wealth\""},
      {With(kSavings, {"--grid", "rate=1:2:1", "--as", "pretty"}), "not \"pretty\""},
      {With(kSavings, {"--outcome", "balance"}), "--outcome goes with --grid"},
      {With(kSavings, {"--solve"}), "--solve lacks its value"},
      // What was typed comes back escaped.
      {With(kSavings, {"--solve", "de\x1b[2Jposit", "--target", "balance=1"}), "de\\x1b[2Jposit"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.named << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("tallybrook-report: ", 0), 0u) << r.err;
  }
}

TEST_F(SolveCli, HelpListsTheOutcomes) {
  const Result all = Run({"--help"});
  ASSERT_EQ(all.status, 0);
  // The texts run on over lines: read as words.
  std::string words;
  for (char c : all.out)
    if (c != ' ' && c != '\n')
      words += c;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  for (const char* outcome :
       {"balance (balance at the end)", "years (years until the balance is zero)",
        "payment (monthly payment)", "months (months until it is paid off)",
        "interest (total interest)", "max-loan (maximum loan)"})
    EXPECT_NE(words.find(outcome), std::string::npos) << outcome;
}

}  // namespace

namespace {

// One input, one answer: on every core the process may use or on one alone,
// and judged as the boxes show their figures. The loan of 100,000 at 8 %
// shows a payment of 733.77 up to 100,001.52 (100,001.53 shows 733.78), and
// a CD of 6,204.34 already shows 7,207.01 after 38 months.
TEST_F(SolveCli, AnswersTheSameOnOneCoreAndOnAll) {
  const Args loan =
      With(kLoan, {"--amount", "100000", "--solve", "amount", "--target", "payment=733.77"});
  const Args cd = {"cd",      "--rate",  "4.74",     "--months",       "38",
                   "--solve", "balance", "--target", "balance=7207.01"};
  for (const Args& args : {loan, cd}) {
    const Result all = Run(args);
    const Result one = RunProgram("/usr/bin/taskset", With({"-c", "0", TB_REPORT_BINARY}, args));
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(one.out, all.out);
  }
  EXPECT_EQ(Run(loan).out, "100001.52\n");
  EXPECT_EQ(Run(cd).out, "6204.34\n");
}

}  // namespace
