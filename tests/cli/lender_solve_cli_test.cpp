// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// --solve and --grid with the lender's terms, run as from a shell: each
// grid cell against a single call with its figures (the payoff's line, the
// total of the schedule's interest column), the solved lump sum put back
// into the payoff and into the schedule that --as writes, the same bytes
// under a decimal comma, and every name that does not exist under the
// terms as a usage fault.
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;
using LenderSolveCli = tb::test::ReportRunner;

// 250,000.00 at 6.25 % over 30 years from a loan of 15 January 2027, on
// actual/365, with a rate change.
const Args kLoan = {"--amount", "250000",     "--rate",        "6.25",
                    "--term",   "360",        "--month",       "2",
                    "--year",   "2027",       "--loan-date",   "2027-01-15",
                    "--basis",  "actual/365", "--rate-change", "2032-01-01=7.5"};
const char* const kPayoffOn = "2031-06-30";

std::vector<std::vector<std::string>> CsvCells(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Whole cents of "1234.56".
long long Cents(const std::string& text) {
  const std::size_t dot = text.find('.');
  return std::stoll(text.substr(0, dot)) * 100 + std::stoll(text.substr(dot + 1));
}

TEST_F(LenderSolveCli, EachGridCellIsWhatASingleCallGives) {
  // The payoff by lump sum: each cell is the first line of --payoff-on with
  // that lump sum.
  const Result grid = Run(With(With({"amortization"}, kLoan),
                               {"--lump", "2028-06-01=10000", "--payoff-on", kPayoffOn, "--grid",
                                "lump=0:30000:7500", "--outcome", "payoff", "--as", "csv"}));
  ASSERT_EQ(grid.status, 0) << grid.err;
  const auto cells = CsvCells(grid.out);
  ASSERT_EQ(cells.size(), 6u) << grid.out;
  EXPECT_EQ(cells[0], (std::vector<std::string>{"lump", "payoff"}));
  for (std::size_t r = 1; r < cells.size(); ++r) {
    const Result one = Run(With(With({"amortization"}, kLoan),
                                {"--lump", "2028-06-01=" + cells[r][0], "--payoff-on", kPayoffOn}));
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out.substr(0, one.out.find('\n')),
              std::string("Payoff on ") + kPayoffOn + ": " + cells[r][1]);
  }

  // The total interest by rate and term, biweekly: each cell is the sum of
  // the interest column of that schedule.
  const Result two = Run(With(With({"amortization"}, kLoan),
                              {"--frequency", "biweekly", "--grid", "rate=5:7:1", "--grid",
                               "term=240:360:120", "--outcome", "interest", "--as", "csv"}));
  ASSERT_EQ(two.status, 0) << two.err;
  const auto table = CsvCells(two.out);
  ASSERT_EQ(table.size(), 4u) << two.out;
  ASSERT_EQ(table[0], (std::vector<std::string>{"rate \\ term", "240", "360"}));
  for (std::size_t r = 1; r < table.size(); ++r)
    for (std::size_t c = 1; c < table[r].size(); ++c) {
      const Result run =
          Run(With(With({"amortization"}, kLoan), {"--frequency", "biweekly", "--rate", table[r][0],
                                                   "--term", table[0][c], "--as", "csv"}));
      ASSERT_EQ(run.status, 0) << run.err;
      long long interest = 0;
      const auto rows = CsvCells(run.out);
      for (std::size_t k = 1; k < rows.size(); ++k) interest += Cents(rows[k][2]);
      EXPECT_EQ(Cents(table[r][c]), interest) << table[r][0] << " " << table[0][c];
    }
}

TEST_F(LenderSolveCli, SolvedLumpSumMeetsThePayoffAndACentLessDoesNot) {
  const Args call =
      With(With({"amortization"}, kLoan), {"--lump", "2028-06-01=0", "--payoff-on", kPayoffOn,
                                           "--solve", "lump", "--target", "payoff=200000"});
  const Result r = Run(call);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
  const std::string lump = r.out.substr(0, r.out.size() - 1);
  auto payoff = [&](long long cents) {
    const std::string amount = std::to_string(cents / 100) + "." +
                               std::string(cents % 100 < 10 ? "0" : "") +
                               std::to_string(cents % 100);
    const Result one = Run(With(With({"amortization"}, kLoan),
                                {"--lump", "2028-06-01=" + amount, "--payoff-on", kPayoffOn}));
    const std::string line = one.out.substr(0, one.out.find('\n'));
    return Cents(line.substr(line.rfind(' ') + 1));
  };
  EXPECT_LE(payoff(Cents(lump)), 20000000);
  EXPECT_GT(payoff(Cents(lump) - 1), 20000000);

  // The same answer under a decimal comma.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const Result de = Run(call);
  unsetenv("LC_ALL");
  EXPECT_EQ(de.out, r.out);

  // With --as, the schedule of the solved lump sum: paid with the payment
  // of 1 June 2028.
  const Result schedule =
      Run(With(With({"amortization"}, kLoan), {"--lump", "2028-06-01=0", "--solve", "lump",
                                               "--target", "interest=300000", "--as", "csv"}));
  ASSERT_EQ(schedule.status, 0) << schedule.err;
  const Result answer =
      Run(With(With({"amortization"}, kLoan),
               {"--lump", "2028-06-01=0", "--solve", "lump", "--target", "interest=300000"}));
  bool paid = false;
  for (const auto& row : CsvCells(schedule.out))
    if (row[0] == "2028-06-01") paid = row[4] + "\n" == answer.out;
  EXPECT_TRUE(paid) << answer.out << schedule.out.substr(0, 2000);
}

TEST_F(LenderSolveCli, NamesThatDoNotExistUnderTheTermsAreUsageFaults) {
  struct Case {
    const char* calculator;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"amortization",
       {"--solve", "lump", "--target", "interest=1"},
       "--solve lump: there is no lump sum to vary: give one with --lump YYYY-MM-DD=AMOUNT"},
      {"amortization",
       {"--lump", "2028-06-01=1", "--lump", "2029-06-01=1", "--grid", "lump=0:10:1"},
       "--grid lump: there are 2 lump sums: name one by its date, lump@YYYY-MM-DD"},
      {"amortization",
       {"--lump", "2028-06-01=1", "--solve", "lump@2029-06-01", "--target", "interest=1"},
       "--solve lump@2029-06-01: no lump sum is dated 2029-06-01"},
      {"amortization",
       {"--lump", "2028-06-01=1", "--lump", "2029-06-01=1", "--grid", "lump@2028-06-01=0:10:1",
        "--grid", "lump@2029-06-01=0:10:1"},
       "--grid lump@2029-06-01: one lump sum is varied at a time"},
      {"amortization",
       {"--lump", "2028-06-01=1", "--solve", "lump", "--target", "payoff=1"},
       "--target payoff: the payoff is the amount on the date of --payoff-on YYYY-MM-DD, which "
       "is not given"},
      {"amortization",
       {"--grid", "rate=4:8:1", "--outcome", "payoff"},
       "--outcome payoff: the payoff is the amount on the date of --payoff-on"},
      {"amortization",
       {"--solve", "rate", "--target", "months=100"},
       "--target: amortization has no outcome \"months\" (its outcomes: payments (payments "
       "made), interest (total interest), last-payment (last payment), payment (payment), "
       "months-saved (months saved), payoff (payoff on the date))"},
      {"loan",
       {"--grid", "rate=4:8:1", "--outcome", "payoff"},
       "--outcome: loan has no outcome \"payoff\""},
      {"comparison",
       {"--solve", "deposit", "--target", "months-saved=1"},
       "--solve: comparison has no box \"deposit\""},
      {"amortization",
       {"--check-statement", "x.csv", "--solve", "rate", "--target", "interest=1"},
       "--check-statement writes the check alone: it takes no --solve or --grid"},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(With({c.calculator}, kLoan), c.args));
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(std::string("tallybrook-report: ") + c.message), std::string::npos)
        << r.err;
  }
}

// Blanks and line breaks run together into one blank: the usage's text as
// one line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

TEST_F(LenderSolveCli, TheUsageNamesWhatASolveTakesUnderTheTerms) {
  for (const char* calculator : {"loan", "amortization", "comparison"}) {
    const Result help = Run({calculator, "--help"});
    ASSERT_EQ(help.status, 0) << calculator;
    const std::size_t part = help.out.find("Lender's terms");
    ASSERT_NE(part, std::string::npos) << calculator;
    const std::string terms = OneLine(help.out.substr(part));
    // The outcomes as the parser names them under the terms.
    const Result named =
        Run(With(With({calculator}, kLoan), {"--solve", "rate", "--target", "nosuch=1"}));
    const std::size_t from = named.err.find("(its outcomes: ");
    ASSERT_NE(from, std::string::npos) << named.err;
    const std::string outcomes = named.err.substr(from + 15, named.err.rfind(')') - from - 15);
    EXPECT_NE(terms.find(": " + outcomes + ";"), std::string::npos)
        << calculator << ": " << outcomes << "\n"
        << terms;
    // The lump sum that the usage says a solve varies, as the parser takes it.
    EXPECT_NE(terms.find("--grid also vary lump (amount of the lump sum of --lump;"),
              std::string::npos)
        << terms;
    const Result lump = Run(
        With(With({calculator}, kLoan), {"--lump", "2028-06-01=0", "--grid", "lump=0:1000:500"}));
    EXPECT_EQ(lump.status, 0) << lump.err;
  }
}

}  // namespace
