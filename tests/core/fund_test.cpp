// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The mutual fund's own figures: its yearly rows with the gain after tax, the
// getters' order and conversions, and the bytes of its print and its saved
// file with their two column-title lines, spelled out from the report's
// counted blanks. What it shares with the other account calculators is tested
// in cd_fund_ira_test.
#include "accounts/fund.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Texts in the order of fundXfer: deposit, balance, rate, tax, years.
TransferRecord Record(const std::vector<std::string>& texts) {
  TransferRecord r(fundForm().BufferSizes());
  r.SetAll(texts);
  return r;
}

TEST(FundRows, WorkedValuesAndTheEdges) {
  struct Case {
    const char* name;
    FundFigures figures;                         // N, M, R, T, B0
    std::vector<std::vector<std::string>> rows;  // year, invested, gain after tax, balance
  };
  const Case cases[] = {
      {"tax 15",
       {3, 100, 10, 15, 1000},
       {{"1", "2200.00", "136.00", "2336.00"},
        {"2", "3400.00", "249.56", "3785.56"},
        {"3", "4600.00", "372.77", "5358.33"}}},
      {"no tax", {1, 100, 10, 0, 1000}, {{"1", "2200.00", "160.00", "2360.00"}}},
      // The whole gain taxed: the balance grows by the contributions only.
      {"tax 100",
       {3, 100, 10, 100, 1000},
       {{"1", "2200.00", "0.00", "2200.00"},
        {"2", "3400.00", "0.00", "3400.00"},
        {"3", "4600.00", "0.00", "4600.00"}}},
      {"no years", {0, 100, 10, 15, 1000}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FundRows out = ComputeFundRows(c.figures);
    EXPECT_FALSE(out.limitReached);
    ASSERT_EQ(out.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(std::to_string(out.rows[i].year), c.rows[i][0]);
      EXPECT_EQ(Cents(out.rows[i].invested), c.rows[i][1]);
      EXPECT_EQ(Cents(out.rows[i].gain), c.rows[i][2]);
      EXPECT_EQ(Cents(out.rows[i].balance), c.rows[i][3]);
    }
  }
}

TEST(FundRows, TheBalanceLimitEndsTheTableBeforeItsYear) {
  const FundRows out = ComputeFundRows({20, 0, 40, 0, 10000000});
  EXPECT_TRUE(out.limitReached);
  ASSERT_EQ(out.rows.size(), 6u);
  EXPECT_EQ(Cents(out.rows.back().balance), "75295360.00");
  // Exactly 100 million ends it too.
  const FundRows exact = ComputeFundRows({5, 0, 100, 0, 50000000});
  EXPECT_TRUE(exact.limitReached);
  EXPECT_TRUE(exact.rows.empty());
}

TEST(FundFiguresFromRecord, GettersReadTheWholeText) {
  const FundFigures f = ReadFundFigures(Record({"100", "1000.5", "7", "15", "0000000012"}));
  EXPECT_FLOAT_EQ(f.deposit, 100);
  EXPECT_FLOAT_EQ(f.balance, 1000.5f);
  EXPECT_FLOAT_EQ(f.rate, 7);
  EXPECT_FLOAT_EQ(f.tax, 15);
  EXPECT_EQ(f.years, 12) << "the getter reads past the check's 9 characters";
  EXPECT_EQ(ReadFundFigures(Record({"", "", "", "", "2.9"})).years, 2);
}

// The heading block with the print's or the saved file's column titles.
std::string Heading(ReportKind kind, const std::string& parameterLine) {
  const std::string taxrate = kind == ReportKind::Print ? Blanks(6) + "Taxrate:" + Blanks(4)
                                                        : Blanks(7) + "Taxrate:" + Blanks(3);
  return Blanks(23) + "Mutual Fund Schedule\n\n" + "Years:" + Blanks(5) +
         "Amount deferred:" + Blanks(7) + "Interest:" + taxrate + "Int balance:\n" + parameterLine +
         "\n" + "Year:" + Blanks(4) + "Amount invested:" + Blanks(5) +
         "Gain for year:" + Blanks(4) + "Account Balance:\n";
}

TEST(FundReport, PrintAndSavedFileBytes) {
  using K = ReportKind;
  // "%3.0d", 8, "%8.2f", 14, "%8.2f", 7, "%8.2f", 5, "%10.2f".
  const std::string worked = "  3" + Blanks(8) + "  100.00" + Blanks(14) + "   10.00" + Blanks(7) +
                             "   15.00" + Blanks(5) + "   1000.00\n";
  // "%3.0d", 6, "%10.2f", 10, "%10.2f", 11, "%10.2f".
  const std::string workedRows =
      "  1" + Blanks(6) + "   2200.00" + Blanks(10) + "    136.00" + Blanks(11) + "   2336.00\n" +
      "  2" + Blanks(6) + "   3400.00" + Blanks(10) + "    249.56" + Blanks(11) + "   3785.56\n" +
      "  3" + Blanks(6) + "   4600.00" + Blanks(10) + "    372.77" + Blanks(11) + "   5358.33\n";
  const std::string twoYears = "  2" + Blanks(8) + "    0.00" + Blanks(14) + "    0.00" +
                               Blanks(7) + "    0.00" + Blanks(5) + "      0.00\n";
  const std::string zeroRows = "  1" + Blanks(6) + "      0.00" + Blanks(10) + "      0.00" +
                               Blanks(11) + "      0.00\n" + "  2" + Blanks(6) + "      0.00" +
                               Blanks(10) + "      0.00" + Blanks(11) + "      0.00\n";
  // No years: three blanks in the "%3.0d" field.
  const std::string zero = "   " + Blanks(8) + "    0.00" + Blanks(14) + "    0.00" + Blanks(7) +
                           "    0.00" + Blanks(5) + "      0.00\n";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    std::string print;
    std::string save;
  };
  const Case cases[] = {
      {"worked figures",
       {"100", "1000", "10", "15", "3"},
       Heading(K::Print, worked) + workedRows + Fill(51),
       Heading(K::Save, worked) + workedRows},
      {"the years alone",
       {"", "", "", "", "2"},
       Heading(K::Print, twoYears) + zeroRows + Fill(52),
       Heading(K::Save, twoYears) + zeroRows},
      {"nothing at all", {"", "", "", "", ""}, Heading(K::Print, zero) + Fill(54), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TransferRecord record = Record(c.texts);
    EXPECT_EQ(FundReport(record, K::Print), c.print);
    EXPECT_EQ(FundReport(record, K::Save), c.save);
  }
}

}  // namespace
}  // namespace tb
