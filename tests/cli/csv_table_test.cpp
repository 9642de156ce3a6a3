// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The CSV layout of a screen: RFC 4180 quoting, CRLF, the titles' colons, and
// --as csv as a mechanism of any command that declares its titles.
#include "cli/csv_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "cli/command_line.h"

namespace tb {
namespace {

TEST(CsvTable, RecordsQuoteOnlyTheCellsThatNeedIt) {
  struct Case {
    std::vector<std::string> cells;
    std::string record;
  };
  const Case cases[] = {
      {{"1", "80.00", "2280.00"}, "1,80.00,2280.00\r\n"},
      {{"12/2024", " spaced ", "(%)"}, "12/2024, spaced ,(%)\r\n"},
      {{"a,b", "c"}, "\"a,b\",c\r\n"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
      {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
      {{"", ""}, ",\r\n"},
      {{"", "0.00"}, ",0.00\r\n"},
      // One empty cell alone is quoted, or the record would be a blank line.
      {{""}, "\"\"\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvRecord(c.cells), c.record);
}

TEST(CsvTable, TitlesLoseTheirTrailingColon) {
  struct Case {
    const char* title;
    const char* header;
  };
  const Case cases[] = {
      {"Year:", "Year"},
      {"Year: ", "Year"},
      {"Year:        ", "Year"},
      // A colon inside the title stays.
      {"Contributed:  (by you)", "Contributed:  (by you)"},
      {"Interest: (%)", "Interest: (%)"},
      {"Payment", "Payment"},
      {"Loan Balance:", "Loan Balance"},
      {":", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvTitle(c.title), c.header) << c.title;
}

// Every calculator lays its screen out as CSV: a schedule names its table and
// a title for each column, a calculator without a table a label for each
// result box; no title is left empty.
TEST(CsvTable, EveryCalculatorOffersCsv) {
  for (const Calculator* calculator : Calculators()) {
    EXPECT_TRUE(OffersCsv(*calculator)) << calculator->key;
    for (const char* title : calculator->columns) EXPECT_NE(CsvTitle(title), "") << calculator->key;
    const std::vector<std::string> kinds = OutputNames(*calculator);
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[kinds.size() - 2], "csv") << calculator->key;
    EXPECT_EQ(kinds.back(), "pdf") << calculator->key << ": every report is a document";
  }
}

// A calculator of `table` and `columns` that the CSV layout reads.
Calculator Columns(int table, std::span<const char* const> columns) {
  return Calculator{.key = "sample", .table = table, .columns = columns};
}

TEST(CsvTable, FromScreenTakesTheTableBoxOnly) {
  static constexpr const char* kSavings[] = {"Year:", "Gain for Year:", "Account Balance:"};
  static constexpr const char* kYear[] = {"Year:"};
  static constexpr const char* kLoan[] = {"Amount of loan:", "Payment"};
  static constexpr const char* kRate[] = {"Overall rate:"};
  const std::string screen =
      "102\t1000.00\t100.00\t5.00\t0.00\n"
      "101\t1\t80.00\t2280.00\n"
      "101\t2\t144.00\t3624.00\n"
      "103\t20\n";
  EXPECT_EQ(CsvFromScreen(Columns(101, kSavings), screen),
            "Year,Gain for Year,Account Balance\r\n1,80.00,2280.00\r\n2,144.00,3624.00\r\n");
  // A table box that shows nothing: the header alone.
  EXPECT_EQ(CsvFromScreen(Columns(104, kYear), screen), "Year\r\n");
  EXPECT_EQ(CsvFromScreen(Columns(101, kYear), ""), "Year\r\n");
  // Result boxes: one column per screen line, in screen order, empty texts kept.
  EXPECT_EQ(CsvFromScreen(Columns(0, kLoan), "104\t\n106\t0.00\n"),
            "Amount of loan,Payment\r\n,0.00\r\n");
  EXPECT_EQ(CsvFromScreen(Columns(0, kRate), "101\t\n"), "Overall rate\r\n\"\"\r\n");
}

// A calculator that the command line does not know, declared as the others
// are: --as csv comes with its titles and with nothing else.
class CsvMechanism : public ::testing::Test {
 protected:
  static const InputForm& Form() {
    static const InputForm form{
        "none.dll",
        {{101, "Rate:", "0-9.", kLongLimit, "rate", FieldKind::Percent, "the rate"}},
        {},
        {}};
    return form;
  }
  static constexpr ReportKind kReports[] = {ReportKind::Save, ReportKind::Screen};
  static CalculatorRun Sample(const std::vector<std::string>& texts, const std::vector<bool>&,
                              ReportKind as, const ReportOptions&) {
    CalculatorRun run;
    if (as == ReportKind::Save) {
      run.output = "saved\n";
    } else {
      run.output = "201\t1\t" + texts[0] + ",5\n201\t2\t\"q\"\n301\taside\n";
      run.notices = {"a message of the set-up"};
    }
    return run;
  }
  static Calculator Declared(int table, std::span<const char* const> columns) {
    return Calculator{
        .key = "sample",
        .title = "Sample",
        .summary = "a sample",
        .form = Form,
        .offers = kReports,
        .table = table,
        .columns = columns,
        .run = Sample,
    };
  }
  struct Call {
    int status;
    std::string out, err;
  };
  static Call Run(const Calculator& calculator, std::vector<const char*> args) {
    args.insert(args.begin(), "tallybrook-report");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const Calculator* const one[] = {&calculator};
    const int status = RunCommandLine(one, static_cast<int>(args.size()), args.data(), out, err);
    return {status, Read(out), Read(err)};
  }
  static std::string Read(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
  }
};

TEST_F(CsvMechanism, DeclaredTitlesOfferCsvFromTheScreen) {
  static constexpr const char* kTitles[] = {"Year:", "Note, with a comma:"};
  const Calculator command = Declared(201, kTitles);
  const Call csv = Run(command, {"sample", "--rate", "3", "--as", "csv"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out, "Year,\"Note, with a comma\"\r\n1,\"3,5\"\r\n2,\"\"\"q\"\"\"\r\n");
  EXPECT_EQ(csv.err, "a message of the set-up\n");
  const Call help = Run(command, {"sample", "--help"});
  EXPECT_NE(help.out.find("save|screen|csv"), std::string::npos) << help.out;
}

TEST_F(CsvMechanism, NoTitlesNoCsv) {
  const Calculator command = Declared(0, {});
  const Call csv = Run(command, {"sample", "--as", "csv"});
  EXPECT_EQ(csv.status, 2);
  EXPECT_EQ(csv.out, "");
  EXPECT_EQ(csv.err, "tallybrook-report: --as: sample does not offer \"csv\"\n");
  const Call help = Run(command, {"sample", "--help"});
  EXPECT_EQ(help.out.find("csv"), std::string::npos) << help.out;
  EXPECT_EQ(Run(command, {"sample"}).out, "saved\n");
}

}  // namespace
}  // namespace tb
