// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the certificate of deposit, the mutual fund and the IRA share, one
// table each: the bounds of their close checks at and just above each limit,
// their stored files, the schedule of zero figures and of the years alone,
// the balance limit that ends the table, and the fill lines of the print.
// The calculators' own rows and report texts are in cd_test, fund_test and
// ira_test; what every account calculator shares, in account_calculators_test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accounts/cd.h"
#include "accounts/fund.h"
#include "accounts/ira.h"
#include "core/account_declaration.h"

namespace tb {
namespace {

using Texts = std::vector<std::string>;
using Items = std::vector<std::string>;

// Builds a record sized for the calculator's own form and fills every box at once. The texts must
// stand in that form's transfer order, because nothing here names the boxes.
TransferRecord Record(const AccountCalculator& c, const Texts& texts) {
  TransferRecord r(c.form.BufferSizes());
  r.SetAll(texts);
  return r;
}

// Ends each text with a bar, so empty boxes stay visible in a failure's trace: {"", "61", ""}
// becomes "|61||".
std::string Join(const Texts& texts) {
  std::string out;
  for (const std::string& t : texts) out += t + "|";
  return out;
}

// Texts in each record's order:
//   CD:   rate, months, balance
//   fund: deposit, balance, rate, tax, years
//   IRA:  contribution, balance, rate, years
struct BoundCase {
  // A reference, so the case tests the very object that the accessor hands out and costs no copy.
  const AccountCalculator& calculator;
  Texts texts;
  // The complete list, in the order of the checks: a missing, an extra or a misplaced message
  // fails the case. An empty list means that all figures pass.
  std::vector<std::string> messages;
};

// A figure equal to its limit passes; only one above it is refused. Most cases fill a single box,
// since empty boxes pass their checks, so a message can come from that box alone. The last case of
// each calculator breaks every bound together and so fixes the order of the messages.
TEST(AccountChecks, BoundsAtAndJustAboveEachLimitInTheCheckOrder) {
  const std::string cdRate = "Interest cannot exceed 100%!";
  const std::string cdTerm = "Term cannot exceed 60 months!";
  // The balance text serves all three calculators and the years text serves the fund and the IRA.
  // The rate texts differ from one calculator to the next, so each has its own constant.
  const std::string balance = "Initial balance cannot exceed $10 million!";
  const std::string fundDeposit = "Monthly deposits cannot exceed $100,000!";
  const std::string fundRate = "Interest rate cannot excceed 100%!";
  const std::string tax = "Tax rate cannot exceed 100%!";
  // The years cases with 65546 guard against a 16-bit count: 65546 - 65536 = 10 would slip under
  // the limit of 50.
  const std::string years = "Term cannot exceed 50 years!";
  const std::string iraDeposit = "Annual deposits cannot exceed $1 million!";
  const std::string iraRate = "Interest rate cannot exceed 100%!";
  const AccountCalculator& cd = CDCalculator();
  const AccountCalculator& fund = FundCalculator();
  const AccountCalculator& ira = IraCalculator();
  const BoundCase cases[] = {
      {cd, {"100", "60", "10000000"}, {}},
      {cd, {"100.01", "", ""}, {cdRate}},
      {cd, {"", "61", ""}, {cdTerm}},
      {cd, {"", "0000000061", ""}, {}},  // the check reads "000000006"
      {cd, {"", "", "10000001"}, {balance}},
      {cd, {"", "", "10000000.01"}, {}},  // the check reads "10000000."
      {cd, {"101", "61", "10000001"}, {cdRate, cdTerm, balance}},

      {fund, {"100000", "10000000", "100", "100", "50"}, {}},
      {fund, {"100001", "", "", "", ""}, {fundDeposit}},
      {fund, {"", "10000001", "", "", ""}, {balance}},
      {fund, {"", "", "101", "", ""}, {fundRate}},
      {fund, {"", "", "", "100.01", ""}, {tax}},
      {fund, {"", "", "", "", "51"}, {years}},
      {fund, {"", "", "", "", "65546"}, {years}},  // saturates, does not wrap to 10
      {fund, {"", "", "", "", "50.9"}, {}},        // the leading digits: 50
      {fund,
       {"100001", "10000001", "101", "101", "51"},
       {fundDeposit, balance, fundRate, tax, years}},

      {ira, {"1000000", "10000000", "100", "50"}, {}},
      {ira, {"1000001", "", "", ""}, {iraDeposit}},
      {ira, {"", "10000001", "", ""}, {balance}},
      {ira, {"", "", "100.5", ""}, {iraRate}},
      {ira, {"", "", "", "51"}, {years}},
      // The years are read as a double and truncated toward zero.
      {ira, {"", "", "", "50.9"}, {}},
      {ira, {"", "", "", "50.999999"}, {}},
      {ira, {"", "", "", "51.0"}, {years}},
      {ira, {"", "", "", "5.1e1"}, {years}},
      {ira, {"", "", "", "65546"}, {years}},
      {ira, {"", "", "", "1e9"}, {years}},  // saturates at the count's range
      {ira, {"1000001", "10000001", "100.5", "51"}, {iraDeposit, balance, iraRate, years}},
  };
  for (const BoundCase& c : cases) {
    // The stored file's name tells the calculators apart in the trace. The conversion to
    // std::string is needed because storedFile is a C string and cannot be joined with + to a
    // literal.
    SCOPED_TRACE(std::string(c.calculator.form.storedFile) + " " + Join(c.texts));
    EXPECT_EQ(CheckBounds(c.calculator.form, c.texts), c.messages);
  }
}

struct StoredCase {
  const AccountCalculator& calculator;
  Texts texts;
  // The whole content: one line for each box, the last one ended too, with amounts and rates at
  // two decimals and months or years as bare digits.
  const char* file;
};

// Storing does not depend on the bounds: 99 years are above the IRA's limit of 50 and still give
// the line "99". In the single precision case, 1000000.125 lies exactly between two cents and goes
// to the even one, hence 1000000.12.
TEST(AccountChecks, StoredFilesHoldTheCheckedFiguresInFileOrder) {
  const AccountCalculator& cd = CDCalculator();
  const AccountCalculator& fund = FundCalculator();
  const AccountCalculator& ira = IraCalculator();
  const StoredCase cases[] = {
      {cd, {"6", "3", "10000"}, "6.00\n3\n10000.00\n"},
      // Single precision: 5.055 is a hair below, 1000000.1 is 1000000.125.
      {cd, {"5.055", "24", "1000000.1"}, "5.05\n24\n1000000.12\n"},
      {cd, {"", "", ""}, "0.00\n0\n0.00\n"},
      // Refused figures are stored as the check read them: 123456789 as a float.
      {cd, {"101", "61", "1234567890"}, "101.00\n61\n123456792.00\n"},
      {fund, {"100", "1000", "10", "15", "3"}, "100.00\n1000.00\n10.00\n15.00\n3\n"},
      {fund, {"", "", "", "", "50.9"}, "0.00\n0.00\n0.00\n0.00\n50\n"},
      {ira, {"2000", "1000", "8", "3"}, "2000.00\n1000.00\n8.00\n3\n"},
      {ira, {"", "", "", "50.9"}, "0.00\n0.00\n0.00\n50\n"},
      {ira, {"", "", "", "5e1"}, "0.00\n0.00\n0.00\n50\n"},
      {ira, {"", "", "", "99"}, "0.00\n0.00\n0.00\n99\n"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(std::string(c.calculator.form.storedFile) + " " + Join(c.texts));
    EXPECT_EQ(StoredFileText(c.calculator.form, c.texts), c.file);
  }
  // STREQ compares the characters; EQ on two C strings would compare only their addresses.
  EXPECT_STREQ(cd.form.storedFile, "cddat.dll");
  EXPECT_STREQ(fund.form.storedFile, "funddat.dll");
  EXPECT_STREQ(ira.form.storedFile, "iradat.dll");
}

// The three lists run in parallel: entry i of each describes field i of the form.
struct FormCase {
  const AccountCalculator& calculator;
  std::vector<int> ids;  // transfer order
  // The CD's months are the only box here without a point in the filter. The years of the fund and
  // the IRA admit one, which is why texts such as "50.9" have cases of their own.
  std::vector<std::string> filters;
  std::vector<std::string> labels;
};

TEST(AccountChecks, BoxesInTransferOrderWithTheirFiltersAndLabels) {
  const FormCase cases[] = {
      {CDCalculator(),
       {103, 102, 101},
       {"0-9.", "0-9", "0-9."},
       {"Enter interest rate: (Ex: 5 is 5%)", "Enter term in months:", "Enter initial balance:"}},
      {FundCalculator(),
       {102, 105, 103, 104, 101},
       {"0-9.", "0-9.", "0-9.", "0-9.", "0-9."},
       {"Amount contributed per month:", "Initial account balance:",
        "Estimated interest rate: (Ex: 7 is 7%)",
        "Income/Capital gains tax rate:  (optional, Ex: 15 is 15%)",
        "Number of years you'll spend in account:"}},
      {IraCalculator(),
       {105, 107, 101, 104},
       {"0-9.", "0-9.", "0-9.", "0-9."},
       {"Annual contribution:", "Initial balance:", "Interest rate: (Ex: 8 is 8%)",
        "Number of years in account:"}},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.calculator.form.storedFile);
    const InputForm& form = c.calculator.form;
    // Must end the test on a mismatch, because the loop below indexes the form's fields by the
    // expected count.
    ASSERT_EQ(form.fields.size(), c.ids.size());
    EXPECT_EQ(c.calculator.xfer.Size(), c.ids.size());
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_EQ(form.fields[i].id, c.ids[i]);
      EXPECT_EQ(form.fields[i].filter, c.filters[i]);
      EXPECT_EQ(form.fields[i].label, c.labels[i]);
      EXPECT_EQ(form.fields[i].limit, 255);
    }
  }
}

struct ScreenCase {
  const char* name;
  const AccountCalculator& calculator;
  Texts texts;
  // The figures of the one parameter row are split by tabs and do not follow the record's order:
  // the CD shows balance, months, rate; the fund years, deposit, rate, tax, balance; the IRA
  // years, contribution, rate, balance. The list is empty when every figure is zero, whether typed
  // or left out.
  Items parameters;
  Items rows;  // all of them, or the first and the last when `rowCount` is set
  // Zero does not claim an empty table: it means that `rows` is complete and is compared as a
  // whole.
  std::size_t rowCount = 0;
  bool limit = false;
};

// The figures carry single precision. At 100 % a month's gain on 10 million is 833333.33, held as
// 833333.3125 and shown as 833333.31; the new balance has no room for cents and becomes
// 10833333.00. In the limit cases the month or year that would pass the limit gets no row, so the
// last row is the one before it.
std::vector<ScreenCase> ScreenCases() {
  const AccountCalculator& cd = CDCalculator();
  const AccountCalculator& fund = FundCalculator();
  const AccountCalculator& ira = IraCalculator();
  return {
      {"CD: nothing", cd, {"", "", ""}, {}, {}},
      {"CD: zeros as typed", cd, {"0", "0", "0.00"}, {}, {}},
      {"CD: a balance without term or rate", cd, {"", "", "5000"}, {"5000.00\t0\t0.00"}, {}},
      {"CD: the term alone",
       cd,
       {"", "2", ""},
       {"0.00\t2\t0.00"},
       {"1\t0.00\t0.00\t0.00", "2\t0.00\t0.00\t0.00"}},
      {"CD: twelve months at no rate",
       cd,
       {"0", "12", "2500"},
       {"2500.00\t12\t0.00"},
       {"1\t0.00\t0.00\t2500.00", "12\t0.00\t0.00\t2500.00"},
       12},
      // 10 million at 100 %: 94 million after 28 months, past 100 million in the 29th.
      {"CD: the balance limit in month 29 of 60",
       cd,
       {"100", "60", "10000000"},
       {"10000000.00\t60\t100.00"},
       {"1\t833333.31\t833333.31\t10833333.00", "28\t7234284.50\t84045704.00\t94045704.00"},
       28,
       true},

      {"fund: nothing", fund, {"", "", "", "", ""}, {}, {}},
      {"fund: the years alone",
       fund,
       {"", "", "", "", "2"},
       {"2\t0.00\t0.00\t0.00\t0.00"},
       {"1\t0.00\t0.00\t0.00", "2\t0.00\t0.00\t0.00"}},
      {"fund: the whole gain taxed",
       fund,
       {"100", "1000", "10", "100", "2"},
       {"2\t100.00\t10.00\t100.00\t1000.00"},
       {"1\t2200.00\t0.00\t2200.00", "2\t3400.00\t0.00\t3400.00"}},
      // 10 million at 40 %: 75.3 million after six years, 105.4 million in the seventh.
      {"fund: the balance limit in year 7 of 20",
       fund,
       {"", "10000000", "40", "", "20"},
       {"20\t0.00\t40.00\t0.00\t10000000.00"},
       {"1\t10000000.00\t4000000.00\t14000000.00", "6\t10000000.00\t21512960.00\t75295360.00"},
       6,
       true},

      {"IRA: nothing", ira, {"", "", "", ""}, {}, {}},
      {"IRA: the years alone",
       ira,
       {"", "", "", "3"},
       {"3\t0.00\t0.00\t0.00"},
       {"1\t0.00\t0.00\t0.00", "2\t0.00\t0.00\t0.00", "3\t0.00\t0.00\t0.00"}},
      {"IRA: the years' text taken by its leading digits",
       ira,
       {"", "", "", "2.9"},
       {"2\t0.00\t0.00\t0.00"},
       {"1\t0.00\t0.00\t0.00", "2\t0.00\t0.00\t0.00"}},
      // 10 million at 22 %: 89.1 million after eleven years, 108.7 million in the twelfth.
      {"IRA: the balance limit in year 12 of 40",
       ira,
       {"", "10000000", "22", "40"},
       {"40\t0.00\t22.00\t10000000.00"},
       {"1\t10000000.00\t2200000.00\t12200000.00", "11\t10000000.00\t16070189.00\t89116504.00"},
       11,
       true},
  };
}

TEST(AccountScreens, ParameterRowTableAndLimitMessage) {
  for (const ScreenCase& c : ScreenCases()) {
    SCOPED_TRACE(c.name);
    const ScheduleScreen s = c.calculator.screen(Record(c.calculator, c.texts), {});
    // The table's id comes from the declaration that shares this calculator's form, as it is not
    // the same everywhere: 101 for the CD, 102 for the fund and the IRA. The lookup throws if no
    // declaration has that form.
    const int table = test::DeclarationOf(c.calculator).table;
    EXPECT_EQ(s.Items(c.calculator.listBoxes[0].id), c.parameters);
    if (c.rowCount == 0) {
      EXPECT_EQ(s.Items(table), c.rows);
    } else {
      // The count must hold before front() and back() are called, which are undefined on an empty
      // list.
      ASSERT_EQ(s.Items(table).size(), c.rowCount);
      EXPECT_EQ(s.Items(table).front(), c.rows.front());
      EXPECT_EQ(s.Items(table).back(), c.rows.back());
    }
    // The same limit and the same words in every schedule.
    EXPECT_EQ(s.messages, c.limit ? Items{"Account balance has exceeded $100 million!"} : Items{});
  }
}

TEST(AccountReports, ZeroFiguresSaveNothingAndPrintTheHeadingAndAFullPageOfFill) {
  for (const AccountCalculator* c : {&CDCalculator(), &FundCalculator(), &IraCalculator()}) {
    SCOPED_TRACE(c->form.storedFile);
    // As many empty texts as the form has boxes: three, five or four.
    const TransferRecord empty = Record(*c, Texts(c->form.fields.size()));
    // With nothing to report the saved text is entirely empty, without even the heading that the
    // print keeps.
    EXPECT_EQ(c->report(empty, ReportKind::Save, {}), "");
    const std::string print = c->report(empty, ReportKind::Print, {});
    // Heading, empty line, column titles, parameter line, empty line, table titles.
    ASSERT_EQ(std::count(print.begin(), print.end(), '\n'), 6 + 54);
    EXPECT_EQ(print.substr(print.size() - 54), std::string(54, '\n'));
    // The character at size - 55 ends the title line, so the one before it must be visible text.
    // This shows that the fill is 54 lines and not more.
    EXPECT_NE(print[print.size() - 56], '\n');
  }
}

struct FillCase {
  const AccountCalculator& calculator;
  Texts texts;
  std::size_t rows;
  std::size_t fill;
};

// The fill is 54 less the term, and never below zero: a CD of 53 months gets 1 line, 54 and 60
// months get none. A table cut short by the balance limit still counts its full term: the fund's
// 20 years write 6 rows but leave 54 - 20 = 34 lines, not 48.
TEST(AccountReports, PrintFillFollowsTheTermNotTheRowsWritten) {
  const AccountCalculator& cd = CDCalculator();
  const AccountCalculator& fund = FundCalculator();
  const AccountCalculator& ira = IraCalculator();
  const FillCase cases[] = {
      {cd, {"6", "24", "10000"}, 24, 30},       {cd, {"6", "53", "10000"}, 53, 1},
      {cd, {"6", "54", "10000"}, 54, 0},        {cd, {"6", "60", "10000"}, 60, 0},
      {cd, {"100", "60", "10000000"}, 28, 0},   {fund, {"100", "1000", "10", "15", "3"}, 3, 51},
      {fund, {"", "", "", "", "50"}, 50, 4},    {fund, {"", "10000000", "40", "", "20"}, 6, 34},
      {ira, {"2000", "1000", "8", "3"}, 3, 51}, {ira, {"", "10000000", "22", "40"}, 11, 14},
      {ira, {"", "1000", "", "0"}, 0, 54},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(std::string(c.calculator.form.storedFile) + " " + Join(c.texts));
    const TransferRecord record = Record(c.calculator, c.texts);
    const std::string print = c.calculator.report(record, ReportKind::Print, {});
    const std::string save = c.calculator.report(record, ReportKind::Save, {});
    const std::size_t lastText = print.find_last_not_of('\n');
    // Without any text the position would be npos, and adding 2 would wrap round to 1 and compare
    // the wrong part.
    ASSERT_NE(lastText, std::string::npos);
    // Skips the last visible character and the newline that ends its own line; what remains is the
    // fill. With no fill the start equals the size, and substr gives an empty string.
    EXPECT_EQ(print.substr(lastText + 2), std::string(c.fill, '\n'));
    // The saved file: the same heading and rows, six heading lines, no fill.
    EXPECT_EQ(std::count(save.begin(), save.end(), '\n'), 6 + static_cast<long>(c.rows));
    // Exactly one newline at the end. Looking at the last two characters relies on each case
    // having some figure above zero, since a record of zeros saves an empty text.
    EXPECT_EQ(save.back() == '\n' && save[save.size() - 2] != '\n', true);
  }
}

struct DeclarationCase {
  const AccountCalculator& calculator;
  const Calculator& declaration;
  // Compared by address below: the calculator must use this very record, not one with equal
  // contents.
  TransferRecord& xfer;
  int inputDialog, scheduleDialog, closeButton;
  ScheduleListBox parameters, table;
};

TEST(AccountDeclarations, DialogsButtonsAndListBoxes) {
  const DeclarationCase cases[] = {
      {CDCalculator(), kCDDeclaration, CDXfer(), 10, 11, 2, {102, {72, 141}}, {101, {38, 98, 152}}},
      {FundCalculator(),
       kFundDeclaration,
       fundXfer(),
       5,
       6,
       1,
       {101, {35, 97, 154, 205}},
       {102, {42, 112, 177}}},
      {IraCalculator(),
       kIraDeclaration,
       iraXfer(),
       21,
       22,
       2,
       {101, {48, 113, 155}},
       {102, {40, 109, 176}}},
  };
  for (const DeclarationCase& c : cases) {
    SCOPED_TRACE(c.inputDialog);
    const AccountCalculator& a = c.calculator;
    EXPECT_EQ(&a.xfer, &c.xfer);
    EXPECT_EQ(c.declaration.input.resource, c.inputDialog);
    EXPECT_EQ(c.declaration.schedule.resource, c.scheduleDialog);
    EXPECT_EQ(a.inputDy, 0);
    EXPECT_EQ(a.scheduleDy, -15);
    EXPECT_EQ(a.closeButton, c.closeButton);
    EXPECT_EQ(a.saveButton, 103);
    ASSERT_EQ(a.listBoxes.size(), 2u);
    EXPECT_EQ(a.listBoxes[0].id, c.parameters.id);
    // One stop fewer than the columns of a row: the CD's parameter row has three figures and two
    // stops, the fund's five and four.
    EXPECT_EQ(a.listBoxes[0].tabStops, c.parameters.tabStops);
    EXPECT_EQ(a.listBoxes[1].id, c.table.id);
    EXPECT_EQ(a.listBoxes[1].tabStops, c.table.tabStops);
  }
}

}  // namespace
}  // namespace tb
