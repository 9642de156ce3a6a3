// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The pay-out account without windows: the rows until the balance is used up,
// the limits and the year limits, the years box, the close check and
// "pdat.dll" in their own order, what the schedule shows, and the bytes of
// its print and its saved file, spelled out from the counted blanks.
#include "accounts/payout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Texts in the order of payoutXfer: balance, rate, payout, inflation.
TransferRecord Record(const std::string& balance, const std::string& rate,
                      const std::string& payout, const std::string& inflation) {
  TransferRecord r(PayoutForm().BufferSizes());
  r.SetAll({balance, rate, payout, inflation});
  return r;
}

// The order here is balance, payout, rate, inflation, whereas Record takes the rate before the
// payout. All four parameters are floats, so swapped arguments still compile and only show up as
// wrong figures.
PayoutFigures Figures(float b0, float w, float r, float i) {
  PayoutFigures f;
  f.balance = b0;
  f.payout = w;
  f.rate = r;
  f.inflation = i;
  return f;
}

// One expected row, held as the text that Cents gives. The index counts from zero, so index 14 is
// year 15. An empty gain means that the gain of that row is not compared.
struct RowText {
  int index;  // into the rows
  const char* year;
  const char* income;
  const char* gain;
  const char* balance;
};

// In the first case the balance falls by the full payout, while only the income shown shrinks with
// inflation. Year 1 gains 6% of 100000, so 100000 + 6000 - 10000 leaves 96000, and the income is
// 10000 less 3%, or 9700. Year 2 starts from those results: 96000 + 5760 - 10000 leaves 91760, and
// 9700 less 3% is 9409.
TEST(PayoutRows, WorkedValuesAndWhereTheyStop) {
  const struct {
    const char* name;
    PayoutFigures figures;
    std::size_t rows;
    PayoutStop stop;
    std::vector<RowText> some;
    const char* years;
  } cases[] = {
      {"used up in year 16",
       Figures(100000, 10000, 6, 3),
       16,
       PayoutStop::UsedUp,
       {{0, "1", "9700.00", "6000.00", "96000.00"},
        {1, "2", "9409.00", "5760.00", "91760.00"},
        {2, "3", "9126.73", "5505.60", "87265.60"},
        {14, "15", "6332.51", "956.39", "6896.14"},
        {15, "16", "6142.54", "413.77", "-2690.10"}},
       "15"},
      {"growing every year", Figures(100000, 5000, 6, 3), 50, PayoutStop::YearLimit, {}, "50++"},
      {"no inflation",
       Figures(50000, 10000, 5, 0),
       6,
       PayoutStop::UsedUp,
       {{0, "1", "10000.00", "2500.00", "42500.00"}, {5, "6", "10000.00", "", "-1014.35"}},
       "5"},
      {"declining but positive after 50 years",
       Figures(100000, 5300, 5, 0),
       50,
       PayoutStop::YearLimit,
       {{49, "50", "5300.00", "", "37195.54"}},
       "50"},
      {"no balance",
       Figures(0, 1000, 0, 0),
       1,
       PayoutStop::UsedUp,
       {{0, "1", "1000.00", "0.00", "-1000.00"}},
       " "},
      {"exactly used up",
       Figures(2000, 1000, 0, 0),
       2,
       PayoutStop::UsedUp,
       {{1, "2", "1000.00", "0.00", "0.00"}},
       "1"},
      {"a gain of ten million",
       Figures(10000000, 0, 100, 0),
       1,
       PayoutStop::LimitReached,
       {{0, "1", "0.00", "10000000.00", "20000000.00"}},
       "50++"},
      {"nothing at all",
       Figures(0, 0, 0, 0),
       1,
       PayoutStop::UsedUp,
       {{0, "1", "0.00", "0.00", "0.00"}},
       " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PayoutRows out = ComputePayoutRows(c.figures, kPayoutScreenYears);
    // This has to be an ASSERT: with fewer rows than expected, the at() below would throw instead
    // of reporting the count.
    ASSERT_EQ(out.rows.size(), c.rows);
    EXPECT_EQ(out.stop, c.stop);
    for (const RowText& r : c.some) {
      const PayoutRow& row = out.rows.at(static_cast<std::size_t>(r.index));
      EXPECT_EQ(std::to_string(row.year), r.year);
      EXPECT_EQ(Cents(row.income), r.income);
      if (*r.gain) {
        EXPECT_EQ(Cents(row.gain), r.gain);
      }
      EXPECT_EQ(Cents(row.balance), r.balance);
    }
    // An account used up in year 16 lasted 15 full years, hence "15", and one used up in its first
    // year gives a blank instead of "0". The cases that end above their starting balance give
    // "50++", even the one that stops after a single row, while the one that ends lower but still
    // positive gives "50".
    EXPECT_EQ(YearsToZeroText(c.figures.balance, out.finalBalance, out.stopYear), c.years);
  }
}

// The screen's limit ends these same figures after 50 rows with 37195.54 left. Under the print's
// limit they run on until the balance drops below zero in year 59.
TEST(PayoutRows, ThePrintsYearLimitGoesOnWhereTheScreensStops) {
  const PayoutRows print = ComputePayoutRows(Figures(100000, 5300, 5, 0), kPayoutPrintYears);
  ASSERT_EQ(print.rows.size(), 59u);
  EXPECT_EQ(Cents(print.rows.back().balance), "-738.30");
  EXPECT_EQ(print.stopYear, 59);

  const PayoutRows hundred = ComputePayoutRows(Figures(100000, 5000, 6, 3), kPayoutPrintYears);
  EXPECT_EQ(hundred.rows.size(), 100u);
  EXPECT_EQ(hundred.stop, PayoutStop::YearLimit);
  // At the year limit the stop year is one past the last row, 101 after 100 rows. For an account
  // that is used up it is the year of the last row itself, as with 59 above.
  EXPECT_EQ(hundred.stopYear, 101);
}

TEST(PayoutRows, InflationZeroKeepsTheIncomeAtTheWithdrawal) {
  for (const PayoutRow& r : ComputePayoutRows(Figures(100000, 5300, 5, 0), 50).rows)
    EXPECT_EQ(Cents(r.income), "5300.00") << r.year;
}

// The bounds are inclusive: exactly 10000000 and 100 pass, and one more is refused. Messages and
// file lines both run balance, payout, rate, inflation, so the payout comes before the rate
// although the texts hold them the other way round.
TEST(PayoutCheck, BoundsInTheCheckOrderAndTheStoredFile) {
  const std::string balance = "Initial balance cannot exceed $10 million!";
  const std::string payout = "Annual payout cannot exceed $10 million!";
  const std::string rate = "Rate of return cannot exceed 100%!";
  const std::string inflation = "Inflation cannot exceed 100% in this application!";
  // Texts in the record's order: balance, rate, payout, inflation.
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> messages;
    const char* file;
  } cases[] = {
      {{"100000", "6", "10000", "3"}, {}, "100000.00\n10000.00\n6.00\n3.00\n"},
      {{"10000000", "100", "10000000", "100"}, {}, "10000000.00\n10000000.00\n100.00\n100.00\n"},
      {{"10000001", "", "", ""}, {balance}, "10000001.00\n0.00\n0.00\n0.00\n"},
      {{"", "", "10000001", ""}, {payout}, "0.00\n10000001.00\n0.00\n0.00\n"},
      {{"", "101", "", ""}, {rate}, "0.00\n0.00\n101.00\n0.00\n"},
      {{"", "", "", "101"}, {inflation}, "0.00\n0.00\n0.00\n101.00\n"},
      {{"10000001", "101", "10000001", "101"},
       {balance, payout, rate, inflation},
       "10000001.00\n10000001.00\n101.00\n101.00\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckBounds(PayoutForm(), c.texts), c.messages);
    // The file text is compared for refused figures too: they are written as entered, not cut down
    // to the bound, and an empty text becomes 0.00.
    EXPECT_EQ(StoredFileText(PayoutForm(), c.texts), c.file);
  }
  // The file's lines go back into balance, payout, rate and inflation.
  std::vector<std::string> back(4);
  ApplyStoredFileText(PayoutForm(), "1\n2\n3\n4\n", back);
  EXPECT_EQ(back, (std::vector<std::string>{"1", "3", "2", "4"}));
}

// Box 102 holds the parameter row, 101 the table and 103 the years. The columns are separated by
// tabs, and the parameter row shows the payout before the rate, unlike the record.
TEST(PayoutScreen, TheParameterRowTheTableAndTheYearsBox) {
  const ScheduleScreen worked = PayoutScreen(Record("100000", "6", "10000", "3"));
  ASSERT_EQ(worked.boxes.size(), 3u);
  EXPECT_EQ(worked.Items(102), std::vector<std::string>{"100000.00\t10000.00\t6.00\t3.00"});
  ASSERT_EQ(worked.Items(101).size(), 16u);
  EXPECT_EQ(worked.Items(101)[0], "1\t9700.00\t6000.00\t96000.00");
  EXPECT_EQ(worked.Items(101)[15], "16\t6142.54\t413.77\t-2690.10");
  EXPECT_EQ(worked.Items(103), std::vector<std::string>{"15"});
  EXPECT_TRUE(worked.messages.empty());

  // With all figures zero the screen shows neither parameters nor table, although
  // ComputePayoutRows still returns one row for them.
  const ScheduleScreen zero = PayoutScreen(Record("", "", "", ""));
  EXPECT_TRUE(zero.Items(102).empty());
  EXPECT_TRUE(zero.Items(101).empty());
  EXPECT_EQ(zero.Items(103), std::vector<std::string>{" "});

  // The row of the limit's year is shown before the message.
  const ScheduleScreen limit = PayoutScreen(Record("10000000", "100", "", ""));
  EXPECT_EQ(limit.Items(101), std::vector<std::string>{"1\t0.00\t10000000.00\t20000000.00"});
  EXPECT_EQ(limit.Items(103), std::vector<std::string>{"50++"});
  EXPECT_EQ(limit.messages, std::vector<std::string>{"Account balance has exceeded $100 million!"});
}

// The blanks before the title differ by report kind: 23 for the print and 24 for the saved file.
// The parameter line brings its own line end, so the one added here makes an empty line above the
// column titles.
std::string Heading(int blanks, const std::string& parameterLine) {
  return Blanks(blanks) + "Pay-out Account Schedule\n\n" + "Initial balance:" + Blanks(4) +
         "Amt paid-out/year:" + Blanks(3) + "Interest(%):" + Blanks(3) + "Inflation(%):\n" +
         parameterLine + "\n" + "Year:" + Blanks(4) + "Income(inflation adjusted):" + Blanks(4) +
         "Gain for year:" + Blanks(2) + "Acct balance:\n";
}

// Takes the payout before the rate, in the order of the printed columns. The widths and gaps are
// written out as numbers so that a shifted column in the report fails the comparison.
std::string Parameters(const std::string& b0, const std::string& w, const std::string& r,
                       const std::string& i) {
  return Right(b0, 12) + Blanks(8) + Right(w, 11) + Blanks(9) + Right(r, 8) + Blanks(5) +
         Right(i, 12) + "\n";
}

std::string Row(const std::string& y, const std::string& v, const std::string& g,
                const std::string& b) {
  return Right(y, 3) + Blanks(11) + Right(v, 11) + Blanks(17) + Right(g, 10) + Blanks(4) +
         Right(b, 12) + "\n";
}

const std::string kYearsLine = "\nNumber of years to account balance zero: ";

TEST(PayoutReport, PrintAndSaveOfAnAccountUsedUpInFiveYears) {
  // Without interest or inflation every figure is exact: 10000 a year out of 50000.
  const TransferRecord record = Record("50000", "", "10000", "");
  const std::string parameters = Parameters("50000.00", "10000.00", "0.00", "0.00");
  const std::string rows =
      Row("1", "10000.00", "0.00", "40000.00") + Row("2", "10000.00", "0.00", "30000.00") +
      Row("3", "10000.00", "0.00", "20000.00") + Row("4", "10000.00", "0.00", "10000.00") +
      Row("5", "10000.00", "0.00", "0.00");
  // The print is filled with empty lines up to 54 table lines: 5 rows and 49 line ends. The saved
  // file has no fill and ends with the years line instead.
  EXPECT_EQ(PayoutReport(record, ReportKind::Print),
            Heading(23, parameters) + rows + std::string(49, '\n'));
  EXPECT_EQ(PayoutReport(record, ReportKind::Save),
            Heading(24, parameters) + rows + kYearsLine + "4");
}

TEST(PayoutReport, ZeroFiguresAndTheYearLimits) {
  const TransferRecord zero = Record("", "", "", "");
  // The print keeps its heading and a single zero row, filled up with 53 line ends, while the
  // saved file drops heading and table and holds just the years line.
  EXPECT_EQ(PayoutReport(zero, ReportKind::Print),
            Heading(23, Parameters("0.00", "0.00", "0.00", "0.00")) +
                Row("1", "0.00", "0.00", "0.00") + std::string(53, '\n'));
  EXPECT_EQ(PayoutReport(zero, ReportKind::Save), kYearsLine + " ");

  // Fifty rows and "50" in the file; 59 rows in the print, the last one
  // used up, and no fill once the table has passed 54 years.
  const TransferRecord fifty = Record("100000", "5", "5300", "");
  const auto rowCount = [](const std::string& report) {
    // The 14 skips "Acct balance:" and its line end. Whatever follows is counted by line ends, so
    // fill lines would count as rows too, and a count of exactly 59 below also shows that there is
    // no fill.
    const std::string table = report.substr(report.find("Acct balance:\n") + 14);
    return std::count(table.begin(), table.end(), '\n');
  };
  const std::string saved = PayoutReport(fifty, ReportKind::Save);
  EXPECT_EQ(saved.substr(saved.size() - kYearsLine.size() - 2), kYearsLine + "50");
  EXPECT_EQ(rowCount(saved), 50 + 1);  // and the empty line before the years line
  const std::string printed = PayoutReport(fifty, ReportKind::Print);
  EXPECT_EQ(rowCount(printed), 59);
  EXPECT_EQ(printed.substr(printed.size() - 9), " -738.30\n");
  // Searching back from just before the final line end finds the end of the row before. The
  // character after it starts the last row, whose first three characters are the year column.
  EXPECT_EQ(printed.substr(printed.rfind('\n', printed.size() - 2) + 1, 3), " 59");
}

}  // namespace
}  // namespace tb
