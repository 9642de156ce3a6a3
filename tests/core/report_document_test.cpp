// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The document that the command line hands to its PDF writer: made from a
// calculator's screen with the declaration's titles, and carried whole
// through its text, whatever its cells hold.
#include "output/report_document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculators/calculators.h"

namespace tb {
namespace {

// Builds report documents from raw figures and checks their titles, input names and text form.
// DocumentOf takes a calculator, its box texts and tab-separated lines whose first cell is a
// control's number, and takes headings and labels from the calculator's declaration. DocumentText
// and ParseDocument are then run as a pair: a document written, parsed and written again has to
// give the same text, and malformed lines have to give no document.
TEST(ReportDocument, TheScreensTableAndResultsTakeTheDeclarationsTitles) {
  const Calculator& savings = *FindCalculator("savings");
  // The number 101 picks the table and does not appear in its rows. The figures follow from 1000
  // at 5 %: 50.00 in the first year, then 5 % of 1050.00, which is 52.50.
  const ReportDocument table = DocumentOf(savings, {"1000", "5", "", "", "2"},
                                          "101\t1\t50.00\t1050.00\n101\t2\t52.50\t1102.50\n");
  EXPECT_EQ(table.title, "Savings account");
  ASSERT_EQ(table.tables.size(), 1u);
  EXPECT_EQ(table.tables[0].columns,
            (std::vector<std::string>{"Year", "Gain for Year", "Account Balance"}));
  EXPECT_EQ(table.tables[0].rows.size(), 2u);
  EXPECT_EQ(table.tables[0].rows[1], (std::vector<std::string>{"2", "52.50", "1102.50"}));
  EXPECT_EQ(table.inputs.size(), 3u) << "the empty boxes left out";

  const Calculator& loan = *FindCalculator("loan");
  // Here 104 and 106 stand for single results, so their lines become label and figure pairs in one
  // table, and 100000 gains its thousands separator.
  const ReportDocument results =
      DocumentOf(loan, std::vector<std::string>(16), "104\t100000\n106\t733.76\n");
  ASSERT_EQ(results.tables.size(), 1u);
  EXPECT_EQ(results.tables[0].rows, (std::vector<std::vector<std::string>>{
                                        {"Amount of loan", "100,000"}, {"Payment", "733.76"}}));
}

// Each input of a document is named apart from the others of its
// calculator, in plain words ("Additional principal, monthly", not the
// dialog's "Monthly:" that three boxes share).
TEST(ReportDocument, EachInputIsNamedApartFromTheOthersOfItsCalculator) {
  for (const Calculator* c : Calculators()) {
    SCOPED_TRACE(c->key);
    std::vector<std::string> texts(c->form().fields.size());
    // Empty boxes are left out of a document's inputs, so the boxes are filled with "1" to make
    // their names appear.
    for (std::size_t i : c->FlagFields()) texts[i] = "1";
    const ReportDocument document = DocumentOf(*c, texts, "");
    std::vector<std::string> names;
    for (const auto& [name, figure] : document.inputs) {
      // Counted before the name is added, so a name met for the first time gives 0.
      EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
      names.push_back(name);
    }
    EXPECT_FALSE(names.empty());
  }
  const Calculator& loan = *FindCalculator("amortization");
  std::vector<std::string> texts(loan.form().fields.size());
  texts[static_cast<std::size_t>(loan.form().KeyIndex("rate"))] = "8";
  texts[static_cast<std::size_t>(loan.form().KeyIndex("payment"))] = "1250";
  EXPECT_EQ(DocumentOf(loan, texts, "").inputs,
            (std::vector<std::pair<std::string, std::string>>{{"Interest rate", "8.00 %"},
                                                              {"Monthly payment", "1,250.00"}}));
}

TEST(ReportDocument, ItsTextCarriesEveryCellAndTheChartWhole) {
  ReportDocument d;
  d.title = "A\ttitle \\ with\nbreaks";
  d.subject = "Savings account";
  d.program = "Tallybrook 1.6";
  d.date = "2026-12-24";
  d.inputs = {{"Rate", "5"}, {"", ""}};
  d.tables = {{{"Year", "Balance"}, {{"1", "\\t"}, {"", ""}}}, {{}, {}}};
  d.notes = {"The balance limit\\n"};
  ScheduleChart chart = AccountChart(2, 1);
  AddAccountRow(chart, 1, 1050.0f, 50.0f);
  chart.series[0].x = {0.25, 1e-300};
  chart.series.push_back({"Today's money", ChartSeriesKind::Line, {1000.0}, {}, 3, true});
  chart.title = "Chart";
  chart.figures = {"Rate: 5"};
  d.chart = chart;
  const std::optional<ReportDocument> back = ParseDocument(DocumentText(d));
  ASSERT_TRUE(back);
  // Equal texts alone would not show a field that the writer drops, since it would be missing from
  // both; the checks below therefore look at single fields.
  EXPECT_EQ(DocumentText(*back), DocumentText(d));
  EXPECT_EQ(back->title, d.title);
  EXPECT_EQ(back->subject, d.subject);
  // A backslash followed by the letter t, which must not come back as a tab.
  EXPECT_EQ(back->tables[0].rows[0][1], "\\t");
  ASSERT_TRUE(back->chart);
  EXPECT_EQ(back->chart->series[0].x, chart.series[0].x);
  EXPECT_EQ(back->chart->series[1].kind, ChartSeriesKind::Bars);
  EXPECT_FALSE(back->chart->series[0].dashed);
  EXPECT_TRUE(back->chart->series[2].dashed) << "a dashed line stays dashed";

  // Among these are a title with two values, a row without a table before it, a lone backslash at
  // a line's end and the unknown escape \q.
  for (const char* bad : {"title\tA\tB\n", "row\t1\n", "x\t1\n", "chart\ta\tb\tc\nvalues\tone\n",
                          "title\tend\\\n", "title\t\\q\n", "what\n"})
    EXPECT_FALSE(ParseDocument(bad)) << bad;
}

}  // namespace
}  // namespace tb
