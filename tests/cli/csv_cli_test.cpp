// tallybrook-report --as csv, run as from a shell: the header of each
// calculator's column titles, its rows with the screen's texts, CRLF line
// ends, and the refusals and messages of the other output kinds.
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
  };
  for (const Case& c : cases) {
    const Result r = Run(With(c.args, {"--as", "csv"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CsvCli, HelpOffersCsv) {
  for (const char* calculator : {"savings", "loan", "amortization", "comparison"}) {
    const Result r = Run({calculator, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("|csv"), std::string::npos) << calculator;
  }
}

}  // namespace
