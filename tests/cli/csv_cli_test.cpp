// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report --as csv, run as from a shell: the header of each
// calculator's column titles, its rows with the screen's texts, CRLF line
// ends, and the refusals and messages of the other output kinds.
#include <map>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;
using CsvCli = tb::test::ReportRunner;

constexpr const char* kSavingsHeader = "Year,Gain for Year,Account Balance\r\n";
constexpr const char* kAmortHeader = "Date,Principal,Interest,Interest YTD,Loan Balance,Equity\r\n";
constexpr const char* kComparisonHeader =
    "Total Interest Paid (ORIGINAL LOAN),Loan (ORIGINAL LOAN),"
    "Total Paid (interest + principal) (ORIGINAL LOAN),Term in Years (ORIGINAL LOAN),"
    "Total Interest Paid (WITH ADDED PRINCIPAL),"
    "Total Paid (interest + principal) (WITH ADDED PRINCIPAL),"
    "Total Interest Paid (DIFFERENCE),Total Paid (interest + principal) (DIFFERENCE),"
    "Term in Years (WITH ADDED PRINCIPAL),Term in Years (DIFFERENCE)\r\n";

constexpr const char* kQualifierHeader =
    "Maximum Payment,Maximum PITI payment,Maximum loan or mortgage amount,"
    "Max purchase price with 5% down,Max purchase price with 20% down\r\n";

// The header row of each account schedule, without its CRLF.
const std::map<std::string, std::string> kHeaders = {
    {"savings", "Year,Gain for Year,Account Balance"},
    {"cd", "Month,Gain for month,Total gain,Account balance"},
    {"fund", "Year,Total Invested,Gain for Year,Account Balance"},
    {"ira", "Year,Total deposits,Gain for year,Account balance"},
    {"401k", "Year,Contributed:  (by you),Contributed:  (by employer),Gain for year,Acct balance"},
    {"defcomp", "Year,Total Investment,Gain for Year,Total Balance"},
    {"payout", "Year,Annual income in inflation adjusted dollars,Gain for year,Account balance"},
};

const Args kWorkedLoan = {"--amount", "100000",  "--rate", "8",      "--term",
                          "360",      "--month", "1",      "--year", "1995"};
const Args kHundredAMonth = {"--monthly", "100", "--monthly-month", "1", "--monthly-year", "1995"};

std::vector<std::string> Records(const std::string& csv) {
  std::vector<std::string> records;
  for (std::size_t from = 0, end; (end = csv.find("\r\n", from)) != std::string::npos;
       from = end + 2)
    records.push_back(csv.substr(from, end - from));
  return records;
}

// The cells of a record that holds no quoted cell.
std::vector<std::string> Cells(const std::string& record) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t comma; (comma = record.find(',', from)) != std::string::npos; from = comma + 1)
    cells.push_back(record.substr(from, comma - from));
  cells.push_back(record.substr(from));
  return cells;
}

TEST_F(CsvCli, SavingsTableUnderItsScreenTitles) {
  struct Case {
    Args args;
    std::string rows;
  };
  const Case cases[] = {
      {{"--balance", "1000", "--rate", "5", "--deposit", "100", "--years", "3"},
       "1,80.00,2280.00\r\n2,144.00,3624.00\r\n3,211.20,5035.20\r\n"},
      {{"--balance", "1000", "--rate", "5", "--deposit", "100", "--tax", "28", "--years", "3"},
       "1,80.00,2257.60\r\n2,142.88,3560.47\r\n3,208.02,4910.25\r\n"},
      {{"--balance", "10000", "--rate", "4", "--years", "2"},
       "1,400.00,10400.00\r\n2,416.00,10816.00\r\n"},
      // No money figure: the parameter row is not shown, and is no row here either.
      {{"--years", "3"}, "1,0.00,0.00\r\n2,0.00,0.00\r\n3,0.00,0.00\r\n"},
      // An empty table gives the header alone.
      {{"--balance", "1000", "--rate", "5"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(With({"savings"}, c.args), {"--as", "csv"}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kSavingsHeader + c.rows);
    EXPECT_EQ(r.err, "");
  }
}

// Every account schedule's worked rows under its column titles. `rows`
// counts the records after the header; `shown` holds some of them by
// their place (1 is the first row), a "*" standing for a cell that the
// worked figures leave open.
TEST_F(CsvCli, EveryScheduleUnderItsColumnTitles) {
  struct Case {
    Args args;
    std::string header;
    std::size_t rows;
    std::vector<std::pair<std::size_t, std::string>> shown;
  };
  const std::string cd = kHeaders.at("cd"), fund = kHeaders.at("fund"), ira = kHeaders.at("ira"),
                    k401 = kHeaders.at("401k"), defcomp = kHeaders.at("defcomp"),
                    payout = kHeaders.at("payout");
  const Args k401Worked = {"--contribution", "100", "--limit", "150", "--match",   "50",
                           "--periods",      "12",  "--rate",  "8",   "--balance", "1000",
                           "--years",        "3"};
  const Case cases[] = {
      {{"cd", "--balance", "10000", "--rate", "6", "--months", "3"},
       cd,
       3,
       {{1, "1,50.00,50.00,10050.00"},
        {2, "2,50.25,100.25,10100.25"},
        {3, "3,50.50,150.75,10150.75"}}},
      {{"cd", "--balance", "5000", "--months", "12"}, cd, 12, {{12, "12,0.00,0.00,5000.00"}}},
      {{"fund", "--balance", "1000", "--deposit", "100", "--rate", "10", "--tax", "15", "--years",
        "3"},
       fund,
       3,
       {{1, "1,2200.00,136.00,2336.00"},
        {2, "2,3400.00,249.56,3785.56"},
        {3, "3,4600.00,372.77,5358.33"}}},
      {{"fund", "--balance", "1000", "--deposit", "100", "--rate", "10", "--years", "3"},
       fund,
       3,
       {{1, "1,2200.00,160.00,2360.00"}}},
      {{"fund", "--years", "2"}, fund, 2, {{1, "1,0.00,0.00,0.00"}, {2, "2,0.00,0.00,0.00"}}},
      {{"ira", "--balance", "1000", "--contribution", "2000", "--rate", "8", "--years", "3"},
       ira,
       3,
       {{1, "1,3000.00,160.00,3160.00"},
        {2, "2,5000.00,332.80,5492.80"},
        {3, "3,7000.00,519.42,8012.22"}}},
      {{"ira", "--years", "3"}, ira, 3, {{3, "3,0.00,0.00,0.00"}}},
      {With({"401k"}, k401Worked),
       k401,
       3,
       {{1, "1,1200.00,600.00,152.00,2952.00"},
        {2, "2,2400.00,1200.00,308.16,5060.16"},
        {3, "3,3600.00,1800.00,476.81,7336.97"}}},
      // The match limit applies, and an empty limit matches nothing.
      {With(With({"401k"}, k401Worked), {"--contribution", "200"}),
       k401,
       3,
       {{1, "1,2400.00,900.00,212.00,4512.00"}}},
      {With(With({"401k"}, k401Worked), {"--limit", ""}),
       k401,
       3,
       {{1, "1,1200.00,0.00,128.00,2328.00"}}},
      {{"defcomp", "--deferral", "200", "--periods", "26", "--rate", "10", "--balance", "1000",
        "--years", "3"},
       defcomp,
       3,
       {{1, "1,6200.00,360.00,6560.00"},
        {2, "2,11400.00,916.00,12676.00"},
        {3, "3,16600.00,1527.60,19403.60"}}},
      // The row of the year that uses the balance up is shown; the years box is no row.
      {{"payout", "--balance", "100000", "--payout", "10000", "--rate", "6", "--inflation", "3"},
       payout,
       16,
       {{1, "1,9700.00,6000.00,96000.00"},
        {2, "2,9409.00,5760.00,91760.00"},
        {3, "3,9126.73,5505.60,87265.60"},
        {15, "15,6332.51,956.39,6896.14"},
        {16, "16,6142.54,413.77,-2690.10"}}},
      {{"payout", "--balance", "100000", "--payout", "5000", "--rate", "6", "--inflation", "3"},
       payout,
       50,
       {}},
      {{"payout", "--balance", "50000", "--payout", "10000", "--rate", "5"},
       payout,
       6,
       {{1, "1,10000.00,2500.00,42500.00"}, {6, "6,10000.00,*,-1014.35"}}},
      {{"payout", "--balance", "100000", "--payout", "5300", "--rate", "5"},
       payout,
       50,
       {{50, "50,5300.00,*,37195.54"}}},
      {{"payout", "--payout", "1000"}, payout, 1, {{1, "1,1000.00,0.00,-1000.00"}}},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(c.args, {"--as", "csv"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> records = Records(r.out);
    ASSERT_EQ(records.size(), 1 + c.rows) << c.args[0] << " " << r.out;
    EXPECT_EQ(records[0], c.header);
    for (const auto& [at, row] : c.shown) {
      const std::vector<std::string> cells = Cells(records.at(at)), want = Cells(row);
      ASSERT_EQ(cells.size(), want.size()) << records.at(at);
      for (std::size_t i = 0; i < want.size(); ++i) {
        if (want[i] != "*") {
          EXPECT_EQ(cells[i], want[i]) << c.args[0] << " row " << at;
        }
      }
    }
  }
}

// A table that the screen leaves empty gives the header alone: every figure
// zero, or figures that make no row.
TEST_F(CsvCli, EmptyTablesGiveTheHeaderAlone) {
  const Args cases[] = {
      {"savings"}, {"savings", "--balance", "1000", "--rate", "5"},
      {"cd"},      {"cd", "--balance", "5000"},
      {"fund"},    {"ira"},
      {"401k"},    {"401k", "--balance", "1000", "--contribution", "100", "--periods", "12"},
      {"defcomp"}, {"payout"},
  };
  for (const Args& args : cases) {
    const Result r = Run(With(args, {"--as", "csv"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kHeaders.at(args[0]) + "\r\n");
    EXPECT_EQ(r.err, "");
  }
}

// A figure refused: exit 1, nothing on standard output, the check's messages
// in the dialog's order, as for every other output kind.
TEST_F(CsvCli, RefusedFiguresWriteNoTable) {
  struct Case {
    Args args;
    std::string err;
  };
  const Case cases[] = {
      {{"cd", "--months", "61", "--balance", "10000001"},
       "Term cannot exceed 60 months!\nInitial balance cannot exceed $10 million!\n"},
      {{"fund", "--rate", "101", "--deposit", "100001"},
       "Monthly deposits cannot exceed $100,000!\nInterest rate cannot excceed 100%!\n"},
      {{"ira", "--years", "51", "--balance", "10000001"},
       "Initial balance cannot exceed $10 million!\nTerm cannot exceed 50 years!\n"},
      {{"401k", "--periods", "53", "--match", "101", "--contribution", "1000001"},
       "Contributions cannot exceed $1 million!\nCan't have more than 52 pay periods per year!\n"
       "They can't match more than 100%!\n"},
      {{"defcomp", "--years", "51", "--deferral", "100001"},
       "Deferrments cannot exceed $100000!\nYears in system cannot exceed 50!\n"},
      {{"payout", "--inflation", "101", "--balance", "10000001"},
       "Initial balance cannot exceed $10 million!\n"
       "Inflation cannot exceed 100% in this application!\n"},
      {{"qualifier", "--income", "750001", "--ratio", "1.01", "--term", "9", "--rate", "20.5"},
       "Income must not exceed $750,000\nTerm must be 10 to 30 years\n"
       "Ratio must be between 0 and 1\nInterest rate must be between 0% and 20%\n"},
      {{"allocation", "--share1", "60", "--share2", "40.01"}, "Total allocation exceeds 100%!\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(c.args, {"--as", "csv"}));
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    EXPECT_EQ(r.err, c.err);
  }
}

// The balance limit ends the table where the screen ends it, and its message
// follows the output as it follows the screen's.
TEST_F(CsvCli, LimitEndsTheTableAsOnTheScreen) {
  struct Case {
    Args args;
    std::size_t rows;
    std::string last;
  };
  const Case cases[] = {
      {{"cd", "--balance", "10000000", "--rate", "100", "--months", "60"}, 28, ""},
      {{"payout", "--balance", "10000000", "--rate", "100"}, 1, "1,0.00,10000000.00,20000000.00"},
  };
  for (const Case& c : cases) {
    const Result csv = Run(With(c.args, {"--as", "csv"}));
    const Result screen = Run(With(c.args, {"--as", "screen"}));
    EXPECT_EQ(csv.status, 0);
    const std::vector<std::string> records = Records(csv.out);
    ASSERT_EQ(records.size(), 1 + c.rows) << c.args[0];
    if (!c.last.empty()) {
      EXPECT_EQ(records.back(), c.last);
    }
    EXPECT_NE(csv.err, "");
    EXPECT_EQ(csv.err, screen.err);
  }
}

TEST_F(CsvCli, RefusalsAndMessagesAreThoseOfTheScreen) {
  Result r = Run({"savings", "--years", "51", "--rate", "101", "--as", "csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Interest cannot exceed 100%!\nTerm cannot exceed 50 years!\n");

  // The balance limit ends the table at year 6 and is said after the output.
  r = Run({"savings", "--balance", "10000000", "--rate", "40", "--years", "20", "--as", "csv"});
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> records = Records(r.out);
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[6], "6,21512960.00,75295360.00");
  EXPECT_EQ(r.err, "Account balance has exceeded $100 million!\n");

  r = Run({"amortization", "--term", "400", "--rate", "25", "--amount", "100000", "--as", "csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Term cannot exceed 360 months!\nInterest cannot exceed 20%!\n");

  // A character the box does not admit is a usage error, as for every kind.
  r = Run({"savings", "--years", "3x", "--as", "csv"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
}

TEST_F(CsvCli, AmortizationTableOneRecordPerPayment) {
  Result r = Run(With({"amortization", "--as", "csv"}, kWorkedLoan));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> records = Records(r.out);
  ASSERT_EQ(records.size(), 1u + 360);
  EXPECT_EQ(records[0] + "\r\n", kAmortHeader);
  EXPECT_EQ(records[1], "1/1995,67.10,666.67,666.67,99932.90,67.10");
  EXPECT_EQ(records[360].substr(0, 8), "12/2024,");
  EXPECT_EQ(records[360].substr(records[360].size() - 15), ",0.00,100000.00");
  // Every byte of the output is in a record: CRLF after each, nothing after the last.
  std::size_t bytes = 0;
  for (const std::string& record : records) bytes += record.size() + 2;
  EXPECT_EQ(bytes, r.out.size());
  EXPECT_EQ(r.out.find('\n', 0), r.out.find("\r\n", 0) + 1);

  // A payment given without a loan: the guard fails and the table is empty.
  r = Run({"amortization", "--payment", "100", "--as", "csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kAmortHeader);
}

TEST_F(CsvCli, ResultBoxesAsOneHeaderAndOneValueRow) {
  struct Case {
    Args args;
    std::string out;
  };
  const Case cases[] = {
      {With({"loan"}, kWorkedLoan), "Amount of loan,Payment\r\n100000,733.77\r\n"},
      {With(With({"loan"}, kWorkedLoan), {"--days", "30"}),
       "Amount of loan,Payment\r\n100657.53,738.59\r\n"},
      {{"loan"}, "Amount of loan,Payment\r\n,0.00\r\n"},
      {With(With({"comparison"}, kWorkedLoan), kHundredAMonth),
       kComparisonHeader +
           std::string("164149.30,100000.00,264149.30,30.00,101693.05,201693.05,62456.25,"
                       "62456.25,20.17,9.83\r\n")},
      // Nothing to compare: every box is there, empty.
      {{"comparison", "--payment", "100"}, kComparisonHeader + std::string(",,,,,,,,,\r\n")},
      {{"qualifier", "--income", "60000", "--debt", "300", "--ratio", ".36", "--rate", "8",
        "--term", "30"},
       kQualifierHeader + std::string("1250,1500,170355,179321,212943\r\n")},
      // No payment is left: the loan and the prices are emptied.
      {{"qualifier", "--income", "24000", "--debt", "1000", "--ratio", ".5", "--rate", "8",
        "--term", "30"},
       kQualifierHeader + std::string("0,0,,,\r\n")},
      {{"allocation", "--rate1", "8", "--share1", "60", "--rate2", "4", "--share2", "40"},
       "Overall rate\r\n6.40\r\n"},
      {{"allocation", "--rate3", "10", "--share3", "50"}, "Overall rate\r\n5.00\r\n"},
      {{"allocation"}, "Overall rate\r\n0.00\r\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(With(c.args, {"--as", "csv"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CsvCli, HelpOffersCsv) {
  for (const char* calculator : {"savings", "cd", "fund", "ira", "401k", "defcomp", "payout",
                                 "allocation", "loan", "amortization", "comparison", "qualifier"}) {
    const Result r = Run({calculator, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("|csv"), std::string::npos) << calculator;
  }
}

}  // namespace
