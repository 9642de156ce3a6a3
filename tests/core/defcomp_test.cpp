// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The deferred compensation without windows: the yearly rows, the close
// check and "dfdat.dll" with the balance in double precision, what the
// schedule shows, and the bytes of its print and its saved file, spelled out
// from the counted blanks.
#include "accounts/defcomp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Texts in the order of Defcmp_dataXfer: balance, deferral, periods, rate, years.
std::vector<std::string> Texts(const std::string& balance, const std::string& deferral,
                               const std::string& periods, const std::string& rate,
                               const std::string& years) {
  // The order is a contract: Record and the checks below take these texts by position, so a
  // swapped pair would land in another field without any compile error.
  return {balance, deferral, periods, rate, years};
}

// Builds the record the way the form lays it out, with buffer sizes taken from the form's own
// fields, so the figures are read back from text and not handed over as numbers.
TransferRecord Record(const std::vector<std::string>& texts) {
  TransferRecord r(DefcmpDataForm().BufferSizes());
  r.SetAll(texts);
  return r;
}

// Shared by the row, check, screen and report tests, so a change here means new expected figures
// in each of them. It defers 200 * 26 = 5200 a year.
const std::vector<std::string> kWorked = Texts("1000", "200", "26", "10", "3");

TEST(DefcompRows, WorkedValuesAndEdges) {
  // A year's deferrals earn half a year's interest, the opening balance a full one. Worked year 1:
  // 1000 * 10% + 5200 * 10% / 2 = 100 + 260 = 360, so the balance is 1000 + 5200 + 360 = 6560.
  // Year 2 gains 656 + 260 = 916. The investment column adds up the initial balance and the
  // deferrals without gains: 6200, 11400, 16600.
  const struct {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> rows;  // year, investment, gain, balance
    bool limit;
  } cases[] = {
      {"worked",
       kWorked,
       {{"1", "6200.00", "360.00", "6560.00"},
        {"2", "11400.00", "916.00", "12676.00"},
        {"3", "16600.00", "1527.60", "19403.60"}},
       false},
      // No pay periods: no deferrals, the initial balance grows alone.
      {"no pay periods",
       Texts("1000", "200", "", "10", "2"),
       {{"1", "1000.00", "100.00", "1100.00"}, {"2", "1000.00", "110.00", "1210.00"}},
       false},
      {"no years", Texts("1000", "200", "26", "10", "0"), {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DefcompRows out = ComputeDefcompRows(ReadDefcompFigures(Record(c.texts)));
    EXPECT_EQ(out.limitReached, c.limit);
    // An assertion that stops the test, since the loop below indexes out.rows by the expected
    // count and would read past the end of a shorter table.
    ASSERT_EQ(out.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(std::to_string(out.rows[i].year), c.rows[i][0]);
      EXPECT_EQ(Cents(out.rows[i].investment), c.rows[i][1]);
      EXPECT_EQ(Cents(out.rows[i].gain), c.rows[i][2]);
      EXPECT_EQ(Cents(out.rows[i].balance), c.rows[i][3]);
    }
  }
}

TEST(DefcompRows, TheBalanceLimitEndsTheTableBeforeItsYear) {
  // 10 million at 6 %: 97.0 million after 39 years, 102.9 million in the 40th.
  const DefcompRows out =
      ComputeDefcompRows(ReadDefcompFigures(Record(Texts("10000000", "", "", "6", "50"))));
  EXPECT_TRUE(out.limitReached);
  ASSERT_EQ(out.rows.size(), 39u);
  // The year that crosses the limit leaves no row, so the last row kept is still below it.
  EXPECT_LT(out.rows.back().balance, kDefcompBalanceLimit);
}

// The bounds are inclusive: the case with every figure at its maximum gives no message, and one
// step above gives one. Messages come in the order of the fields. The years are cut to a whole
// number before the comparison, so 50.9 counts as 50 and passes.
TEST(DefcompCheck, BoundsAndTheStoredFile) {
  const std::string balance = "Initial balance cannot exceed $10 million!";
  const std::string deferral = "Deferrments cannot exceed $100000!";
  const std::string periods = "Payperiods cannot exceed 52!";
  const std::string rate = "Rate of return cannot exceed 100%!";
  const std::string years = "Years in system cannot exceed 50!";
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> messages;
    const char* file;
  } cases[] = {
      {kWorked, {}, "1000.00\n200.00\n26\n10.00\n3\n"},
      {Texts("10000000", "100000", "52", "100", "50"),
       {},
       "10000000.00\n100000.00\n52\n100.00\n50\n"},
      // Single precision would make it 10000000.00; the balance is a double.
      {Texts("9999999.9", "", "", "", ""), {}, "9999999.90\n0.00\n0\n0.00\n0\n"},
      // The check reads "9999999.9" of it.
      {Texts("9999999.99", "", "", "", ""), {}, "9999999.90\n0.00\n0\n0.00\n0\n"},
      {Texts("10000001", "", "", "", ""), {balance}, "10000001.00\n0.00\n0\n0.00\n0\n"},
      {Texts("", "100001", "", "", ""), {deferral}, "0.00\n100001.00\n0\n0.00\n0\n"},
      {Texts("", "", "53", "", ""), {periods}, "0.00\n0.00\n53\n0.00\n0\n"},
      {Texts("", "", "", "101", ""), {rate}, "0.00\n0.00\n0\n101.00\n0\n"},
      {Texts("", "", "", "", "51"), {years}, "0.00\n0.00\n0\n0.00\n51\n"},
      {Texts("", "", "", "", "50.9"), {}, "0.00\n0.00\n0\n0.00\n50\n"},
      {Texts("10000001", "100001", "53", "101", "51"),
       {balance, deferral, periods, rate, years},
       "10000001.00\n100001.00\n53\n101.00\n51\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts[0] + "|" + c.texts[4]);
    EXPECT_EQ(CheckBounds(DefcmpDataForm(), c.texts), c.messages);
    // The file text is expected for figures out of bounds as well: formatting the file and
    // checking the bounds are separate calls, and neither depends on the other's result.
    EXPECT_EQ(StoredFileText(DefcmpDataForm(), c.texts), c.file);
  }
  // Every box holds 24 characters.
  for (const FieldSpec& field : DefcmpDataForm().fields) EXPECT_EQ(field.limit, 25) << field.id;
}

TEST(DefcompScreen, TheParameterRowAndTheTable) {
  // Box 102 holds the parameter row and box 101 the yearly table, with columns parted by tabs. The
  // parameter row runs years, deferral, periods, rate, balance, which is not the order of the
  // record.
  const ScheduleScreen worked = DefcompScreen(Record(kWorked));
  ASSERT_EQ(worked.boxes.size(), 2u);
  EXPECT_EQ(worked.Items(102), std::vector<std::string>{"3\t200.00\t26\t10.00\t1000.00"});
  EXPECT_EQ(worked.Items(101), (std::vector<std::string>{"1\t6200.00\t360.00\t6560.00",
                                                         "2\t11400.00\t916.00\t12676.00",
                                                         "3\t16600.00\t1527.60\t19403.60"}));
  EXPECT_TRUE(worked.messages.empty());

  // With all figures zero even the parameter row is left out, whereas the print still shows one.
  const ScheduleScreen zero = DefcompScreen(Record(Texts("", "", "", "", "")));
  EXPECT_TRUE(zero.Items(102).empty());
  EXPECT_TRUE(zero.Items(101).empty());

  // Reaching the limit adds a message but keeps the 39 rows computed before it.
  const ScheduleScreen limit = DefcompScreen(Record(Texts("10000000", "", "", "6", "50")));
  EXPECT_EQ(limit.Items(101).size(), 39u);
  EXPECT_EQ(limit.messages, std::vector<std::string>{"Account balance has exceeded $100 million!"});
}

// Only the indent of the title differs between the two outputs: 23 blanks in the print, 20 in the
// saved file. The parameter line brings its own line end, so the extra one here makes the empty
// line above the column titles.
std::string Heading(int blanks, const std::string& parameterLine) {
  return Blanks(blanks) + "Deferred Compensation Schedule\n\n" + "Years:" + Blanks(2) +
         "Amount deferred:" + Blanks(5) + "Payperiods:" + Blanks(5) + "Interest:" + Blanks(7) +
         "Initial balance:\n" + parameterLine + "\n" + "Year:" + Blanks(7) +
         "Amount deferred:" + Blanks(5) + "Gain for year:" + Blanks(5) + "Account balance:\n";
}

// Takes the figures in the order of the printed columns, not that of Texts. Each is already
// formatted and is only padded on the left to its column's width, so an empty text for the years
// gives three blanks.
std::string Parameters(const std::string& n, const std::string& a, const std::string& periods,
                       const std::string& r, const std::string& b0) {
  return Right(n, 3) + Blanks(7) + Right(a, 8) + Blanks(8) + Right(periods, 8) + Blanks(8) +
         Right(r, 10) + Blanks(9) + Right(b0, 10) + "\n";
}

std::string Row(const std::string& y, const std::string& t, const std::string& g,
                const std::string& b) {
  return Right(y, 3) + Blanks(9) + Right(t, 10) + Blanks(10) + Right(g, 10) + Blanks(11) +
         Right(b, 10) + "\n";
}

TEST(DefcompReport, PrintAndSave) {
  const std::string parameters = Parameters("3", "200.00", "26", "10.00", "1000.00");
  const std::string rows = Row("1", "6200.00", "360.00", "6560.00") +
                           Row("2", "11400.00", "916.00", "12676.00") +
                           Row("3", "16600.00", "1527.60", "19403.60");
  // The print is filled up with 54 line ends less the term in years, here 54 - 3 = 51; the saved
  // file gets none.
  EXPECT_EQ(DefcompReport(Record(kWorked), ReportKind::Print),
            Heading(23, parameters) + rows + std::string(51, '\n'));
  EXPECT_EQ(DefcompReport(Record(kWorked), ReportKind::Save), Heading(20, parameters) + rows);

  // Five pay periods show as 05.
  const std::string five = DefcompReport(Record(Texts("", "", "5", "", "")), ReportKind::Save);
  // One figure other than zero is enough for the file to have its heading and parameter line, even
  // though a term of no years leaves the table empty.
  EXPECT_EQ(five, Heading(20, Parameters("", "0.00", "05", "0.00", "0.00")));
}

TEST(DefcompReport, ZeroFiguresAndTheLimit) {
  const TransferRecord zero = Record(Texts("", "", "", "", ""));
  EXPECT_EQ(DefcompReport(zero, ReportKind::Save), "");
  // The years show as three blanks and the pay periods as 00.
  EXPECT_EQ(DefcompReport(zero, ReportKind::Print),
            Heading(23, Parameters("", "0.00", "00", "0.00", "0.00")) + std::string(54, '\n'));

  // The limit in year 40 of 50: 39 rows and 4 fill lines.
  const std::string print =
      DefcompReport(Record(Texts("10000000", "", "", "6", "50")), ReportKind::Print);
  // 17 is the length of the searched title with its line end, so the table starts at the first
  // yearly row.
  const std::string table = print.substr(print.find("Account balance:\n") + 17);
  // The fill follows the term asked for, not the rows shown: 54 - 50 = 4, although the table
  // stopped after 39.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 39 + 4);
  // Five line ends in a row are the last row's own and the 4 of the fill; the next check makes
  // sure there is no sixth.
  EXPECT_EQ(table.substr(table.size() - 5), "\n\n\n\n\n");
  EXPECT_NE(table.substr(table.size() - 6, 1), "\n");
}

}  // namespace
}  // namespace tb
