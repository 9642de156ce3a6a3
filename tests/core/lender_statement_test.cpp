// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A lender's statement held to the schedule: written from the schedule in
// the forms banks export it agrees; a cent changed names its row and column;
// a statement made under another basis or rounding names it; and files that
// are no statement are refused with their line, without a crash or a wait.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/lender_loan.h"
#include "loans/statement_check.h"

namespace tb {
namespace {

using namespace std::string_literals;
using test::BoxesOf;
using test::TermsOf;
using test::Texts;

// 100,000.00 at 6 % over 30 years from January 2027.
const Texts kLoan = {
    {"amount", "100000"}, {"rate", "6"}, {"term", "360"}, {"month", "1"}, {"year", "2027"}};

// The loan always comes from kLoan; only the lender's terms differ between calls, so two schedules
// made here differ by nothing else. BoxesOf runs first because it takes paymentGiven, which
// RunLenderTerms then needs.
LenderSchedule ScheduleOf(const Texts& terms) {
  bool paymentGiven = false;
  const std::vector<std::string> boxes = BoxesOf(kLoan, paymentGiven);
  return RunLenderTerms(boxes, paymentGiven, TermsOf(terms));
}

// The terms given here are those the statement is checked under. They need not be those it was
// made under, and the tests of other terms rest on that difference.
StatementCheck Check(const std::string& bytes, const Texts& terms,
                     const StatementOptions& options = {}) {
  const StatementRead read = ReadStatement(bytes, options);
  // An EXPECT rather than an ASSERT, since an ASSERT returns without a value and this function
  // must return one. The streamed text is evaluated only when the expectation fails, so the fault
  // is read only when there is one.
  EXPECT_FALSE(read.fault) << read.fault->line << ": " << read.fault->message;
  bool paymentGiven = false;
  const std::vector<std::string> boxes = BoxesOf(kLoan, paymentGiven);
  return CheckStatement(read.statement, boxes, paymentGiven, TermsOf(terms));
}

// How a bank writes a statement: its header, its separator, its dates and
// its amounts.
struct Form {
  const char* name;
  // Written out as it stands, so it must already hold the separator and any quotes. Its titles
  // must follow the order in which StatementOf writes the cells: date, payment, interest,
  // principal, balance.
  std::string header;
  std::string separator;
  std::function<std::string(Date)> date;
  std::function<std::string(int64_t)> amount;
  const char* lineEnd;
};

// Writes 9990045 with ',' and '.' as "99,900.45". Amounts are expected to be zero or more, since
// the sign of a negative one would be counted as a digit when grouping.
std::string Thousands(int64_t cents, char group, char mark) {
  std::string whole = std::to_string(cents / 100);
  // Marks go in from the right, so an insertion does not shift the places still to come: "99900"
  // has one, at 2. The index is signed because a whole part of one or two digits starts it below
  // zero, and the loop then does not run.
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
    whole.insert(static_cast<std::size_t>(i), 1, group);
  // The cents are cut from the finished text, which keeps their leading zero: 5 cents over give
  // "05", not "5".
  const std::string c = CentsText(cents);
  return whole + mark + c.substr(c.size() - 2);
}

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The first form also serves on its own in the other tests, so it should stay the plain one. The
// quoted form groups thousands with the comma that also separates its cells, so its amounts can be
// read only if the quotes are honoured.
const Form kForms[] = {
    {"plain CSV", "Date,Payment,Interest,Principal,Balance", ",", [](Date d) { return IsoText(d); },
     [](int64_t c) { return CentsText(c); }, "\r\n"},
    {"semicolons, day first, decimal commas",
     "Buchungsdatum (date);Payment;Interest;Principal;Balance", ";",
     [](Date d) { return Two(d.Day()) + "." + Two(d.Month()) + "." + std::to_string(d.Year()); },
     [](int64_t c) { return Thousands(c, '.', ',') + " \xE2\x82\xAC"; }, "\n"},
    {"tabs, month first, dollars",
     "Payment Date\tTotal Payment\tInterest Paid\tPrincipal Paid\t"
     "Principal Balance",
     "\t",
     [](Date d) {
       // Neither month nor day is padded here, unlike in the day-first form, so 1 February 2028 is
       // written 2/1/2028 and dates of one digit are read as well.
       return std::to_string(d.Month()) + "/" + std::to_string(d.Day()) + "/" +
              std::to_string(d.Year());
     },
     [](int64_t c) { return "$" + Thousands(c, ',', '.'); }, "\n"},
    {"quoted", "\"Date\",\"Payment, total\",\"Interest\",\"Principal\",\"Balance \"\"end\"\"\"",
     ",", [](Date d) { return "\"" + IsoText(d) + "\""; },
     [](int64_t c) { return "\"" + Thousands(c, ',', '.') + "\""; }, "\r\n"},
};

// The statement of `rows` of `schedule` in `form`; `change` may alter a cell.
std::string StatementOf(const LenderSchedule& schedule, const Form& form, std::size_t from,
                        std::size_t to,
                        const std::function<void(std::size_t, int64_t*)>& change = {}) {
  std::string out = form.header + form.lineEnd;
  // Rows count from 0, with `from` included and `to` left out. A schedule that ends before `to`
  // gives fewer rows, without a fault.
  for (std::size_t i = from; i < to && i < schedule.rows.size(); ++i) {
    const LenderRow& r = schedule.rows[i];
    // The order payment, interest, principal, balance is what the callbacks index, so c[1] is the
    // interest. The amounts of a row that was read stand in the same order.
    int64_t cells[4] = {r.payment, r.interest, r.principal, r.balance};
    // The change is made on a copy, so the schedule keeps its figures for the comparison. The
    // index passed is the row of the schedule, not the place in the extract.
    if (change) change(i, cells);
    out += form.date(r.date);
    for (int64_t c : cells) out += form.separator + form.amount(c);
    out += form.lineEnd;
  }
  return out;
}

TEST(StatementCheck, AStatementWrittenFromTheScheduleAgreesInEveryForm) {
  const LenderSchedule schedule = ScheduleOf({{"basis", "actual/365"}});
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    const StatementCheck check =
        Check(StatementOf(schedule, form, 0, 360), {{"basis", "actual/365"}});
    EXPECT_TRUE(check.comparison.agrees);
    // The count shows that no row was passed over; agreement alone would also hold if some rows
    // had never been compared.
    EXPECT_EQ(check.comparison.rows, 360u);
    EXPECT_EQ(StatementCheckText(check),
              "Every row of the statement (360 rows) agrees with the schedule to the cent.\n");
  }
  // A year's extract, with columns named and passed over.
  StatementOptions options;
  // Columns are named by position, and an empty name passes one over: here the payment and the
  // principal are not compared, whatever the header says.
  ASSERT_EQ(TakeStatementColumns("date,,interest,,balance", options), "");
  // Rows 24 to 35 are the payments of January to December 2029. The extract does not begin with
  // the loan, so its rows must be matched to the schedule by their dates.
  const StatementCheck part =
      Check(StatementOf(schedule, kForms[0], 24, 36), {{"basis", "actual/365"}}, options);
  EXPECT_TRUE(part.comparison.agrees);
  EXPECT_EQ(part.comparison.rows, 12u);
}

TEST(StatementCheck, OneCentChangedNamesItsRowAndColumn) {
  const LenderSchedule schedule = ScheduleOf({{"basis", "actual/365"}});
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    // The interest of the 14th payment (line 15) one cent up.
    const std::string bytes = StatementOf(schedule, form, 0, 360, [](std::size_t i, int64_t* c) {
      if (i == 13) c[1] += 1;
    });
    const StatementCheck check = Check(bytes, {{"basis", "actual/365"}});
    ASSERT_FALSE(check.comparison.agrees);
    EXPECT_EQ(check.comparison.line, 15);
    EXPECT_EQ(IsoText(check.comparison.date), "2028-02-01");
    EXPECT_TRUE(check.agreeingTerms.empty());
    const LenderRow& row = schedule.rows[13];
    EXPECT_EQ(StatementCheckText(check),
              "The first row that differs: line 15, 2028-02-01\n"
              "  interest: " +
                  CentsText(row.interest + 1) + " on the statement, " + CentsText(row.interest) +
                  " in the schedule (+0.01)\n"
                  "No other basis, compounding or payment rounding makes every row agree.\n");
  }
  // Each column, a cent down in one row.
  struct Case {
    std::size_t row;
    int cell;
    StatementColumn column;
  };
  // The first row, one in the middle and the last, so a check that stops early or starts late is
  // caught. The interest column is covered by the change above.
  const Case cases[] = {{0, 0, StatementColumn::Payment},
                        {200, 2, StatementColumn::Principal},
                        {359, 3, StatementColumn::Balance}};
  for (const Case& c : cases) {
    const std::string bytes =
        StatementOf(schedule, kForms[0], 0, 360, [&c](std::size_t i, int64_t* cells) {
          if (i == c.row) cells[c.cell] -= 1;
        });
    const StatementCheck check = Check(bytes, {{"basis", "actual/365"}});
    ASSERT_FALSE(check.comparison.agrees);
    EXPECT_EQ(check.comparison.line, static_cast<int>(c.row) + 2);
    ASSERT_EQ(check.comparison.differences.size(), 1u);
    EXPECT_EQ(check.comparison.differences[0].column, c.column);
    // The difference is taken as statement less schedule, so a cent taken off the statement gives
    // -1, as a cent added is shown above as +0.01.
    EXPECT_EQ(check.comparison.differences[0].statement - check.comparison.differences[0].schedule,
              -1);
  }
  // A date with no payment of the schedule.
  const StatementCheck off = Check("Date,Balance\n2027-01-01,99900.45\n2027-01-15,1.00\n", {});
  EXPECT_FALSE(off.comparison.agrees);
  EXPECT_TRUE(off.comparison.noSuchPayment);
  EXPECT_EQ(off.comparison.line, 3);
}

TEST(StatementCheck, AStatementMadeUnderOtherTermsNamesThem) {
  struct Case {
    Texts madeUnder;
    Texts checkedUnder;
    // Compared as a whole list, so the order counts, and a further set of terms that agreed would
    // fail the case.
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {{{"basis", "actual/365"}}, {{"basis", "monthly"}}, {"--basis actual/365"}},
      // Months from the 1st are 30 days under 30/360: the monthly basis agrees too.
      {{{"basis", "30/360"}}, {{"basis", "actual/365"}}, {"--basis monthly", "--basis 30/360"}},
      {{{"payment-rounding", "up-dollar"}}, {}, {"--payment-rounding up-dollar"}},
      {{{"compounding", "semi-annual"}}, {}, {"--compounding semi-annual"}},
      // Two changes at once, where no single one does.
      {{{"basis", "actual/actual"}, {"payment-rounding", "up-cent"}},
       {},
       {"--basis actual/actual --payment-rounding up-cent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.front());
    const LenderSchedule made = ScheduleOf(c.madeUnder);
    const StatementCheck check = Check(StatementOf(made, kForms[0], 0, 360), c.checkedUnder);
    EXPECT_FALSE(check.comparison.agrees);
    EXPECT_EQ(check.agreeingTerms, c.named);
    std::string under = "Every row agrees under " + c.named.front();
    for (std::size_t i = 1; i < c.named.size(); ++i) under += ", and under " + c.named[i];
    // The closing full stop and line end belong to the text looked for, so the sentence must end
    // after the last expected terms.
    EXPECT_NE(StatementCheckText(check).find(under + ".\n"), std::string::npos)
        << StatementCheckText(check);
  }
  // Within one common year actual/365 and actual/actual count alike: both named.
  const LenderSchedule year = ScheduleOf({{"basis", "actual/365"}});
  // Rows 1 to 11 are the payments of February to December 2027, before the leap day of 2028 could
  // tell the two bases apart.
  const StatementCheck both = Check(StatementOf(year, kForms[0], 1, 12), {});
  EXPECT_EQ(both.agreeingTerms,
            (std::vector<std::string>{"--basis actual/365", "--basis actual/actual"}));
}

TEST(StatementCheck, ReadsAmountsAsBanksWriteThem) {
  struct Case {
    const char* cell;
    int64_t cents;
  };
  // A single mark with three digits after it groups thousands, so "12.345" is 1234500 cents. After
  // a lone zero it is a decimal mark, and "0,125" is 12.5 cents, rounded to 13. Brackets, or a
  // minus on either side, make an amount negative.
  const Case cases[] = {
      {"99900.45", 9990045},
      {"$99,900.45", 9990045},
      {"99.900,45 \xE2\x82\xAC", 9990045},
      {"99 900,45", 9990045},
      {"99\xC2\xA0"
       "900,45",
       9990045},
      {"USD 99,900.45", 9990045},
      {"99'900.45", 9990045},
      {"99900.4", 9990040},
      {"99,900", 9990000},
      {"(12.50)", -1250},
      {"-12.50", -1250},
      {"12.50-", -1250},
      {"-$12.50", -1250},
      {"$-12.50", -1250},
      {"0,125", 13},
      {"12.345", 1234500},
      {"+7", 700},
  };
  for (const Case& c : cases) {
    // The semicolon separates the cells here so that the commas within the amounts do not split
    // them.
    const StatementRead read =
        ReadStatement(std::string("Date;Balance\n2027-01-01;") + c.cell + "\n", {});
    ASSERT_FALSE(read.fault) << c.cell << ": " << read.fault->message;
    EXPECT_EQ(read.statement.rows[0].amounts[3], c.cents) << c.cell;
  }
}

TEST(StatementCheck, ReadsQuotedCellsAsCsvQuotesThem) {
  // A separator, a doubled quote and a line end inside quotes; the line of
  // the row after them is counted from the file's lines.
  const StatementRead read = ReadStatement(
      "Date,\"Memo, \"\"quoted\"\"\",Balance\r\n"
      "2027-01-01,\"x \"\"y\"\", z\",\"99,900.45\"\r\n"
      "2027-02-01,\"two\nlines\",99800.40\r\n"
      "2027-03-01,,100299.40\r\n",
      {});
  ASSERT_FALSE(read.fault) << read.fault->line << ": " << read.fault->message;
  ASSERT_EQ(read.statement.rows.size(), 3u);
  EXPECT_EQ(read.statement.rows[0].amounts[3], 9990045);
  EXPECT_EQ(read.statement.rows[1].amounts[3], 9980040);
  EXPECT_EQ(read.statement.rows[2].line, 5);
}

TEST(StatementCheck, FindsColumnsByTheWordsOfTheirTitles) {
  const StatementRead read = ReadStatement(
      "Loan no.,Payment Date,Principal Balance,Interest Payment,Principal Paid,Total Payment\n"
      "77,2027-01-01,1.00,2.00,3.00,4.00\n",
      {});
  ASSERT_FALSE(read.fault) << read.fault->message;
  // Several titles hold two of the words: "Interest Payment" is the interest, "Principal Balance"
  // the balance and "Payment Date" the date. Each amount is different, so a column taken for
  // another shows.
  const StatementRow& row = read.statement.rows[0];
  EXPECT_EQ(IsoText(row.date), "2027-01-01");
  EXPECT_EQ(row.amounts[0], 400);  // payment
  EXPECT_EQ(row.amounts[1], 200);  // interest
  EXPECT_EQ(row.amounts[2], 300);  // principal
  EXPECT_EQ(row.amounts[3], 100);  // balance
}

TEST(StatementCheck, ReadsDatesInTheirThreeFormsAndTheOneItIsTold) {
  struct Case {
    const char* cell;
    const char* format;
    const char* date;
  };
  // Slashes are read month first and dots day first. The cell "04/03/2027" means 4 March only
  // because DD/MM/YYYY is told; without it, it would be 3 April.
  const Case cases[] = {
      {"2027-03-04", "", "2027-03-04"},
      {"03/04/2027", "", "2027-03-04"},
      {"3/4/2027", "", "2027-03-04"},
      {"04.03.2027", "", "2027-03-04"},
      {"04/03/2027", "DD/MM/YYYY", "2027-03-04"},
      {"13/03/2027", "DD/MM/YYYY", "2027-03-13"},
  };
  for (const Case& c : cases) {
    StatementOptions options;
    if (*c.format) {
      ASSERT_EQ(TakeStatementDateFormat(c.format, options), "");
    }
    const StatementRead read =
        ReadStatement(std::string("Date,Balance\n") + c.cell + ",1.00\n", options);
    ASSERT_FALSE(read.fault) << c.cell << ": " << read.fault->message;
    EXPECT_EQ(IsoText(read.statement.rows[0].date), c.date) << c.cell;
  }
}

TEST(StatementCheck, RefusesWhatIsNoStatementWithItsLine) {
  struct Case {
    const char* what;
    // A std::string rather than a C string, and the row with NUL bytes carries the s suffix: a
    // plain literal would end at its first NUL, and the case would test a shorter file.
    std::string bytes;
    int line;
    const char* message;  // a part of it
  };
  const std::string header = "Date,Payment,Balance\n";
  const Case cases[] = {
      {"NUL bytes", header + "2027-01-01,599.55,1.00\n2027-02-01,\0\0\0,1.00\n"s, 3, "NUL byte"},
      {"a row of 10,000 columns", header + "2027-01-01" + std::string(10000, ',') + "\n", 2,
       "more than 64 columns"},
      {"a day that does not exist", header + "2027-01-01,1,1\n2027-02-30,1,1\n", 3,
       "\"2027-02-30\" is no day of the calendar"},
      {"a month-first day that does not exist", header + "02/30/2027,1,1\n", 2,
       "--date-format DD/MM/YYYY reads the day first"},
      {"the 13th month", header + "13.13.2027,1,1\n", 2, "is no day of the calendar"},
      {"a year outside", header + "1899-12-31,1,1\n", 2, "outside the years 1900 to 2100"},
      {"no date", header + ",1,1\n", 2, "has no date"},
      {"a date in no form", header + "March 4th,1,1\n", 2, "is no date in YYYY-MM-DD"},
      {"an amount that is none", header + "2027-01-01,12abc,1\n", 2,
       "\"12abc\" is no amount (the payment column)"},
      {"two decimal marks", header + "2027-01-01,1.2.3,1\n", 2, "is no amount"},
      {"an open quote", header + "2027-01-01,\"599.55,1\n\n", 2, "not closed"},
      {"no date column", "When,Payment\n2027-01-01,1\n", 1, "no column is titled with the word"},
      {"no amount column", "Date,Memo\n2027-01-01,x\n", 1, "no column is titled payment"},
      {"two balances", "Date,Beginning Balance,Ending Balance\n2027-01-01,1,1\n", 1,
       "two columns are titled for the balance"},
      {"nothing", "", 1, "is empty"},
      {"a header alone", header, 1, "no rows after its header"},
      {"more than 10,000 rows",
       [] {
         std::string s = "Date,Balance\n";
         for (int i = 0; i < 10001; ++i) s += "2027-01-01,1\n";
         return s;
       }(),
       10002, "more than 10000 rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StatementRead read = ReadStatement(c.bytes, {});
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->line, c.line);
    EXPECT_NE(read.fault->message.find(c.message), std::string::npos) << read.fault->message;
  }
}

class StatementFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test runs going on at the same time out of each
    // other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("tb-statement-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(StatementFile, IsReadOnlyFromARegularFileOfBoundedSize) {
  // A FIFO with no writer would hold a reading open for ever.
  const std::string fifo = Path("fifo.csv");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  const StatementRead fromFifo = LoadStatement(fifo, {});
  // A load that waited for a writer and then gave up would still return a fault; the time limit is
  // what shows that it did not wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ASSERT_TRUE(fromFifo.fault);
  EXPECT_EQ(fromFifo.fault->line, 0);
  EXPECT_NE(fromFifo.fault->message.find("not a regular file"), std::string::npos);

  // 10 MB of well-formed rows: refused whole, not cut at the bound.
  const std::string big = Path("big.csv");
  {
    std::ofstream out(big, std::ios::binary);
    out << "Date,Balance\n";
    const std::string row = "2027-01-01,1.00\n";
    // Each row is 16 bytes, so 625,000 are written, which also exceeds the bound on rows. The
    // message expected below shows that the size is what refuses the file. The enclosing block
    // closes the stream, so all is on disk before the load.
    for (std::size_t written = 0; written < 10'000'000; written += row.size()) out << row;
  }
  const StatementRead fromBig = LoadStatement(big, {});
  ASSERT_TRUE(fromBig.fault);
  EXPECT_NE(fromBig.fault->message.find("larger than 1 MiB"), std::string::npos);

  EXPECT_TRUE(LoadStatement(Path("missing.csv"), {}).fault);
  EXPECT_TRUE(LoadStatement(dir_.string(), {}).fault);

  const std::string good = Path("good.csv");
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // it is loaded.
  std::ofstream(good) << "Date,Balance\n2027-01-01,99900.45\n";
  const StatementRead fromGood = LoadStatement(good, {});
  ASSERT_FALSE(fromGood.fault) << fromGood.fault->message;
  EXPECT_EQ(fromGood.statement.rows.size(), 1u);
}

TEST(StatementCheck, TakesOnlyTheColumnsAndDateFormatsItKnows) {
  struct Case {
    const char* columns;
    const char* fault;  // "" for none
  };
  const Case cases[] = {
      {"date,payment,interest,principal,balance", ""},
      {"date,,,balance", ""},
      {"date,amount", "\"amount\" is not one of date, payment, interest, principal, balance"},
      {"date,balance,balance", "\"balance\" is named twice"},
      {"payment,balance", "names no date column"},
      {"date,,", "names none of payment, interest, principal and balance"},
  };
  for (const Case& c : cases) {
    StatementOptions options;
    // The whole message is compared, not a part of it, and an empty one means that the columns
    // were taken.
    EXPECT_EQ(TakeStatementColumns(c.columns, options), c.fault) << c.columns;
  }
  StatementOptions options;
  EXPECT_NE(TakeStatementDateFormat("YYYY/MM/DD", options), "");
  // A refused format leaves the option unset, so dates would still be read by their default forms.
  EXPECT_FALSE(options.dateFormat);
}

}  // namespace
}  // namespace tb
