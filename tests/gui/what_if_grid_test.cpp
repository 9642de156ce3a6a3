// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The what-if dialog's ranges held to what each box admits (its characters,
// its steps, its bound or its check's rule) and to the most cells, its
// ranges offered within them, a grid computed where no thread can start,
// and the grid's document naming the box of the rows and of the columns.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "calculators/grid.h"
#include "calculators/grid_window_dialog.h"
#include "calculators/what_if_dialog.h"
#include "gui/test_support.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"

namespace tb {
namespace {

using WhatIfGrid = test::SeamFixture;

// The worked loan's boxes.
std::vector<std::string> LoanTexts() {
  std::vector<std::string> texts(LoanAmortForm().fields.size());
  texts[loan_field::kRate] = "8";
  texts[loan_field::kAmount] = "100000";
  texts[loan_field::kFirstMonth] = "1";
  texts[loan_field::kTerm] = "360";
  texts[loan_field::kFirstYear] = "1995";
  return texts;
}

void SetRange(const WhatIfDialog::AxisRow& row, std::size_t field, const char* from, const char* to,
              const char* step) {
  row.box->setCurrentIndex(row.box->findData(static_cast<int>(field)));
  row.from->setText(QString::fromLatin1(from));
  row.to->setText(QString::fromLatin1(to));
  row.step->setText(QString::fromLatin1(step));
}

// Each range as typed, and what the line under the ranges says of it; OK
// takes only a grid that can be computed.
TEST_F(WhatIfGrid, TheRangesAreHeldToWhatTheBoxesAdmit) {
  const std::size_t rate = loan_field::kRate, amount = loan_field::kAmount,
                    term = loan_field::kTerm;
  const std::string endless(400, '9');
  const struct {
    std::size_t rows;
    const char *from, *to, *step;
    std::size_t columns;  // the rows' box: no columns
    const char *cFrom, *cTo, *cStep;
    bool ok;
    std::string said;
  } cases[] = {
      {rate, "8", "8", "0.5", rate, "", "", "", true, "1 cell."},
      {term, "1", "100", "1", amount, "1000", "100000", "1000", true, "10000 cells."},
      {term, "1", "101", "1", amount, "1000", "100000", "1000", false, "More than 10000 cells."},
      {rate, "0", endless.c_str(), "0.01", rate, "", "", "", false, "More than 10000 cells."},
      {rate, "100000000000000000", "100000000000000000", "1", rate, "", "", "", false,
       "The start of the rows is above 20.00, the most that Interest rate takes."},
      {rate, "8", "9", "1", term, "0", "12", "1", false,
       "The start of the columns is below 1, the least that Term of loan in months takes."},
      {rate, "8", "9", "1", term, "300", "361", "1", false,
       "The end of the columns is above 360, the most that Term of loan in months takes."},
      {term, "2.5", "12", "1", rate, "", "", "", false,
       "The start of the rows has a character that Term of loan in months does not take."},
      {rate, "8", "9", "0.001", rate, "", "", "", false,
       "The step of the rows is not on the steps of Interest rate, 0.01."},
      {rate, "9", "8", "0.5", rate, "", "", "", false, "The start of the rows is above its end."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    WhatIfDialog ask(nullptr, LoanAmortForm(), LoanTexts(), static_cast<int>(rate));
    ask.ColumnsOn()->setChecked(c.columns != c.rows);
    SetRange(ask.Rows(), c.rows, c.from, c.to, c.step);
    if (c.columns != c.rows) SetRange(ask.Columns(), c.columns, c.cFrom, c.cTo, c.cStep);
    std::string why;
    EXPECT_EQ(ask.Axes(&why).has_value(), c.ok);
    EXPECT_EQ(why, c.said);
    EXPECT_EQ(ask.Buttons()->button(QDialogButtonBox::Ok)->isEnabled(), c.ok);
  }
}

// The ranges offered around a figure near an end of what its box admits lie
// within it, the figure among their values.
TEST_F(WhatIfGrid, TheRangesOfferedLieWithinTheBoxes) {
  const struct {
    std::size_t field;
    std::string text;
    const char *from, *to;
  } cases[] = {
      {loan_field::kRate, "19.5", "16.00", "20.00"},  // 17.50 to 21.50 moved down
      {loan_field::kFirstYear, "2099", "2090", "2100"},
      {loan_field::kFirstYear, "", "1900", "1905"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> texts = LoanTexts();
    texts[c.field] = c.text;
    WhatIfDialog ask(nullptr, LoanAmortForm(), texts, static_cast<int>(c.field));
    EXPECT_EQ(ask.Rows().from->text().toStdString(), c.from);
    EXPECT_EQ(ask.Rows().to->text().toStdString(), c.to);
    EXPECT_TRUE(ask.Axes().has_value());
  }
}

// A starter that has no thread to give, as std::thread where the system
// has none.
std::thread NoThread(std::function<void()>) {
  throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// Where no thread can start, the grid is computed on the window's own thread
// and its cells are those of every other grid.
TEST_F(WhatIfGrid, AGridWithoutThreadsIsComputedOnTheWindowsThread) {
  const std::vector<std::string> texts = LoanTexts();
  const Outcome& payment = kLoanDeclaration.outcomes[0];
  const std::vector<GridAxis> axes{{loan_field::kRate, 6, 10, 0.5},
                                   {loan_field::kTerm, 120, 360, 60}};
  const std::optional<Grid> grid =
      ComputeGridWithProgress(nullptr, kLoanDeclaration, texts, payment, axes, {0, NoThread});
  ASSERT_TRUE(grid.has_value());
  const Grid threaded = ComputeGrid(kLoanDeclaration, texts, payment, axes);
  ASSERT_EQ(grid->rows, threaded.rows);
  ASSERT_EQ(grid->columns, threaded.columns);
  for (std::size_t r = 0; r < grid->rows.size(); ++r)
    for (std::size_t c = 0; c < grid->columns.size(); ++c) {
      ASSERT_TRUE(grid->cells[r][c].value.has_value());
      EXPECT_EQ(grid->cells[r][c].value, threaded.cells[r][c].value);
    }
}

// The grid's document (its PDF) names the box of the rows as varying down
// them and the box of the columns across them, whatever their order in the
// form (the term comes after the rate there).
TEST_F(WhatIfGrid, ItsDocumentSaysWhichBoxVariesDownTheRowsAndWhichAcross) {
  GridShown shown;
  shown.title = "Monthly payment by Term of loan in months and Interest rate";
  shown.rowName = "Term of loan in months";
  shown.columnName = "Interest rate";
  shown.calculator = &kLoanDeclaration;
  shown.texts = LoanTexts();
  shown.axes = {loan_field::kTerm, loan_field::kRate};
  shown.grid = ComputeGrid(kLoanDeclaration, shown.texts, kLoanDeclaration.outcomes[0],
                           {{loan_field::kTerm, 180, 360, 180}, {loan_field::kRate, 6, 8, 2}});
  const ReportDocument document = GridWindow(nullptr, shown).Document();
  std::vector<std::pair<std::string, std::string>> varying;
  for (const auto& [label, text] : document.inputs)
    if (text.rfind("varies", 0) == 0) varying.emplace_back(label, text);
  EXPECT_EQ(varying, (std::vector<std::pair<std::string, std::string>>{
                         {"Interest rate: (10 is 10%)", "varies across the columns"},
                         {"Term of loan in months", "varies down the rows"}}));
}

}  // namespace
}  // namespace tb
