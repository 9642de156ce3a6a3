// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The individual retirement account's own figures: its yearly rows with the
// total deposits from the initial balance, the getters' order and
// conversions, and the bytes of its print and its saved file, spelled out
// from the report's counted blanks. What it shares with the other account
// calculators is tested in cd_fund_ira_test.
#include "accounts/ira.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Texts in the order of iraXfer: contribution, balance, rate, years.
TransferRecord Record(const std::vector<std::string>& texts) {
  TransferRecord r(iraForm().BufferSizes());
  r.SetAll(texts);
  return r;
}

TEST(IraRows, WorkedValuesAndTheEdges) {
  struct Case {
    const char* name;
    IraFigures figures;                          // N, A, R, B0
    std::vector<std::vector<std::string>> rows;  // year, total deposits, gain, balance
  };
  const Case cases[] = {
      // The total deposits start at B0 + A, not at A.
      {"8 % with 2000 a year",
       {3, 2000, 8, 1000},
       {{"1", "3000.00", "160.00", "3160.00"},
        {"2", "5000.00", "332.80", "5492.80"},
        {"3", "7000.00", "519.42", "8012.22"}}},
      {"no rate",
       {2, 500, 0, 100},
       {{"1", "600.00", "0.00", "600.00"}, {"2", "1100.00", "0.00", "1100.00"}}},
      {"no years", {0, 2000, 8, 1000}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IraRows out = ComputeIraRows(c.figures);
    EXPECT_FALSE(out.limitReached);
    ASSERT_EQ(out.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(std::to_string(out.rows[i].year), c.rows[i][0]);
      EXPECT_EQ(Cents(out.rows[i].deposits), c.rows[i][1]);
      EXPECT_EQ(Cents(out.rows[i].gain), c.rows[i][2]);
      EXPECT_EQ(Cents(out.rows[i].balance), c.rows[i][3]);
    }
  }
}

TEST(IraRows, TheBalanceLimitEndsTheTableBeforeItsYear) {
  // 10 million at 22 %: 89.1 million after eleven years, 108.7 million in the twelfth.
  const IraRows out = ComputeIraRows({40, 0, 22, 10000000});
  EXPECT_TRUE(out.limitReached);
  ASSERT_EQ(out.rows.size(), 11u);
  EXPECT_EQ(Cents(out.rows.back().balance), "89116504.00");
  // Exactly 100 million ends it too.
  const IraRows exact = ComputeIraRows({5, 0, 100, 50000000});
  EXPECT_TRUE(exact.limitReached);
  EXPECT_TRUE(exact.rows.empty());
}

TEST(IraFiguresFromRecord, GettersReadTheWholeTextAndTheYearsByTheirLeadingDigits) {
  const IraFigures f = ReadIraFigures(Record({"2000", "1000.5", "8", "0000000012"}));
  EXPECT_FLOAT_EQ(f.contribution, 2000);
  EXPECT_FLOAT_EQ(f.balance, 1000.5f);
  EXPECT_FLOAT_EQ(f.rate, 8);
  EXPECT_EQ(f.years, 12) << "the getter reads past the check's 9 characters";
  // The check truncates 50.9 to 50; the getter takes the digits before the point.
  EXPECT_EQ(ReadIraFigures(Record({"", "", "", "50.9"})).years, 50);
  EXPECT_EQ(ReadIraFigures(Record({"", "", "", "5e1"})).years, 5);
}

std::string Heading(const std::string& parameterLine) {
  return Blanks(12) + "Individual Retirement Account (IRA) Schedule\n\n" + "Years:" + Blanks(7) +
         "Annual contribution:" + Blanks(7) + "Interest(%):" + Blanks(5) + "Initial balance\n" +
         parameterLine + "\n" + "Year:" + Blanks(5) + "Amount invested:" + Blanks(3) +
         "Gain for year:" + Blanks(4) + "Account balance:\n";
}

TEST(IraReport, PrintAndSavedFileBytes) {
  // "%3.0d", 12, "%10.2f", 11, "%10.2f", 12, "%12.2f".
  const std::string worked =
      "  3" + Blanks(12) + "   2000.00" + Blanks(11) + "      8.00" + Blanks(12) + "     1000.00\n";
  // "%3.0d", 7, "%11.2f", 7, "%11.2f", 8, "%12.2f".
  const std::string workedRows =
      "  1" + Blanks(7) + "    3000.00" + Blanks(7) + "     160.00" + Blanks(8) + "     3160.00\n" +
      "  2" + Blanks(7) + "    5000.00" + Blanks(7) + "     332.80" + Blanks(8) + "     5492.80\n" +
      "  3" + Blanks(7) + "    7000.00" + Blanks(7) + "     519.42" + Blanks(8) + "     8012.22\n";
  const std::string yearsOnly =
      "  1" + Blanks(12) + "      0.00" + Blanks(11) + "      0.00" + Blanks(12) + "        0.00\n";
  const std::string zeroRow =
      "  1" + Blanks(7) + "       0.00" + Blanks(7) + "       0.00" + Blanks(8) + "        0.00\n";
  // No years: three blanks in the "%3.0d" field.
  const std::string zero =
      "   " + Blanks(12) + "      0.00" + Blanks(11) + "      0.00" + Blanks(12) + "        0.00\n";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    std::string print;
    std::string save;
  };
  const Case cases[] = {
      {"worked figures",
       {"2000", "1000", "8", "3"},
       Heading(worked) + workedRows + Fill(51),
       Heading(worked) + workedRows},
      // Unlike the savings account, the years alone give the saved file its heading.
      {"the years alone",
       {"", "", "", "1"},
       Heading(yearsOnly) + zeroRow + Fill(53),
       Heading(yearsOnly) + zeroRow},
      {"nothing at all", {"", "", "", ""}, Heading(zero) + Fill(54), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TransferRecord record = Record(c.texts);
    EXPECT_EQ(IraReport(record, ReportKind::Print), c.print);
    EXPECT_EQ(IraReport(record, ReportKind::Save), c.save);
  }
}

}  // namespace
}  // namespace tb
