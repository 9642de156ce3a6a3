// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The 401K account without windows: the employer's match and the yearly
// rows, the close check and "kdat.dll", the getters' conversions, what the
// schedule shows, and the bytes of its print and its saved file. Expected
// texts are spelled out from the report's counted blanks.
#include "accounts/acct401k.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Texts in the order of acct401kXfer.
struct Texts {
  // The order of these members is the record's order, and the aggregate initialisers below rely on
  // it. An omitted text is empty, so Texts{} is a record with nothing typed.
  std::string contribution, rate, limit, periods, match, years, balance;
  // CheckBounds and StoredFileText match texts to boxes by position, so this list must change
  // together with the form's field order.
  std::vector<std::string> List() const {
    return {contribution, rate, limit, periods, match, years, balance};
  }
  // Builds the record through the form's own buffer sizes, so the getters, the screen and the
  // report read the texts as the dialog's boxes would hold them.
  TransferRecord Record() const {
    TransferRecord r(Acct401kForm().BufferSizes());
    r.SetAll(List());
    return r;
  }
};

// Each year adds 12 x 100 of one's own and 12 x 50 from the employer. The gain is 8 % of the
// opening balance plus half of the year's deposits: 0.08 x (1000 + 900) = 152, which leaves 1000 +
// 1800 + 152 = 2952.
const Texts kWorked{"100", "8", "150", "12", "50", "3", "1000"};

// Sets the figures directly, so the row tests do not depend on how texts are converted. The
// arguments are not in record order: the match limit and percent come before the pay periods, and
// the rate after them.
Acct401kFigures Figures(float c, float l, float p, int16_t n, float r, float b0, int16_t years) {
  Acct401kFigures f;
  f.contribution = c;
  f.matchLimit = l;
  f.matchPercent = p;
  f.payPeriods = n;
  f.rate = r;
  f.balance = b0;
  f.years = years;
  return f;
}

// The match is the percentage of the contribution or of the limit, whichever is smaller. With 200
// paid in and a limit of 150, 50 % gives 75 per pay and 900 a year. A limit of 0 therefore means
// no match, not an unlimited one.
TEST(Acct401kRows, WorkedValues) {
  const struct {
    const char* name;
    Acct401kFigures figures;
    const char* match;
    // The second and third columns are running totals, while the gain belongs to its year alone:
    // 1200 becomes 2400 in year 2, but the gain goes from 152.00 to 308.16.
    std::vector<std::vector<std::string>> rows;  // year, yours, employer, gain, balance
  } cases[] = {
      {"under the limit",
       Figures(100, 150, 50, 12, 8, 1000, 3),
       "50.00",
       {{"1", "1200.00", "600.00", "152.00", "2952.00"},
        {"2", "2400.00", "1200.00", "308.16", "5060.16"},
        {"3", "3600.00", "1800.00", "476.81", "7336.97"}}},
      {"the limit applies",
       Figures(200, 150, 50, 12, 8, 1000, 1),
       "75.00",
       {{"1", "2400.00", "900.00", "212.00", "4512.00"}}},
      {"no limit, no match",
       Figures(100, 0, 50, 12, 8, 1000, 1),
       "0.00",
       {{"1", "1200.00", "0.00", "128.00", "2328.00"}}},
      {"a limit equal to the contribution",
       Figures(100, 100, 50, 12, 8, 1000, 1),
       "50.00",
       {{"1", "1200.00", "600.00", "152.00", "2952.00"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The match is per pay period; the rows multiply it by the pay periods.
    EXPECT_EQ(Cents(EmployerMatch(c.figures)), c.match);
    const Acct401kRows out = ComputeAcct401kRows(c.figures);
    EXPECT_FALSE(out.limitReached);
    // Must stop the test on a mismatch, because the loop indexes both lists by the expected count.
    ASSERT_EQ(out.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const Acct401kRow& r = out.rows[i];
      EXPECT_EQ(std::to_string(r.year), c.rows[i][0]);
      EXPECT_EQ(Cents(r.contributed), c.rows[i][1]);
      EXPECT_EQ(Cents(r.fromEmployer), c.rows[i][2]);
      EXPECT_EQ(Cents(r.gain), c.rows[i][3]);
      EXPECT_EQ(Cents(r.balance), c.rows[i][4]);
    }
  }
}

TEST(Acct401kRows, TheLimitEndsTheTableBeforeItsYear) {
  // 10 million at 8 %: 93.2 million after 29 years, 100.6 million in the 30th.
  const Acct401kRows out = ComputeAcct401kRows(Figures(0, 0, 0, 0, 8, 10000000, 40));
  EXPECT_TRUE(out.limitReached);
  // The year that would cross the limit gets no row, so the table stops at 29 although 40 were
  // asked for. A failed count has to end the test before back() is called on what may be an empty
  // list.
  ASSERT_EQ(out.rows.size(), 29u);
  EXPECT_LT(out.rows.back().balance, kAcct401kLimit);

  // A gain of 100 million ends it as well as the balance.
  const Acct401kRows gain = ComputeAcct401kRows(Figures(0, 0, 0, 0, 100, 10000000, 5));
  EXPECT_TRUE(gain.limitReached);
  EXPECT_EQ(gain.rows.size(), 3u);  // 20, 40, 80 million; 160 in year 4
  // A term of 0 gives an empty table even when there are contributions and a balance.
  EXPECT_TRUE(ComputeAcct401kRows(Figures(100, 0, 0, 12, 8, 1000, 0)).rows.empty());
}

// Every bound is inclusive: the largest figure passes and the next whole one is refused. Empty
// texts pass, so each case can leave the other boxes blank and show one message by itself.
TEST(Acct401kCheck, BoundsAtAndJustAboveEachLimit) {
  const std::string contribution = "Contributions cannot exceed $1 million!";
  const std::string rate = "Rate of return cannot exceed 100%!";
  const std::string limit = "Amount matched cannot exceed $100,000!";
  const std::string periods = "Can't have more than 52 pay periods per year!";
  const std::string match = "They can't match more than 100%!";
  const std::string years = "Term cannot exceed 50 years!";
  const std::string balance = "Initial balance cannot exceed $10 million!";
  const struct {
    Texts texts;
    std::vector<std::string> messages;
  } cases[] = {
      {{"1000000", "100", "100000", "52", "100", "50", "10000000"}, {}},
      {{"1000001", "", "", "", "", "", ""}, {contribution}},
      {{"", "101", "", "", "", "", ""}, {rate}},
      {{"", "", "100001", "", "", "", ""}, {limit}},
      {{"", "", "", "53", "", "", ""}, {periods}},
      {{"", "", "", "52.9", "", "", ""}, {}},  // leading digits: 52
      {{"", "", "", "", "101", "", ""}, {match}},
      {{"", "", "", "", "", "51", ""}, {years}},
      {{"", "", "", "", "", "50.9", ""}, {}},  // a double truncated: 50
      {{"", "", "", "", "", "5e1", ""}, {}},   // 50 as a double
      {{"", "", "", "", "", "5.1e1", ""}, {years}},
      {{"", "", "", "", "", "", "10000001"}, {balance}},
      // Three over their bounds: three messages in the order of the table.
      {{"1000001", "", "", "53", "", "", "10000001"}, {contribution, periods, balance}},
      {{"9999999", "101", "999999", "99", "101", "99", "99999999"},
       {contribution, rate, limit, periods, match, years, balance}},
  };
  // Comparing the whole list also proves that no other message appears and that several come in
  // the order of the bounds.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.periods + "|" + c.texts.years);
    EXPECT_EQ(CheckBounds(Acct401kForm(), c.texts.List()), c.messages);
  }
}

// Amounts and rates are written with two decimals, the pay periods and years as whole numbers. The
// last case shows the two readings apart: "1e2" is 1 as pay periods, by its leading digits, and
// 100 as years, by its value as a double.
TEST(Acct401kCheck, StoredFileHoldsTheCheckedFigures) {
  const struct {
    Texts texts;
    const char* file;
  } cases[] = {
      {kWorked, "100.00\n8.00\n150.00\n12\n50.00\n3\n1000.00\n"},
      // Refused figures are stored as checked; the years truncated, the
      // pay periods by their digits.
      {{"1000001", "", "", "52.9", "", "50.9", "10000001"},
       "1000001.00\n0.00\n0.00\n52\n0.00\n50\n10000001.00\n"},
      {{"", "", "", "1e2", "", "1e2", ""}, "0.00\n0.00\n0.00\n1\n0.00\n100\n0.00\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredFileText(Acct401kForm(), c.texts.List()), c.file);
}

// The getters read these two boxes the other way round from the check. "1e1" is 10 pay periods and
// 1 year here, while the check's rules make it 1 pay period and 10 years. Neither conversion can
// stand in for the other.
TEST(Acct401kGetters, ThePayPeriodsAreTruncatedAndTheYearsTakeTheirDigits) {
  const struct {
    const char* periods;
    const char* years;
    float periodsFigure;
    int16_t payPeriods;
    int16_t yearsCount;
  } cases[] = {
      {"12.9", "3", 12.9f, 12, 3},
      {"", "", 0, 0, 0},
      {"26", "3.9", 26, 26, 3},
      {"1e1", "1e1", 10, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.periods) + "|" + c.years);
    const Acct401kFigures f =
        ReadAcct401kFigures(Texts{"100", "8", "150", c.periods, "50", c.years, "1000"}.Record());
    // The pay periods are kept twice: with their fraction in payPeriodsFigure, and truncated in
    // payPeriods.
    EXPECT_FLOAT_EQ(f.payPeriodsFigure, c.periodsFigure);
    EXPECT_EQ(f.payPeriods, c.payPeriods);
    EXPECT_EQ(f.years, c.yearsCount);
  }
  // 12.9 pay periods count as 12 in the schedule.
  const Acct401kRows rows = ComputeAcct401kRows(
      ReadAcct401kFigures(Texts{"100", "8", "150", "12.9", "50", "1", "1000"}.Record()));
  ASSERT_EQ(rows.rows.size(), 1u);
  // With the fraction kept, the year would show 100 x 12.9 = 1290.00.
  EXPECT_EQ(Cents(rows.rows[0].contributed), "1200.00");
}

// The parameter row has its own column order: years, contribution, percent matched, match limit,
// rate, balance. The limit follows the percentage here, though it precedes it in the record.
TEST(Acct401kScreen, TheParameterRowAndTheTable) {
  const ScheduleScreen worked = Acct401kScreen(kWorked.Record());
  ASSERT_EQ(worked.boxes.size(), 2u);
  EXPECT_EQ(worked.Items(101), std::vector<std::string>{"3\t100.00\t50.00\t150.00\t8.00\t1000.00"});
  EXPECT_EQ(worked.Items(102), (std::vector<std::string>{"1\t1200.00\t600.00\t152.00\t2952.00",
                                                         "2\t2400.00\t1200.00\t308.16\t5060.16",
                                                         "3\t3600.00\t1800.00\t476.81\t7336.97"}));
  EXPECT_TRUE(worked.messages.empty());

  // Years 0 with the other figures set: a parameter row and no rows.
  const ScheduleScreen noYears =
      Acct401kScreen(Texts{"100", "8", "150", "12", "50", "0", "1000"}.Record());
  // A single figure other than zero is enough for the parameter row; the table's rows depend on
  // the years.
  EXPECT_EQ(noYears.Items(101).size(), 1u);
  EXPECT_TRUE(noYears.Items(102).empty());

  // Only the pay periods set: the parameter row, which does not show them.
  const ScheduleScreen periodsOnly = Acct401kScreen(Texts{"", "", "", "12", "", "", ""}.Record());
  // All the shown figures are zero, yet the row is there: the test for an empty record also looks
  // at the pay periods.
  EXPECT_EQ(periodsOnly.Items(101), std::vector<std::string>{"0\t0.00\t0.00\t0.00\t0.00\t0.00"});

  const ScheduleScreen limit =
      Acct401kScreen(Texts{"", "8", "", "", "", "40", "10000000"}.Record());
  // The message comes in addition to the 29 rows that stay below the limit; the rows are not
  // withdrawn.
  EXPECT_EQ(limit.Items(102).size(), 29u);
  EXPECT_EQ(limit.messages, std::vector<std::string>{"Account has exceeded $100 million!"});
}

// The parameter line brings its own line end, so the "\n" after it makes the empty line before the
// table titles. SaveHeading works the same way.
std::string PrintHeading(const std::string& parameterLine) {
  return Blanks(21) + "401K Schedule\n\n" + "Years:" + Blanks(2) + "Deposit/pay:" + Blanks(2) +
         "% matched:" + Blanks(8) + "Up to (%):" + Blanks(6) + "Interest:" + Blanks(2) +
         "Int balance:\n" + parameterLine + "\n" + "Year:" + Blanks(5) + "Invested:" + Blanks(4) +
         "From employer:" + Blanks(2) + "Gain for year:" + Blanks(3) + "Account balance:\n";
}

// Kept apart from PrintHeading because the saved file has different bytes: 20 blanks before the
// title instead of 21, other column words and other gaps.
std::string SaveHeading(const std::string& parameterLine) {
  return Blanks(20) + "401K Schedule\n\n" + "Years:" + Blanks(2) + "Deposit/pay:" + Blanks(2) +
         "% Matched:" + Blanks(5) + "Up to ($):" + Blanks(6) + "Interest:" + Blanks(3) +
         "Int balance:\n" + parameterLine + "\n" + "Year:" + Blanks(5) + "Invested:" + Blanks(4) +
         "From employer:" + Blanks(3) + "Gain/year:" + Blanks(4) + "Account balance:\n";
}

// Takes the columns in the order of the screen's parameter row, so the match percent comes before
// the limit.
std::string Parameters(const std::string& n, const std::string& c, const std::string& p,
                       const std::string& l, const std::string& r, const std::string& b0) {
  return Right(n, 3) + Blanks(6) + Right(c, 8) + Blanks(5) + Right(p, 8) + Blanks(6) + Right(l, 8) +
         Blanks(7) + Right(r, 8) + Blanks(5) + Right(b0, 11) + "\n";
}

// The balance column is 11 wide, which holds any amount below the limit: 99999999.99 has 11
// characters.
std::string Row(const std::string& y, const std::string& yours, const std::string& employer,
                const std::string& gain, const std::string& balance) {
  return Right(y, 3) + Blanks(6) + Right(yours, 9) + Blanks(6) + Right(employer, 9) + Blanks(6) +
         Right(gain, 9) + Blanks(6) + Right(balance, 11) + "\n";
}

const std::string kWorkedRows = Row("1", "1200.00", "600.00", "152.00", "2952.00") +
                                Row("2", "2400.00", "1200.00", "308.16", "5060.16") +
                                Row("3", "3600.00", "1800.00", "476.81", "7336.97");

TEST(Acct401kReport, PrintAndSaveOfTheWorkedAccount) {
  const std::string parameters = Parameters("3", "100.00", "50.00", "150.00", "8.00", "1000.00");
  // The print is filled up to 54 table lines, so three years leave 54 - 3 = 51 empty lines. The
  // saved file ends with its last row.
  EXPECT_EQ(Acct401kReport(kWorked.Record(), ReportKind::Print),
            PrintHeading(parameters) + kWorkedRows + std::string(51, '\n'));
  EXPECT_EQ(Acct401kReport(kWorked.Record(), ReportKind::Save),
            SaveHeading(parameters) + kWorkedRows);
}

TEST(Acct401kReport, ZeroFiguresAndTheLimit) {
  const TransferRecord zero = Texts{}.Record();
  // A record of zeros saves nothing at all, not even the heading, but still prints one. In that
  // print the years column is blank instead of 0.
  EXPECT_EQ(Acct401kReport(zero, ReportKind::Save), "");
  EXPECT_EQ(
      Acct401kReport(zero, ReportKind::Print),
      PrintHeading(Parameters("", "0.00", "0.00", "0.00", "0.00", "0.00")) + std::string(54, '\n'));

  // The limit in year 30 of 40: 29 rows, and 54 - 40 fill lines.
  const std::string print =
      Acct401kReport(Texts{"", "8", "", "", "", "40", "10000000"}.Record(), ReportKind::Print);
  // 17 is the length of "Account balance:\n", so the tail starts at the first row.
  const std::string tail = print.substr(print.find("Account balance:\n") + 17);
  EXPECT_EQ(std::count(tail.begin(), tail.end(), '\n'), 29 + 14);
  // The first of these 15 line ends closes row 29 and the other 14 are fill. The fill follows the
  // 40 years asked for; counted from the rows written it would be 54 - 29 = 25.
  EXPECT_EQ(tail.substr(tail.size() - 15), "\n" + std::string(14, '\n'));
}

}  // namespace
}  // namespace tb
