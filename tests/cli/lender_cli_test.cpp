// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report with the lender's terms, run as from a shell: the bytes
// of the schedule's CSV and reports, the payoff's two lines, the statement
// check's exit statuses, malformed terms as usage errors and terms that
// cannot stand as refusals.
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;

// 100,000.00 at 6 % over 30 years, the first payment in January 2027.
const Args kLoan = {"--amount", "100000",  "--rate", "6",      "--term",
                    "360",      "--month", "1",      "--year", "2027"};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LenderCli : public tb::test::ReportRunner {
 protected:
  void SetUp() override {
    ReportRunner::SetUp();
    files_ = std::filesystem::temp_directory_path() /
             ("tb-lender-cli-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(files_);
  }
  void TearDown() override {
    std::filesystem::remove_all(files_);
    ReportRunner::TearDown();
  }
  // A file outside the call's working folder, which must stay empty.
  std::string File(const char* name, const std::string& bytes) {
    const std::string path = (files_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Path(const char* name) const { return (files_ / name).string(); }

  std::filesystem::path files_;
};

TEST_F(LenderCli, WritesTheScheduleAsCsvWithDatedRows) {
  // A holiday on 1 March 2027 and 50 a month of additional principal from
  // March: the holiday's interest (99800.40 x 0.005 = 499.00) goes onto
  // the balance, and March's 50 waits for April's payment.
  const Result r =
      Run(With(With({"amortization"}, kLoan),
               {"--skip", "2027-03-01", "--monthly", "50", "--monthly-month", "3", "--as", "csv"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string head =
      "Date,Payment,Interest,Principal,Lump sum,Balance\r\n"
      "2027-01-01,599.55,500.00,99.55,,99900.45\r\n"
      "2027-02-01,599.55,499.50,100.05,,99800.40\r\n"
      "2027-03-01,0.00,499.00,-499.00,,100299.40\r\n"
      "2027-04-01,599.55,501.50,98.05,100.00,100101.35\r\n";
  EXPECT_EQ(r.out.substr(0, head.size()), head);
  // The last payment pays it off.
  const std::vector<std::string> lines = Lines(r.out);
  EXPECT_EQ(lines.back().substr(lines.back().size() - 6), ",0.00\r");
}

TEST_F(LenderCli, SavesAndPrintsTheRowsUnderTheirTitlesWithTotals) {
  const Args loan = With(With({"amortization"}, kLoan), {"--basis", "actual/365"});
  const Result save = Run(With(loan, {"--as", "save"}));
  ASSERT_EQ(save.status, 0) << save.err;
  const std::vector<std::string> lines = Lines(save.out);
  ASSERT_EQ(lines.size(), 4u + 1 + 360 + 3);
  EXPECT_EQ(lines[0], std::string(16, ' ') + "Loan Amortization Schedule (actual/365, monthly)");
  EXPECT_EQ(lines[2],
            "Term: 360 months   Interest: 6.000%   Payment: 599.55   Loan Amount: 100000.00");
  EXPECT_EQ(lines[4],
            "      Date       Payment      Interest     Principal      Lump sum       Balance");
  // 1 December 2026 to 1 January 2027, 31 days: 100000 x 0.06 x 31/365 = 509.59.
  EXPECT_EQ(lines[5],
            "2027-01-01        599.55        509.59         89.96                    99910.04");
  EXPECT_EQ(lines[365], "");
  EXPECT_EQ(lines[366].substr(0, 10), "     Total");
  EXPECT_EQ(lines[367], "");

  // The printout: pages of 60 lines, the column titles heading each.
  const Result print = Run(With(loan, {"--as", "print"}));
  ASSERT_EQ(print.status, 0) << print.err;
  const std::vector<std::string> printed = Lines(print.out);
  ASSERT_EQ(printed.size() % 60, 0u);
  for (std::size_t page = 1; page * 60 < printed.size(); ++page)
    EXPECT_EQ(printed[page * 60], lines[4]) << page;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), lines[4]), 7);
  EXPECT_NE(std::find(printed.begin(), printed.end(), lines[366]), printed.end());

  // The screen: the title, the loan's figures, a row for each payment, the totals.
  const Result screen = Run(With(loan, {"--as", "screen"}));
  ASSERT_EQ(screen.status, 0) << screen.err;
  const std::vector<std::string> items = Lines(screen.out);
  EXPECT_EQ(items[0], "100\tLoan Amortization Schedule (actual/365, monthly)");
  EXPECT_EQ(items[1], "102\t360\t6.000\t599.55\t100000.00");
  EXPECT_EQ(items[2], "101\t2027-01-01\t599.55\t509.59\t89.96\t\t99910.04");
  EXPECT_EQ(items[362].substr(0, 10), "101\tTotal\t");
  EXPECT_EQ(items[364], "106\t360");
}

TEST_F(LenderCli, TheListOfInputsNamesEachTermAsTheTermsWindowDoes) {
  const Args loan = With(With({"amortization"}, kLoan),
                         {"--loan-date", "2026-12-10", "--frequency", "biweekly", "--rate-change",
                          "2030-01-01=5.125", "--lump", "2028-03-01=5000", "--lump",
                          "2029-03-01=250.5", "--skip", "2027-01-29", "--as", "save"});
  const Result plain = Run(loan);
  const Result with = Run(With(loan, {"--with-inputs"}));
  ASSERT_EQ(with.status, 0) << with.err;
  // The report as it was, then the boxes' inputs and a line for each term.
  EXPECT_EQ(with.out,
            plain.out +
                "\nInputs:\n"
                "  Interest rate: 6.00 %\n  Amount of loan: 100,000.00\n"
                "  First payment: January 2027\n  Term: 360 months\n"
                "  Date of the loan: 2026-12-10\n  Payment frequency: biweekly\n"
                "  Interest basis: monthly\n  Compounding: period\n  Payment rounding: cent\n"
                "  Rate changes: 5.125 % from 2030-01-01\n  On a rate change: reamortize\n"
                "  Lump sums: 5,000.00 on 2028-03-01\n  Lump sums: 250.50 on 2029-03-01\n"
                "  Payment holidays: 2027-01-29\n"
                "Made by Tallybrook 1.6.\n");
  // The loan's screen takes the same lines.
  const Result payment =
      Run(With(With({"loan"}, kLoan), {"--compounding", "semi-annual", "--with-inputs"}));
  ASSERT_EQ(payment.status, 0) << payment.err;
  EXPECT_NE(payment.out.find("  Term: 360 months\n  Payment frequency: monthly\n  Interest basis: "
                             "monthly\n  Compounding: semi-annual\n  Payment rounding: cent\nMade"),
            std::string::npos)
      << payment.out;
}

TEST_F(LenderCli, WritesThePayoffInTwoLines) {
  // 1000.00 a month under actual/365 from 1 February 2027: after it the
  // balance is 99509.59; 10 days later 99509.59 x 0.06 x 10/365 = 163.58 of
  // interest, 16.36 a day.
  const Args loan = {"amortization", "--amount",  "100000",  "--rate",  "6",
                     "--term",       "360",       "--month", "2",       "--year",
                     "2027",         "--payment", "1000",    "--basis", "actual/365"};
  const Result r = Run(With(loan, {"--payoff-on", "2027-02-11"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Payoff on 2027-02-11: 99673.17\nInterest per day: 16.36\n");
  EXPECT_EQ(r.err, "");
  const Result after = Run(With(loan, {"--payoff-on=2100-01-01"}));
  EXPECT_EQ(after.out, "Payoff on 2100-01-01: 0.00\nInterest per day: 0.00\n");
  // With --as it is refused as a figure is.
  const Result as = Run(With(loan, {"--payoff-on", "2027-02-11", "--as", "csv"}));
  EXPECT_EQ(as.status, 1);
  EXPECT_EQ(as.out, "");
  EXPECT_NE(as.err.find("takes no --as"), std::string::npos);
}

TEST_F(LenderCli, LoanAndComparisonFollowTheTerms) {
  // The amount box as typed, the level payment: 10,000,000 cents x 0.005 /
  // (1 - 1.005^-360) = 59955.05 cents; biweekly, n = 780 at 0.06/26: 276.58.
  const Result loan = Run(With(With({"loan"}, kLoan), {"--basis", "monthly"}));
  EXPECT_EQ(loan.status, 0) << loan.err;
  EXPECT_EQ(loan.out, "104\t100000\n106\t599.55\n");
  const Result biweekly = Run(With(With({"loan"}, kLoan), {"--frequency", "biweekly"}));
  EXPECT_EQ(biweekly.out, "104\t100000\n106\t276.58\n");
  const Result csv = Run(With(With({"loan"}, kLoan), {"--frequency", "biweekly", "--as", "csv"}));
  EXPECT_EQ(csv.out, "Amount of loan,Payment\r\n100000,276.58\r\n");
  // Refused as the schedule refuses it.
  const Result refused = Run(With(With({"loan"}, kLoan), {"--skip", "2027-01-02"}));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "The payment holiday 2027-01-02 is not a payment date of the schedule.\n");

  // 12,000 at 0 % over 12 months pays 1000 a month; with 1000 more a month
  // it is paid in 6: half a year of the year's term.
  const Result comparison =
      Run({"comparison", "--amount", "12000", "--rate", "0", "--term", "12", "--month", "1",
           "--year", "2027", "--monthly", "1000", "--basis", "monthly"});
  EXPECT_EQ(comparison.status, 0) << comparison.err;
  EXPECT_EQ(comparison.out,
            "103\t0.00\n101\t12000.00\n104\t12000.00\n102\t1.00\n107\t0.00\n108\t12000.00\n"
            "111\t0.00\n112\t0.00\n105\t0.50\n106\t0.50\n");
}

TEST_F(LenderCli, MalformedTermsAreUsageErrorsNamingTheirFlag) {
  struct Case {
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {{"--loan-date", "2027-1-01"}, "--loan-date: \"2027-1-01\" is not YYYY-MM-DD"},
      {{"--frequency", "fortnightly"},
       "--frequency: \"fortnightly\" is not one of monthly, semi-monthly, biweekly, "
       "accelerated-biweekly, weekly"},
      {{"--basis=actual/360"},
       "--basis: \"actual/360\" is not one of monthly, 30/360, actual/365, actual/actual"},
      {{"--rate-change", "2030-01-01=5,5"},
       "--rate-change: the rate \"5,5\" takes only the characters \"0-9.\""},
      {{"--lump", "2030-01-01"}, "--lump: \"2030-01-01\" is not YYYY-MM-DD=AMOUNT"},
      {{"--skip"}, "--skip lacks its value"},
      {{"--columns", "date,balance"}, "--columns describes the file of --check-statement"},
      {{"--check-statement", "x.csv", "--columns", "date,amount"},
       "--columns: \"amount\" is not one of date, payment, interest, principal, balance"},
      {{"--check-statement", "x.csv", "--date-format", "YY-MM-DD"},
       "--date-format: \"YY-MM-DD\" is not one of"},
      {{"--basis", "30/360", "--with-inputs", "--as", "csv"}, "--with-inputs: a CSV table"},
      {{"--basis", "30/360", "--with-inputs", "--as", "pdf"}, "--with-inputs: a PDF holds"},
      {{"--payoff-on", "2030-01-01", "--with-inputs"}, "--with-inputs: --payoff-on writes"},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(With({"amortization"}, kLoan), c.args));
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(std::string("tallybrook-report: ") + c.message), std::string::npos)
        << r.err;
  }
  // The terms are the loan's alone, and the payoff the schedule's.
  EXPECT_EQ(Run({"savings", "--basis", "30/360"}).status, 2);
  const Result loan = Run(With(With({"loan"}, kLoan), {"--payoff-on", "2030-01-01"}));
  EXPECT_EQ(loan.status, 2);
  EXPECT_NE(loan.err.find("has no flag --payoff-on"), std::string::npos) << loan.err;
}

TEST_F(LenderCli, TermsThatCannotStandAreRefusedWithTheirMessage) {
  struct Case {
    Args args;
    const char* err;
  };
  const Case cases[] = {
      {{"--loan-date", "2027-02-30"}, "The loan's date 2027-02-30 does not exist.\n"},
      {{"--days", "30", "--basis", "monthly"},
       "The days between the loan's date and the first payment cannot be given with the "
       "lender's terms: give the loan's date instead.\n"},
      // The loan's own check first, with its own message.
      {{"--term", "400", "--basis", "monthly"}, "Term cannot exceed 360 months!\n"},
      {{"--payment", "500", "--basis", "monthly"},
       "The payment of 500.00 does not exceed a period's interest on the balance of 100000.00 "
       "at 6%: the loan would never be paid off from 2026-12-01.\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(With({"amortization"}, kLoan), c.args));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(LenderCli, HoldsAStatementToTheScheduleWithItsExitStatus) {
  const Args loan = With(With({"amortization"}, kLoan), {"--basis", "actual/365"});
  const Result csv = Run(With(loan, {"--as", "csv"}));
  ASSERT_EQ(csv.status, 0);
  // The schedule's own CSV is a statement: its titles name the columns.
  const Result agrees = Run(With(loan, {"--check-statement", File("own.csv", csv.out)}));
  EXPECT_EQ(agrees.status, 0) << agrees.err;
  EXPECT_EQ(agrees.out,
            "Every row of the statement (360 rows) agrees with the schedule to the cent.\n");

  // A cent more in the balance of 1 March 2027 (line 4): 31 days on
  // 99910.04 are 509.13 of interest, 28 on 99819.62 459.44: 99679.51.
  std::string changed = csv.out;
  const std::size_t at = changed.find("2027-03-01,");
  const std::size_t end = changed.find("\r\n", at);
  ASSERT_EQ(changed.substr(at, end - at), "2027-03-01,599.55,459.44,140.11,,99679.51");
  changed[end - 1] = '2';
  const Result differs = Run(With(loan, {"--check-statement", File("off.csv", changed)}));
  EXPECT_EQ(differs.status, 1);
  EXPECT_EQ(Lines(differs.out).at(0), "The first row that differs: line 4, 2027-03-01");
  EXPECT_NE(differs.out.find("  balance: "), std::string::npos) << differs.out;
  EXPECT_NE(differs.out.find(" in the schedule (+0.01)\n"), std::string::npos) << differs.out;

  // The same statement held to the monthly basis: actual/365 would agree.
  const Result other =
      Run(With(With({"amortization"}, kLoan), {"--check-statement", Path("own.csv")}));
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.out.find("Every row agrees under --basis actual/365.\n"), std::string::npos)
      << other.out;

  // Files that are no statement: exit 2, the file and line named.
  ASSERT_EQ(mkfifo(Path("fifo.csv").c_str(), 0600), 0);
  const Result fifo = Run(With(loan, {"--check-statement", Path("fifo.csv")}));
  EXPECT_EQ(fifo.status, 2);
  EXPECT_NE(fifo.err.find("fifo.csv: not a regular file"), std::string::npos) << fifo.err;
  const Result day = Run(With(
      loan, {"--check-statement", File("day.csv", "Date,Balance\n2027-01-01,1\n2027-02-29,1\n")}));
  EXPECT_EQ(day.status, 2);
  EXPECT_NE(day.err.find("day.csv:3: \"2027-02-29\" is no day of the calendar"), std::string::npos)
      << day.err;
  // What the file holds reaches the terminal escaped.
  const Result escape =
      Run(With(loan, {"--check-statement", File("esc.csv", "Date,Balance\n\x1b[2J,1\n")}));
  EXPECT_EQ(escape.status, 2);
  EXPECT_EQ(escape.err.find('\x1b'), std::string::npos);
  const Result missing = Run(With(loan, {"--check-statement", Path("none.csv")}));
  EXPECT_EQ(missing.status, 2);
}

TEST_F(LenderCli, WritesTheSameBytesUnderADecimalCommaLocale) {
  const Args loan = With(With({"amortization"}, kLoan),
                         {"--basis", "actual/actual", "--rate-change", "2030-01-01=5.125"});
  const Result c = Run(With(loan, {"--as", "save"}));
  ASSERT_EQ(c.status, 0) << c.err;
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const Result de = Run(With(loan, {"--as", "save"}));
  unsetenv("LC_ALL");
  EXPECT_EQ(de.out, c.out);
  EXPECT_NE(c.out.find("Interest: 6.000%   Payment: 599.55"), std::string::npos);
}

TEST_F(LenderCli, TheUsageListsTheTermsOfTheLoansAlone) {
  const Result amortization = Run({"amortization", "--help"});
  EXPECT_EQ(amortization.status, 0);
  for (const char* flag : {"--loan-date YYYY-MM-DD", "--basis WORD",
                           "--rate-change YYYY-MM-DD=RATE", "--payoff-on YYYY-MM-DD",
                           "--check-statement FILE", "--columns NAMES", "--date-format FORMAT"})
    EXPECT_NE(amortization.out.find(flag), std::string::npos) << flag;
  const Result loan = Run({"loan", "--help"});
  EXPECT_NE(loan.out.find("--frequency WORD"), std::string::npos);
  EXPECT_EQ(loan.out.find("--payoff-on"), std::string::npos);
  EXPECT_EQ(Run({"savings", "--help"}).out.find("--basis"), std::string::npos);
}

}  // namespace
