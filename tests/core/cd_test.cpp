// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The certificate of deposit's own figures: its monthly rows, the getters'
// order and conversions, and the bytes of its print and its saved file,
// spelled out from the report's counted blanks. What it shares with the other
// account calculators is tested in cd_fund_ira_test.
#include "accounts/cd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_text.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Texts in the order of CDXfer: rate, months, balance.
TransferRecord Record(const std::vector<std::string>& texts) {
  TransferRecord r(CDForm().BufferSizes());
  r.SetAll(texts);
  return r;
}

TEST(CDRows, WorkedValuesAndTheEdges) {
  struct Case {
    const char* name;
    CDFigures figures;
    std::vector<std::vector<std::string>> rows;  // month, gain, total gain, balance
  };
  const Case cases[] = {
      {"6 % on 10000",
       {3, 10000, 6},
       {{"1", "50.00", "50.00", "10050.00"},
        {"2", "50.25", "100.25", "10100.25"},
        {"3", "50.50", "150.75", "10150.75"}}},
      {"no rate",
       {2, 2500, 0},
       {{"1", "0.00", "0.00", "2500.00"}, {"2", "0.00", "0.00", "2500.00"}}},
      {"no term", {0, 10000, 6}, {}},
      {"a negative term", {-3, 10000, 6}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CDRows out = ComputeCDRows(c.figures);
    EXPECT_FALSE(out.limitReached);
    ASSERT_EQ(out.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(std::to_string(out.rows[i].month), c.rows[i][0]);
      EXPECT_EQ(Cents(out.rows[i].gain), c.rows[i][1]);
      EXPECT_EQ(Cents(out.rows[i].totalGain), c.rows[i][2]);
      EXPECT_EQ(Cents(out.rows[i].balance), c.rows[i][3]);
    }
  }
}

TEST(CDRows, TheBalanceLimitEndsTheTableBeforeItsMonth) {
  // 10 million at 100 %: 94 million after 28 months, 101.9 million in the 29th.
  const CDRows out = ComputeCDRows({60, 10000000, 100});
  EXPECT_TRUE(out.limitReached);
  ASSERT_EQ(out.rows.size(), 28u);
  EXPECT_EQ(Cents(out.rows.back().balance), "94045704.00");
  EXPECT_LT(out.rows.back().balance, kCDBalanceLimit);

  // A balance reaching exactly 100 million ends it too: 96 million at 50 %
  // gains 4 million in its first month.
  const CDRows exact = ComputeCDRows({5, 96000000, 50});
  EXPECT_TRUE(exact.limitReached);
  EXPECT_TRUE(exact.rows.empty());
}

TEST(CDFiguresFromRecord, GettersReadTheWholeText) {
  const CDFigures f = ReadCDFigures(Record({"6.5", "0000000024", "10000000.01"}));
  EXPECT_FLOAT_EQ(f.rate, 6.5f);
  EXPECT_EQ(f.months, 24) << "the getter reads past the check's 9 characters";
  EXPECT_FLOAT_EQ(f.balance, 10000000.01f);
  const CDFigures empty = ReadCDFigures(Record({"", "", ""}));
  EXPECT_EQ(empty.months, 0);
  EXPECT_EQ(empty.balance, 0);
  EXPECT_EQ(empty.rate, 0);
}

// The heading block, blank runs as counted for the report lines.
std::string Heading(const std::string& parameterLine) {
  return Blanks(12) + "Certificate of Deposit (CD) Schedule\n\n" + "Initial Balance:" + Blanks(5) +
         "Term (months):" + Blanks(7) + "Interest(%):\n" + parameterLine + "\n" +
         "Month:" + Blanks(3) + "Interest for month:" + Blanks(5) + "Interest total:" + Blanks(4) +
         "Account balance:\n";
}

TEST(CDReport, PrintAndSavedFileBytes) {
  // "%11.2f", 14 blanks, "%3.0d", 10 blanks, "%11.2f".
  const std::string workedParameters =
      "   10000.00" + Blanks(14) + "  3" + Blanks(10) + "       6.00\n";
  // "%3.0d", 9 blanks, "%10.2f", 11 blanks, "%11.2f", 10 blanks, "%11.2f".
  const std::string workedRows =
      "  1" + Blanks(9) + "     50.00" + Blanks(11) + "      50.00" + Blanks(10) + "   10050.00\n" +
      "  2" + Blanks(9) + "     50.25" + Blanks(11) + "     100.25" + Blanks(10) + "   10100.25\n" +
      "  3" + Blanks(9) + "     50.50" + Blanks(11) + "     150.75" + Blanks(10) + "   10150.75\n";
  // A term of 0 prints three blanks in the "%3.0d" field.
  const std::string balanceOnly = "    5000.00" + Blanks(14) + "   " + Blanks(10) + "       0.00\n";
  const std::string zero = "       0.00" + Blanks(14) + "   " + Blanks(10) + "       0.00\n";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    std::string print;
    std::string save;
  };
  const Case cases[] = {
      {"worked figures",
       {"6", "3", "10000"},
       Heading(workedParameters) + workedRows + Fill(51),
       Heading(workedParameters) + workedRows},
      {"a balance without term or rate",
       {"", "", "5000"},
       Heading(balanceOnly) + Fill(54),
       Heading(balanceOnly)},
      {"nothing at all", {"", "", ""}, Heading(zero) + Fill(54), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TransferRecord record = Record(c.texts);
    EXPECT_EQ(CDReport(record, ReportKind::Print), c.print);
    EXPECT_EQ(CDReport(record, ReportKind::Save), c.save);
  }
}

}  // namespace
}  // namespace tb
