// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The what-if dialog's ranges held to what each box admits (its characters,
// its steps, its bound or its check's rule) and to the most cells, its
// ranges offered within them, its boxes named for a screen reader, a grid
// computed where no thread can start, the grid's document naming the box of
// the rows and of the columns, and the grid window and the Solve dialog on
// an 800 by 600 screen: within it, their buttons in sight, their titles whole.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "calculators/grid.h"
#include "gui/test_support.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "planning/grid_window_dialog.h"
#include "planning/solve_menu_dialog.h"
#include "planning/solve_target_dialog.h"
#include "planning/what_if_dialog.h"

namespace tb {
namespace {

class WhatIfGrid : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    ForgetWhatIfRanges();
  }
  void TearDown() override {
    ForgetWhatIfRanges();
    SeamFixture::TearDown();
  }
};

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

// The grid's document (its PDF) heads its table with the rows' box and then
// the columns', whatever their order in the form (the term comes after the
// rate there), and its rows hold the rows' figures: the terms. Neither box
// is among the fixed inputs.
TEST_F(WhatIfGrid, ItsDocumentNamesTheRowsBoxFirstAndTheColumnsSecond) {
  GridShown shown;
  shown.title = "Monthly payment by Term of loan in months and Interest rate";
  shown.rowName = "Term of loan in months";
  shown.columnName = "Interest rate";
  shown.calculator = &kLoanDeclaration;
  shown.outcome = &kLoanDeclaration.outcomes[0];
  shown.texts = LoanTexts();
  shown.axes = {loan_field::kTerm, loan_field::kRate};
  shown.grid = ComputeGrid(kLoanDeclaration, shown.texts, kLoanDeclaration.outcomes[0],
                           {{loan_field::kTerm, 180, 360, 180}, {loan_field::kRate, 6, 8, 2}});
  const ReportDocument document = GridWindow(nullptr, shown).Document();
  ASSERT_EQ(document.tables.size(), 1u);
  const DocumentTable& table = document.tables[0];
  ASSERT_FALSE(table.columns.empty());
  EXPECT_EQ(table.columns[0], "Term (months) \\ Interest rate");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0][0], "180");
  EXPECT_EQ(table.rows[1][0], "360");
  for (const auto& [name, figure] : document.inputs) {
    EXPECT_NE(name, "Term") << figure;
    EXPECT_NE(name, "Interest rate") << figure;
  }
}

// Each of the ranges' figures is read out by the labels it stands under and
// beside, each box list (a combo box, which a screen reader calls by its
// choice) by the label that it is labelled by, and Tab visits them as the
// eye reads the lines.
TEST_F(WhatIfGrid, TheRangesBoxesAreNamedByTheirLabelsAndVisitedLineByLine) {
  WhatIfDialog ask(nullptr, LoanAmortForm(), LoanTexts(), static_cast<int>(loan_field::kRate));
  const WhatIfDialog::AxisRow& rows = ask.Rows();
  const WhatIfDialog::AxisRow& columns = ask.Columns();
  const struct {
    QWidget* widget;
    const char* name;
    const char* label;  // the label it is labelled by; none: its name says it
  } boxes[] = {
      {ask.OutcomeBox(), "Monthly payment (Loan payment)", "Outcome:"},
      {rows.box, "Interest rate", "Rows:"},
      {rows.from, "Rows from", nullptr},
      {rows.to, "Rows to", nullptr},
      {rows.step, "Rows step", nullptr},
      {columns.box, "Amount of loan", "Columns:"},
      {columns.from, "Columns from", nullptr},
      {columns.to, "Columns to", nullptr},
      {columns.step, "Columns step", nullptr},
      {ask.ColumnsOn(), "Two boxes: rows and columns", nullptr},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(b.widget);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->text(QAccessible::Name).toStdString(), b.name);
    std::vector<std::string> labels;
    for (const auto& [other, relation] : seen->relations(QAccessible::Label))
      labels.push_back(other->text(QAccessible::Name).toStdString());
    EXPECT_EQ(labels, b.label ? std::vector<std::string>{b.label} : std::vector<std::string>{});
  }
  for (std::size_t i = 1; i < std::size(boxes); ++i) {
    QWidget* next = boxes[i - 1].widget->nextInFocusChain();
    while (next && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, boxes[i].widget) << "after " << boxes[i - 1].name;
  }
}

// The windows' own sizes, away from the runs under few threads (a window
// of a whole screen is drawn with the help of threads of the toolkit).
using GridWindowOnScreen = WhatIfGrid;

// A grid of the worked loan's monthly payment over `axes`, titled `title`.
GridShown LoanGrid(const std::vector<GridAxis>& axes, std::string title) {
  GridShown shown;
  shown.title = std::move(title);
  shown.rowName = "Interest rate";
  if (axes.size() == 2) shown.columnName = "Term of loan in months";
  shown.grid = ComputeGrid(kLoanDeclaration, LoanTexts(), kLoanDeclaration.outcomes[0], axes);
  return shown;
}

// Save CSV asks for its own last name (apart from Save's), selected so that
// typing replaces it, adds ".csv" where the name lacks it, and replaces a
// file of that name only when the user says so.
// (A suite of its own: the runs under a limit of processes, as another
// user, take WhatIfGrid's tests and write no files.)
using GridWindowFiles = WhatIfGrid;
TEST_F(GridWindowFiles, SaveCsvNamesItsFileAndAsksBeforeReplacingIt) {
  GridShown shown = LoanGrid({{loan_field::kRate, 8, 8.5, 0.5}}, "Monthly payment by rate");
  shown.calculator = &kLoanDeclaration;
  shown.outcome = &kLoanDeclaration.outcomes[0];
  shown.texts = LoanTexts();
  shown.axes = {loan_field::kRate};
  GridWindow window(nullptr, shown);
  std::vector<std::string> offered;
  std::string typed = "plan";
  int questions = 0, answer = kIdOk;
  ScriptModalRuns([&](Dialog& d) {
    if (d.ResourceId() == 29) {
      offered.push_back(d.EditText(101));
      d.SetEditText(101, typed);
      d.Command(kIdOk);
      return d.Result();
    }
    if (d.ResourceId() == 42) {
      ++questions;
      return answer;
    }
    return kIdOk;
  });
  window.CsvButton()->click();
  const std::string csv = test::FileText("plan.csv");
  EXPECT_NE(csv.find("\r\n8.00,733.77\r\n"), std::string::npos) << csv;
  EXPECT_EQ(questions, 0) << "nothing was there to replace";
  // Again: the last name is offered, and the file there is replaced only
  // after the question, which Cancel answers.
  test::WriteFile("plan.csv", "mine");
  answer = kIdCancel;
  window.CsvButton()->click();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(test::FileText("plan.csv"), "mine");
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0], "");
  EXPECT_EQ(offered[1], "plan");
  typed = "plan.CSV";
  window.CsvButton()->click();
  EXPECT_FALSE(std::filesystem::exists("plan.CSV.csv")) << "a name with the extension keeps it";
}

// The grid window on an 800 by 600 screen, at any size of grid: within the
// screen, its buttons in sight, the table scrolling where it does not fit
// and whole where it does.
TEST_F(GridWindowOnScreen, StaysWithinItWithItsButtonsInSight) {
  const GridAxis rates{loan_field::kRate, 1, 20, 0.25};  // 77 rows
  const GridAxis terms{loan_field::kTerm, 12, 360, 12};  // 30 columns
  const struct {
    const char* what;
    std::vector<GridAxis> axes;
    bool rowsCut, columnsCut;
  } cases[] = {
      {"77 rows by 30 columns", {rates, terms}, true, true},
      {"77 rows of one box", {rates}, true, false},
      {"1 row by 30 columns", {{loan_field::kRate, 8, 8, 1}, terms}, false, true},
      {"3 rows by 3 columns",
       {{loan_field::kRate, 7, 9, 1}, {loan_field::kTerm, 240, 360, 60}},
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GridWindow window(nullptr, LoanGrid(c.axes, "Monthly payment by Interest rate"));
    window.show();
    QApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();
    // The small screen's run names the size it gives (tests/CMakeLists.txt).
    if (const char* size = std::getenv("TB_TEST_SCREEN")) {
      const QSize shown = window.screen()->geometry().size();
      ASSERT_EQ(std::to_string(shown.width()) + "x" + std::to_string(shown.height()), size);
    }
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4);
    for (QPushButton* button : buttons) {
      EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
      EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())))
          << button->text().toStdString();
    }
    QTableWidget& table = *window.Table();
    EXPECT_EQ(table.verticalScrollBar()->isVisible(), c.rowsCut);
    EXPECT_EQ(table.horizontalScrollBar()->isVisible(), c.columnsCut);
    const QRect last =
        table.visualItemRect(table.item(table.rowCount() - 1, table.columnCount() - 1));
    EXPECT_EQ(table.viewport()->rect().contains(last), !c.rowsCut && !c.columnsCut)
        << "the last cell in sight where nothing is cut";
    window.hide();
  }
}

// The title in a bold face of the desktop's font, with room for the
// window's icon and buttons: what a frame needs to show it whole.
int TitleYardstick(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 3 * 24;
}

// The grid window and the Solve dialog are at least as wide as their titles
// need, a long box name and all; a title wider than the screen is shown
// whole above the grid.
TEST_F(GridWindowOnScreen, ItAndTheSolveDialogAreAsWideAsTheirTitles) {
  const std::vector<GridAxis> small{{loan_field::kRate, 7, 9, 1},
                                    {loan_field::kTerm, 240, 360, 60}};
  {
    GridWindow window(nullptr, LoanGrid(small,
                                        "Months until it is paid off by Interest rate and "
                                        "Term of loan in months"));
    window.show();
    EXPECT_GE(window.width(), TitleYardstick(window.windowTitle()));
  }
  const auto days = static_cast<std::size_t>(loan_field::kDays);
  for (std::size_t field : {days, static_cast<std::size_t>(loan_field::kRate)}) {
    SolveTargetDialog target(nullptr, BoxName(LoanAmortForm().fields[field]),
                             SolveChoices(LoanAmortForm(), field), LoanTexts());
    target.show();
    SCOPED_TRACE(target.windowTitle().toStdString());
    EXPECT_GE(target.width(), TitleYardstick(target.windowTitle()));
    EXPECT_LE(target.width(), std::max(400, TitleYardstick(target.windowTitle()) + 200))
        << "no wider than it needs";
  }
  const std::string endless =
      "Months until it is paid off by Days between date of loan and first payment and Year the "
      "one-time additional principal is paid";
  GridWindow window(nullptr, LoanGrid(small, endless));
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
  bool headed = false;
  for (QLabel* label : window.findChildren<QLabel*>())
    headed = headed || (label->isVisible() &&
                        label->text().startsWith(QString::fromStdString(endless + "\n")));
  EXPECT_TRUE(headed) << "the whole title above the grid";
}

}  // namespace
}  // namespace tb
