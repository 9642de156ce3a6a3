// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The savings account without windows: the yearly rows, the close check and
// "savedat.dll", what the schedule shows, and the bytes of its print and its
// saved file. Expected texts are spelled out from the report's counted blanks.
#include "accounts/savings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The heading block of the report, blank runs as counted for the report lines.
std::string Heading(const std::string& parameterLine) {
  // The parameter line brings its own line end, so the "\n" after it makes a blank line above the
  // column titles. The block is six lines in all, which the fill counts of the print build on.
  return Blanks(17) + "Savings Account Schedule\n\n" + "Initial Balance:" + Blanks(4) +
         "Monthly Deposit:" + Blanks(5) + "Interest(%):" + Blanks(3) + "Taxrate(%):\n" +
         parameterLine + "\n" + "Year:" + Blanks(9) + "Interest for year:" + Blanks(6) +
         "Account Balance:\n";
}

// Texts in the order of SaveXfer: balance, rate, deposit, tax, years.
struct Texts {
  // Rate comes before deposit here, while SavingsFigures and the parameter row put the deposit
  // first. Swapping the two in a new case still compiles and gives other figures.
  std::string balance, rate, deposit, tax, years;
  std::vector<std::string> List() const { return {balance, rate, deposit, tax, years}; }
  // The record is filled without CheckBounds, so a test can hand on figures that the check would
  // refuse, such as a term of 99 years.
  TransferRecord Record() const {
    TransferRecord r(SaveForm().BufferSizes());
    r.SetAll(List());
    return r;
  }
};

struct WorkedRows {
  const char* name;
  // Initialized as balance, deposit, rate, tax, years.
  SavingsFigures figures;
  std::vector<std::vector<std::string>> rows;  // year, gain, balance
};

TEST(SavingsRows, WorkedValues) {
  // In the first case the gain of year 1 is 1000 x 5% = 50 plus half a year's interest on the
  // deposits, 1200 x 5% / 2 = 30, so 80. The balance is 1000 + 1200 + 80 = 2280. At 28% tax the
  // gain still shows as 80, but 57.60 of it is added, which gives 2257.60, and the next year's
  // interest starts from that lower balance.
  const WorkedRows cases[] = {
      {"no tax",
       {1000, 100, 5, 0, 3},
       {{"1", "80.00", "2280.00"}, {"2", "144.00", "3624.00"}, {"3", "211.20", "5035.20"}}},
      {"tax 28",
       {1000, 100, 5, 28, 3},
       {{"1", "80.00", "2257.60"}, {"2", "142.88", "3560.47"}, {"3", "208.02", "4910.25"}}},
      {"balance only",
       {10000, 0, 4, 0, 2},
       {{"1", "400.00", "10400.00"}, {"2", "416.00", "10816.00"}}},
  };
  for (const WorkedRows& c : cases) {
    SCOPED_TRACE(c.name);
    const SavingsRows out = ComputeSavingsRows(c.figures);
    EXPECT_FALSE(out.limitReached);
    ASSERT_EQ(out.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(std::to_string(out.rows[i].year), c.rows[i][0]);
      // Compared as text in cents, because the float results seldom equal a decimal figure
      // exactly.
      EXPECT_EQ(Cents(out.rows[i].gain), c.rows[i][1]);
      EXPECT_EQ(Cents(out.rows[i].balance), c.rows[i][2]);
    }
  }
}

TEST(SavingsRows, FullTaxKeepsOnlyTheDepositsButShowsTheWholeGain) {
  const SavingsRows out = ComputeSavingsRows({1000, 100, 5, 100, 3});
  ASSERT_EQ(out.rows.size(), 3u);
  float before = 1000;
  for (const SavingsRow& r : out.rows) {
    EXPECT_GT(r.gain, 0.0f);
    // The whole gain goes to tax, so the balance grows by the deposits alone, 12 x 100 a year,
    // while the gain column stays above 0.
    EXPECT_FLOAT_EQ(r.balance, before + 1200);
    before = r.balance;
  }
  EXPECT_EQ(Cents(out.rows[0].gain), "80.00");
}

TEST(SavingsRows, NoRowsWithoutYears) {
  EXPECT_TRUE(ComputeSavingsRows({1000, 100, 5, 0, 0}).rows.empty());
  // A negative term has to count as no rows. Taken as an unsigned count it would become a huge
  // one.
  EXPECT_TRUE(ComputeSavingsRows({1000, 100, 5, 0, -3}).rows.empty());
}

TEST(SavingsRows, TheBalanceLimitEndsTheTableBeforeItsYear) {
  // 10 million at 40 %: 75.3 million after six years, 105.4 million in the seventh.
  const SavingsRows crossing = ComputeSavingsRows({10000000, 0, 40, 0, 20});
  EXPECT_TRUE(crossing.limitReached);
  // The row that would cross the limit is left out, so the last row shown is still below it,
  // although 20 years were asked for.
  ASSERT_EQ(crossing.rows.size(), 6u);
  EXPECT_LT(crossing.rows.back().balance, kSavingsBalanceLimit);

  // Reaching exactly 100 million ends it too.
  const SavingsRows exact = ComputeSavingsRows({50000000, 0, 100, 0, 5});
  EXPECT_TRUE(exact.limitReached);
  EXPECT_TRUE(exact.rows.empty());
}

TEST(SavingsRows, TheLongestTermThatARecordCanHoldDoesNotWrapTheYear) {
  // A record text of more than 9 characters passes the check as 0 years.
  const SavingsFigures f = ReadSavingsFigures(Texts{"", "", "", "", "00000000032767"}.Record());
  ASSERT_EQ(f.years, 32767);
  const SavingsRows out = ComputeSavingsRows(f);
  ASSERT_EQ(out.rows.size(), 32767u);
  EXPECT_EQ(out.rows.back().year, 32767);
}

TEST(SaveCheck, BoundsAtAndJustAboveEachLimit) {
  struct Case {
    Texts texts;
    // Empty when the figures pass.
    std::vector<std::string> messages;
  };
  const std::string balance = "Initial balance cannot exceed $10 million!";
  const std::string rate = "Interest cannot exceed 100%!";
  const std::string deposit = "Monthly deposits cannot exceed $1 million!";
  const std::string tax = "Tax rate cannot exceed 100%!";
  const std::string years = "Term cannot exceed 50 years!";
  // The limits themselves pass, so the comparison is a strict "greater than". Each text is cut to
  // nine characters before it is read, which lets "10000000.01" through as 10000000 and
  // "0000000051" as 5. The term 65546 is 65536 + 10 and would pass as 10 if it wrapped to 16 bits.
  // The check goes on after a failing figure, so several messages can come from one call.
  const Case cases[] = {
      {{"10000000", "100", "1000000", "100", "50"}, {}},
      {{"10000001", "", "", "", ""}, {balance}},
      {{"10000000.01", "", "", "", ""}, {}},  // the check reads "10000000."
      {{"", "100.01", "", "", ""}, {rate}},
      {{"", "", "1000001", "", ""}, {deposit}},
      {{"", "", "", "100.01", ""}, {tax}},
      {{"", "", "", "", "51"}, {years}},
      {{"", "", "", "", "65546"}, {years}},  // saturates, does not wrap to 10
      {{"", "", "", "", "0000000051"}, {}},  // the check reads "000000005"
      // Two failing figures: two messages in the order of the table.
      {{"10000001", "101", "", "", ""}, {balance, rate}},
      {{"99999999", "101", "1000001", "101", "99"}, {balance, rate, deposit, tax, years}},
  };
  for (const Case& c : cases) {
    // The cases have no names, so the five texts joined by bars tell which one failed.
    SCOPED_TRACE(c.texts.balance + "|" + c.texts.rate + "|" + c.texts.deposit + "|" + c.texts.tax +
                 "|" + c.texts.years);
    EXPECT_EQ(CheckBounds(SaveForm(), c.texts.List()), c.messages);
  }
}

TEST(SaveCheck, StoredFileHoldsTheCheckedFigures) {
  struct Case {
    Texts texts;
    const char* file;
  };
  // "1000000.005" is cut to "1000000.0", and the ten-character term to 5. Floats near 1234567.8
  // lie 0.125 apart, so the nearest is 1234567.75; near 999999999 they lie 64 apart, which gives
  // 1000000000. The float for 5.055 is slightly below it and prints as 5.05. Empty texts are
  // stored as zeros. Two of these figures are above their limits, so writing the file does not
  // depend on the check passing.
  const Case cases[] = {
      {{"1000", "5", "100", "", "10"}, "1000.00\n5.00\n100.00\n0.00\n10\n"},
      // Only 9 characters are read; the stored value is the float's.
      {{"1000000.005", "5.055", "1234567.8", "", "0000000051"},
       "1000000.00\n5.05\n1234567.75\n0.00\n5\n"},
      {{"999999999", "", "", "", ""}, "1000000000.00\n0.00\n0.00\n0.00\n0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredFileText(SaveForm(), c.texts.List()), c.file);
  EXPECT_STREQ(SaveForm().storedFile, "savedat.dll");
}

TEST(SaveCheck, BoxesAreTheDialogsInTransferOrder) {
  const InputForm& form = SaveForm();
  // The rate box is 103 and the deposit box 102, so the transfer order is not the order of the
  // ids. Sorting the fields by id would exchange rate and deposit in the record and in the stored
  // file.
  const int ids[] = {101, 103, 102, 104, 105};
  ASSERT_EQ(form.fields.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(form.fields[i].id, ids[i]);
    EXPECT_STREQ(form.fields[i].filter, "0-9.");
    EXPECT_EQ(form.fields[i].limit, 255);
  }
  EXPECT_STREQ(form.fields[0].label, "Initial account balance:");
  EXPECT_STREQ(form.fields[4].label, "Number of years saving:");
}

TEST(SavingsFiguresFromRecord, GettersReadTheWholeText) {
  // Reading stops at the second point, so "1.2.3" gives 1.2. The term is read past the ninth
  // character and gives 51, where the check and the stored file take the same text as 5.
  const SavingsFigures f =
      ReadSavingsFigures(Texts{"1.2.3", "5", "100", "28", "0000000051"}.Record());
  EXPECT_FLOAT_EQ(f.balance, 1.2f);
  EXPECT_FLOAT_EQ(f.rate, 5);
  EXPECT_FLOAT_EQ(f.deposit, 100);
  EXPECT_FLOAT_EQ(f.tax, 28);
  EXPECT_EQ(f.years, 51);
  // The fraction of a term is dropped, not rounded up.
  EXPECT_EQ(ReadSavingsFigures(Texts{"", "", "", "", "5.5"}.Record()).years, 5);
  const SavingsFigures empty = ReadSavingsFigures(Texts{}.Record());
  EXPECT_EQ(empty.balance, 0);
  EXPECT_EQ(empty.years, 0);
}

TEST(SavingsScreen, ParameterRowAndTableRows) {
  const ScheduleScreen s = SavingsScreen(Texts{"1000", "5", "100", "28", "3"}.Record());
  ASSERT_EQ(s.boxes.size(), 2u);
  // The texts are given as balance, rate, deposit, tax, but the row shows the deposit before the
  // rate.
  EXPECT_EQ(s.Items(102), std::vector<std::string>{"1000.00\t100.00\t5.00\t28.00"});
  EXPECT_EQ(s.Items(101), (std::vector<std::string>{"1\t80.00\t2257.60", "2\t142.88\t3560.47",
                                                    "3\t208.02\t4910.25"}));
  EXPECT_TRUE(s.messages.empty());
}

TEST(SavingsScreen, ZeroFiguresLeaveTheParameterRowEmpty) {
  // "0" and "0.00" count like an empty text: the parameter row depends on the values, not on
  // whether something was typed. The table depends on the term alone and still gets its three
  // rows.
  const ScheduleScreen s = SavingsScreen(Texts{"", "0", "", "0.00", "3"}.Record());
  EXPECT_TRUE(s.Items(102).empty());
  EXPECT_EQ(s.Items(101),
            (std::vector<std::string>{"1\t0.00\t0.00", "2\t0.00\t0.00", "3\t0.00\t0.00"}));
  const ScheduleScreen none = SavingsScreen(Texts{}.Record());
  EXPECT_TRUE(none.Items(102).empty());
  EXPECT_TRUE(none.Items(101).empty());
}

// Any one of B0, M, R and T not zero is enough for the parameter row on the
// screen and the heading block of the saved file; the tax alone too, though
// it changes no figure of the table. One year of each: with no balance and no
// deposit the gain and the balance stay 0; a deposit alone of 100 adds
// 12 x 100 a year without interest.
TEST(SavingsScreen, OneFigureAloneShowsTheParameterRow) {
  struct Case {
    Texts texts;
    const char* item;           // the parameter list box
    std::string parameterLine;  // of the saved file's heading block
    const char* row;            // the table list box
    std::string rowLine;
  };
  // The year takes three characters, the gain ten and the balance eleven, with 13 and 12 blanks
  // between them.
  const std::string zeroRow = "  1" + Blanks(13) + "      0.00" + Blanks(12) + "       0.00\n";
  const Case cases[] = {
      {{"", "", "", "28", "1"},
       "0.00\t0.00\t0.00\t28.00",
       "      0.00" + Blanks(11) + "     0.00" + Blanks(10) + "    0.00" + Blanks(8) + "   28.00\n",
       "1\t0.00\t0.00",
       zeroRow},
      {{"", "5", "", "", "1"},
       "0.00\t0.00\t5.00\t0.00",
       "      0.00" + Blanks(11) + "     0.00" + Blanks(10) + "    5.00" + Blanks(8) + "    0.00\n",
       "1\t0.00\t0.00",
       zeroRow},
      {{"", "", "100", "", "1"},
       "0.00\t100.00\t0.00\t0.00",
       "      0.00" + Blanks(11) + "   100.00" + Blanks(10) + "    0.00" + Blanks(8) + "    0.00\n",
       "1\t0.00\t1200.00",
       "  1" + Blanks(13) + "      0.00" + Blanks(12) + "    1200.00\n"},
      {{"0.01", "", "", "", "1"},
       "0.01\t0.00\t0.00\t0.00",
       "      0.01" + Blanks(11) + "     0.00" + Blanks(10) + "    0.00" + Blanks(8) + "    0.00\n",
       "1\t0.00\t0.01",
       "  1" + Blanks(13) + "      0.00" + Blanks(12) + "       0.01\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const TransferRecord record = c.texts.Record();
    const ScheduleScreen s = SavingsScreen(record);
    EXPECT_EQ(s.Items(102), std::vector<std::string>{c.item});
    EXPECT_EQ(s.Items(101), std::vector<std::string>{c.row});
    // With one figure not zero the saved file gets its heading. It ends right after the last row,
    // without the fill lines of the print.
    EXPECT_EQ(SavingsReport(record, ReportKind::Save), Heading(c.parameterLine) + c.rowLine);
  }
}

TEST(SavingsScreen, TheLimitMessageComesOnceAfterTheRows) {
  const ScheduleScreen s = SavingsScreen(Texts{"10000000", "40", "", "", "20"}.Record());
  // The message comes with the six rows that fit, not in place of them.
  EXPECT_EQ(s.Items(101).size(), 6u);
  EXPECT_EQ(s.messages, std::vector<std::string>{"Account balance has exceeded $100 million!"});
}

TEST(SavingsCalculatorDeclaration, ListBoxesAndButtons) {
  const AccountCalculator& c = SavingsCalculator();
  // Addresses are compared, because the declaration has to refer to the same transfer table that
  // the input form uses and not to a copy.
  EXPECT_EQ(&c.xfer, &SaveXfer());
  EXPECT_EQ(kSavingsDeclaration.input.resource, 8);
  EXPECT_EQ(kSavingsDeclaration.schedule.resource, 9);
  EXPECT_EQ(c.inputDy, 0);
  EXPECT_EQ(c.scheduleDy, -15);
  EXPECT_EQ(c.closeButton, 1);
  // The numbers 101 to 103 mean different things in the two dialogs. In the input form they are
  // the balance, deposit and rate boxes; here 101 and 102 are list boxes and 103 is the save
  // button.
  EXPECT_EQ(c.saveButton, 103);
  ASSERT_EQ(c.listBoxes.size(), 2u);
  EXPECT_EQ(c.listBoxes[0].id, 102);
  // One stop fewer than there are columns, as the first column starts at the left edge: three
  // stops for the four parameters, and two for year, gain and balance below.
  EXPECT_EQ(c.listBoxes[0].tabStops, (std::vector<int>{61, 128, 187}));
  EXPECT_EQ(c.listBoxes[1].id, 101);
  EXPECT_EQ(c.listBoxes[1].tabStops, (std::vector<int>{60, 131}));
}

// Print and saved-file bytes.
struct ReportCase {
  const char* name;
  Texts texts;
  std::string print;
  std::string save;
};

const std::string kWorkedParameters =
    "   1000.00" + Blanks(11) + "   100.00" + Blanks(10) + "    5.00" + Blanks(8) + "    0.00\n";
const std::string kWorkedRows = "  1" + Blanks(13) + "     80.00" + Blanks(12) + "    2280.00\n" +
                                "  2" + Blanks(13) + "    144.00" + Blanks(12) + "    3624.00\n" +
                                "  3" + Blanks(13) + "    211.20" + Blanks(12) + "    5035.20\n";
// Expected in print alone, since the saved file leaves out its heading when all four figures are
// zero.
const std::string kZeroParameters =
    "      0.00" + Blanks(11) + "     0.00" + Blanks(10) + "    0.00" + Blanks(8) + "    0.00\n";
const std::string kZeroRows = "  1" + Blanks(13) + "      0.00" + Blanks(12) + "       0.00\n" +
                              "  2" + Blanks(13) + "      0.00" + Blanks(12) + "       0.00\n" +
                              "  3" + Blanks(13) + "      0.00" + Blanks(12) + "       0.00\n";

std::vector<ReportCase> ReportCases() {
  // 10 million at 40 % over 20 years: six rows, then the limit.
  const std::string limitParameters =
      "10000000.00" + Blanks(11) + "     0.00" + Blanks(10) + "   40.00" + Blanks(8) + "    0.00\n";
  const std::string limitRows = "  1" + Blanks(13) + "4000000.00" + Blanks(12) + "14000000.00\n" +
                                "  2" + Blanks(13) + "5600000.00" + Blanks(12) + "19600000.00\n" +
                                "  3" + Blanks(13) + "7840000.00" + Blanks(12) + "27440000.00\n" +
                                "  4" + Blanks(13) + "10976000.00" + Blanks(12) + "38416000.00\n" +
                                "  5" + Blanks(13) + "15366400.00" + Blanks(12) + "53782400.00\n" +
                                "  6" + Blanks(13) + "21512960.00" + Blanks(12) + "75295360.00\n";
  std::string longRows;
  // 55 rows are one more than the 54 that fit under the heading.
  for (int y = 1; y <= 55; ++y)
    longRows += Format("%3d", y) + Blanks(13) + "      0.00" + Blanks(12) + "       0.00\n";
  // The print has its heading in each case, while the saved file drops it for zero figures and is
  // empty when there are no rows either. The print is filled up to 60 lines: 6 of heading, 3 rows
  // and 51 fill lines for three years. The fill counts the term entered, not the rows shown, so
  // the limit case gets 54 - 20 = 34 fill lines under its six rows.
  return {
      {"worked figures",
       {"1000", "5", "100", "", "3"},
       Heading(kWorkedParameters) + kWorkedRows + Fill(51),
       Heading(kWorkedParameters) + kWorkedRows},
      {"zero figures, three years",
       {"", "", "", "", "3"},
       Heading(kZeroParameters) + kZeroRows + Fill(51),
       kZeroRows},
      {"nothing at all", {"", "", "", "", ""}, Heading(kZeroParameters) + Fill(54), ""},
      {"balance limit",
       {"10000000", "40", "", "", "20"},
       Heading(limitParameters) + limitRows + Fill(34),
       Heading(limitParameters) + limitRows},
      {"a term past the page",
       {"", "", "", "", "55"},
       Heading(kZeroParameters) + longRows,
       longRows},
  };
}

TEST(SavingsReport, PrintAndSavedFileBytes) {
  for (const ReportCase& c : ReportCases()) {
    SCOPED_TRACE(c.name);
    const TransferRecord record = c.texts.Record();
    EXPECT_EQ(SavingsReport(record, ReportKind::Print), c.print);
    EXPECT_EQ(SavingsReport(record, ReportKind::Save), c.save);
  }
}

TEST(SavingsReport, FillLinesFollowTheYearsFigure) {
  struct Case {
    const char* years;
    int fill;
  };
  // The fill is 54 less the term and stops at 0, so 99 years give none rather than a negative
  // count.
  const Case cases[] = {{"0", 54}, {"1", 53}, {"50", 4}, {"53", 1}, {"54", 0}, {"99", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    const std::string print =
        SavingsReport(Texts{"", "", "", "", c.years}.Record(), ReportKind::Print);
    // What follows the line end of the last line of text.
    const std::size_t lastText = print.find_last_not_of('\n');
    // Without this stop, npos + 2 would wrap round to 1 and the comparison below would look at the
    // wrong part of the text.
    ASSERT_NE(lastText, std::string::npos);
    // One character past the last text is its own line end, so the fill starts at two. For 54
    // years that position equals the length of the text, where substr still gives an empty string;
    // if the last line end were missing, it would throw.
    EXPECT_EQ(print.substr(lastText + 2), Fill(c.fill));
  }
}

}  // namespace
}  // namespace tb
