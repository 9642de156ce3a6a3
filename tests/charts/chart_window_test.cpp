// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The chart window of the schedules, through the real widgets: opened from
// the table (double click, right click, the Menu key, Shift+F10), drawn from
// the table's own rows and named by its headings, closed by Enter and
// Escape, saved as a PNG picture that never takes a stored input file's place.
#include <sys/stat.h>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>
#include <QValueAxis>
#include <memory>

#include "accounts/account_schedule_dialog.h"
#include "accounts/acct401k.h"
#include "accounts/acct401k_schedule_dialog.h"
#include "accounts/cd.h"
#include "accounts/cd_schedule_dialog.h"
#include "accounts/defcomp.h"
#include "accounts/defcomp_schedule_dialog.h"
#include "accounts/fund.h"
#include "accounts/fund_schedule_dialog.h"
#include "accounts/ira.h"
#include "accounts/ira_schedule_dialog.h"
#include "accounts/payout.h"
#include "accounts/payout_schedule_dialog.h"
#include "accounts/savings.h"
#include "accounts/savings_schedule_dialog.h"
#include "gui/every_calculator.h"
#include "gui/test_support.h"
#include "gui/text_contrast.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/loan_input.h"
#include "output/chart_dialog.h"
#include "output/chart_module.h"
#include "output/chart_replace_dialog.h"
#include "output/chart_save_dialog.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/look.h"
#include "storage/figures.h"
#include "storage/transfer_record.h"
#include "tools/dark_palette.h"

namespace tb {
namespace {

// Figures are compared as text with two decimals, as the table shows them, so rounding noise in a
// double does not matter: an interest of 666.666... reads "666.67".
std::string Cents(double v) { return Format("%.2f", v); }

// Cuts a table row at its tabs. A row with n tabs gives n + 1 cells, and empty cells are kept, so
// a cell's index stays its column number: "1\t80.00\t2280.00" gives "1", "80.00" and "2280.00".
std::vector<std::string> Columns(const std::string& item) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The condition stores the tab's position and tests it at once; `start` then steps past that
  // tab, so no cell carries one.
  for (std::size_t tab; (tab = item.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(item.substr(start, tab - start));
  // What follows the last tab is still to be taken, or the whole row where it has no tab.
  out.push_back(item.substr(start));
  return out;
}

// A chart can have two vertical axes, money at the left and the bars at the right, so orientation
// alone does not pick one; the side does.
std::string AxisTitle(QChart* chart, Qt::Orientation o, Qt::Alignment side) {
  for (QAbstractAxis* axis : chart->axes(o))
    if (axis->alignment() == side) return axis->titleText().toStdString();
  // A text that no expected title equals, so a missing axis fails the comparison and says why,
  // where an axis with a blank title would read differently.
  return "(no axis)";
}

// Finds a line by the name its legend entry carries. The result is null both where no series has
// the name and where the series of that name is not a line, so callers assert it before they read
// points.
QLineSeries* Line(QChart* chart, const std::string& name) {
  for (QAbstractSeries* s : chart->series())
    if (s->name().toStdString() == name) return qobject_cast<QLineSeries*>(s);
  return nullptr;
}

// The labels of the money axis at `side`, bottom to top.
std::vector<std::string> MoneyLabels(QChart* chart, Qt::Alignment side) {
  // Only category axes carry their labels as a list. An axis of another kind at that side adds
  // nothing, and the result is then empty, which callers comparing labels see as a failure.
  std::vector<std::string> out;
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
    if (axis->alignment() == side)
      if (auto* money = qobject_cast<QCategoryAxis*>(axis))
        for (const QString& label : money->categoriesLabels()) out.push_back(label.toStdString());
  return out;
}

// Looks at the first bar series only and takes its first set. QList::value(0) gives null for a
// series without sets, so the one null check in the caller covers both a chart without bars and a
// series without sets.
QBarSet* Bars(QChart* chart) {
  for (QAbstractSeries* s : chart->series())
    if (auto* bars = qobject_cast<QBarSeries*>(s)) return bars->barSets().value(0);
  return nullptr;
}

// The worked 360-payment loan: 100000 at 8 % from January 1995, 733.77 a month.
void WorkedLoan() {
  // SetAll goes by position, in the order of the dialog's edit boxes, so the unused boxes need
  // their places too: the payment 733.77 is the fifteenth of sixteen texts.
  LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
}

// Stands in for the modal loop of the windows. A double click on a table opens the chart window,
// the script set in SetUp receives it, runs the test's `onChart` while it is open and returns its
// result, all before the double click returns. Tests therefore set their handlers first, double
// click, and then check what the handlers collected.
class ChartWindow : public test::SeamFixture {
 protected:
  // The base fixture is set up first, and the module's path is in place before a test opens a
  // chart or loads the module itself.
  void SetUp() override {
    SeamFixture::SetUp();
    SetChartModulePath(TB_CHART_MODULE);
    // Every run of the chart window is caught: the test reads it while it is
    // open and then ends it as `close` says.
    ScriptModalRuns([this](Dialog& d) {
      // The file-name dialog goes to the test's own handler and is left out of `runs`, so a test
      // that saves still finds just the chart window there. With no handler set, it falls through,
      // is recorded like another window and ends with OK.
      if (d.ResourceId() == 41 && onFileName) return onFileName(d);
      if (d.ResourceId() == ReplaceChartDial::kResource) {
        // The dialog is created before its question is read, since the text comes from its label
        // control. The answer is whatever `replace` holds at that moment.
        d.Create();
        questions.push_back(
            static_cast<QLabel*>(d.Control(ReplaceChartDial::kQuestion))->text().toStdString());
        return replace ? kIdOk : kIdCancel;
      }
      // Recorded before the window's type is looked at, so an unexpected window shows up in `runs`
      // as a wrong or an extra number.
      runs.push_back(d.ResourceId());
      parents.push_back(d.parentWidget());
      if (auto* window = dynamic_cast<ChartDialog*>(&d)) {
        view = qobject_cast<QChartView*>(window->View());
        // Without a chart view `onChart` is not called. Tests notice that through the values it
        // should have filled in.
        if (view) {
          chart = view->chart();
          if (onChart) onChart(*window);
        }
      }
      // The chart window ends with OK whatever `onChart` did to it. Tests of the closing itself
      // put their own runner in place of this script.
      return kIdOk;
    });
  }
  void TearDown() override {
    SetChartModulePath("");
    // The records live as long as the program, so figures left in them would turn up in the next
    // test's schedules, and a saved chart's name in its file-name box.
    for (TransferRecord* x : {&SaveXfer(), &LoanAmortXfer(), &SaveChartDialXfer()}) x->Clear();
    SeamFixture::TearDown();
  }

  // A double click on the first row of the schedule's table, as a user
  // makes it: a click, then the second press that makes it double.
  static void DoubleClickFirstRow(ListBox& table) {
    // The table needs at least one row and must be shown, as the click goes to the middle of the
    // row's rectangle on the screen. The rectangle is in viewport coordinates, hence the clicks on
    // the viewport.
    const QRect row = table.visualItemRect(table.item(0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, row.center());
  }

  // A right click at `where` in the table, sent to its window as the
  // windowing system sends it, so that it becomes a context-menu request.
  static void RightClick(ListBox& table, QPoint where) {
    // The event goes to the native window, which exists once the schedule has been shown, so the
    // point is mapped from the viewport to the window first.
    QWidget* window = table.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      table.viewport()->mapTo(window, where));
  }

  // Resource numbers of the windows run, in order, without the replace questions and without
  // file-name dialogs that `onFileName` took. It grows through a test; loops over several cases
  // clear it for each case.
  std::vector<int> runs;
  // Runs beside `runs`: the entry at the same index is that window's parent.
  std::vector<QWidget*> parents;
  // `view` and `chart` belong to the chart window that is being run, so they are for use inside
  // `onChart`, not after the double click has returned.
  QChartView* view = nullptr;
  QChart* chart = nullptr;
  // Handlers mostly capture the test's locals by reference. A loop assigns a new one on each turn,
  // before its double click, so none is called with the locals of an earlier turn.
  std::function<void(ChartDialog&)> onChart;
  // Its return value becomes the dialog's result, so a handler that presses OK returns d.Result(),
  // and one that returns kIdCancel cancels whatever it typed.
  std::function<int(Dialog&)> onFileName;  // the Save's file-name dialog
  std::vector<std::string> questions;      // before a file is replaced
  bool replace = false;                    // the answer to them
};

// The expected gains are 5 % of the opening balance plus half of the year's 1200 in deposits. Year
// 1: 5 % of 1600 is 80.00, and 1000 + 1200 + 80 = 2280.00. Year 2: 5 % of 2880 is 144.00, giving
// 3624.00. Year 3: 5 % of 4224 is 211.20, giving 5035.20.
TEST_F(ChartWindow, TheWorkedSavingsChartHoldsTheTableRowByRow) {
  // 1000 at 5 %, 100 a month, three years: 2280.00, 3624.00, 5035.20.
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  ListBox& table = *schedule.TableControl(101);
  ASSERT_EQ(table.GetCount(), 3);

  // Filled while the chart is open and compared after it has closed. If the handler does not run,
  // or its assertion ends it early, they stay empty and the comparisons below fail.
  std::vector<std::string> balances, interest, years;
  onChart = [&](ChartDialog& window) {
    QLineSeries* line = Line(chart, "Account Balance");
    QBarSet* bars = Bars(chart);
    // An ASSERT inside a lambda leaves only the lambda. The test goes on, so the checks after the
    // double click still have to catch the failure.
    ASSERT_TRUE(line && bars);
    for (const QPointF& p : line->points()) balances.push_back(Cents(p.y()));
    for (int i = 0; i < bars->count(); ++i) interest.push_back(Cents(bars->at(i)));
    // The years come from the window's own chart data rather than from the drawn points.
    for (double x : window.Chart().x) years.push_back(Format("%.0f", x));
    // Named as the schedule's headings name the columns.
    EXPECT_EQ(bars->label().toStdString(), "Gain for Year");
    EXPECT_EQ(AxisTitle(chart, Qt::Horizontal, Qt::AlignBottom), "Year");
    EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignLeft), "Account Balance ($)");
    EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignRight), "Gain for Year ($)");
    EXPECT_TRUE(chart->legend()->isVisible());
  };
  DoubleClickFirstRow(table);

  EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
  EXPECT_EQ(parents, std::vector<QWidget*>{&schedule}) << "modal over its schedule";
  EXPECT_EQ(years, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(balances, (std::vector<std::string>{"2280.00", "3624.00", "5035.20"}));
  EXPECT_EQ(interest, (std::vector<std::string>{"80.00", "144.00", "211.20"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChartWindow, TodaysMoneyIsADashedLineBesideTheBalanceInItsColour) {
  // 2280.00 / 1.03, 3624.00 / 1.03^2, 5035.20 / 1.03^3, worked by hand.
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  // The 3 % is given to the schedule while it is open, before the double click, since the chart is
  // made from the schedule as it stands then.
  schedule.ShowWith(ReportOptions{3.0});
  std::vector<std::string> today;
  // Both start as the opposite of what is expected, so a handler that did not run cannot pass. The
  // two colours start equal; there the list of figures shows that the handler ran.
  Qt::PenStyle style = Qt::SolidLine, balanceStyle = Qt::DashLine;
  QColor colour, balanceColour;
  onChart = [&](ChartDialog&) {
    QLineSeries* balance = Line(chart, "Account Balance");
    QLineSeries* line = Line(chart, "Today's money");
    ASSERT_TRUE(balance && line);
    for (const QPointF& p : line->points()) today.push_back(Cents(p.y()));
    style = line->pen().style();
    colour = line->pen().color();
    balanceStyle = balance->pen().style();
    balanceColour = balance->pen().color();
  };
  DoubleClickFirstRow(*schedule.TableControl(101));
  EXPECT_EQ(today, (std::vector<std::string>{"2213.59", "3415.97", "4607.92"}));
  EXPECT_EQ(style, Qt::DashLine);
  EXPECT_EQ(balanceStyle, Qt::SolidLine);
  EXPECT_EQ(colour, balanceColour);
  EXPECT_TRUE(messages.empty());
}

// First payment: 100000 at 8 % costs 666.67 for a month, so 733.77 repays 67.10 and leaves
// 99932.90. All interest, 164149.30, with the 100000.00 repaid makes 264149.30, which is 7.90 less
// than 360 full payments of 733.77, so the sum cannot be had by multiplying.
TEST_F(ChartWindow, TheWorked360PaymentLoanShowsBalanceEquityAndInterestPaidByPayment) {
  WorkedLoan();
  AmortSchedule schedule(nullptr, 15);
  schedule.Create();
  schedule.show();
  ListBox& table = *schedule.TableControl(101);
  ASSERT_EQ(table.GetCount(), 360);

  onChart = [&](ChartDialog&) {
    // Counts series of every kind, so an unwanted bar series or comparison line would show here
    // too.
    EXPECT_EQ(chart->series().size(), 3) << "no additional principal, no comparison line";
    QLineSeries* balance = Line(chart, "Loan Balance");
    QLineSeries* equity = Line(chart, "Equity");
    QLineSeries* paid = Line(chart, "Interest paid");
    ASSERT_TRUE(balance && equity && paid);
    // The counts are asserted before points are read by index, as at() past the end stops the
    // whole program instead of failing one test.
    ASSERT_EQ(balance->count(), 360);
    ASSERT_EQ(equity->count(), 360);
    ASSERT_EQ(paid->count(), 360);
    // Every point is its row: the balance and the equity columns.
    for (int i = 0; i < 360; ++i) {
      // Cell 4 of a loan row is the balance, cell 5 the equity. ASSERT leaves at the first wrong
      // row, so one shifted column does not print hundreds of failures.
      const std::vector<std::string> row = Columns(table.GetString(i));
      ASSERT_EQ(Cents(balance->at(i).y()), row[4]) << i;
      ASSERT_EQ(Cents(equity->at(i).y()), row[5]) << i;
    }
    EXPECT_EQ(Cents(balance->at(0).y()), "99932.90");
    EXPECT_EQ(Cents(equity->at(0).y()), "67.10");
    EXPECT_EQ(Cents(paid->at(0).y()), "666.67");
    EXPECT_EQ(Cents(paid->at(359).y()), "164149.30") << "the total interest paid";
    EXPECT_EQ(Cents(equity->at(359).y()), "100000.00");
    // Dated in years: January 1995 at 1995, December 2024 at 2024 and 11/12.
    EXPECT_DOUBLE_EQ(balance->at(0).x(), 1995);
    // A date is the year plus the months since January over 12. Payment 360 falls 359 months after
    // January 1995, that is 29 years and 11 months later. The divisor is 12.0 because 11 / 12 in
    // whole numbers is 0.
    EXPECT_DOUBLE_EQ(balance->at(359).x(), 2024 + 11 / 12.0);
    EXPECT_EQ(AxisTitle(chart, Qt::Horizontal, Qt::AlignBottom), "Date");
    EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignLeft), "Balance, Equity, Interest ($)");
  };
  DoubleClickFirstRow(table);
  EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
}

TEST_F(ChartWindow, AdditionalPrincipalAddsTheBalanceOfTheLoanWithoutIt) {
  // 100 a month from the first payment: paid off after 242 payments, where
  // the plain loan takes its 360.
  WorkedLoan();
  // These three go on top of the worked loan, so they come after SetAll, which replaces the record
  // as a whole, and before the schedule is created from it.
  LoanAmortXfer().SetText(loan_field::kMonthly, "100");
  LoanAmortXfer().SetText(loan_field::kMonthlyMonth, "1");
  LoanAmortXfer().SetText(loan_field::kMonthlyYear, "1995");
  AmortSchedule schedule(nullptr, 15);
  schedule.Create();
  schedule.show();
  ASSERT_EQ(schedule.ListBoxControl(101)->GetCount(), 242);

  onChart = [&](ChartDialog&) {
    QLineSeries* balance = Line(chart, "Loan Balance");
    QLineSeries* plain = Line(chart, "Loan Balance without additional principal");
    ASSERT_TRUE(balance && plain);
    EXPECT_EQ(balance->count(), 242);
    // The comparison line has points of its own, longer than the table: 360 against 242 rows. It
    // cannot be checked row by row as the other lines are.
    ASSERT_EQ(plain->count(), 360);
    EXPECT_EQ(Cents(plain->at(0).y()), "99932.90");
    EXPECT_EQ(Cents(plain->at(359).y()), "0.00");
    EXPECT_DOUBLE_EQ(plain->at(359).x(), 2024 + 11 / 12.0);
    // February 2015, the last payment of the loan with its additions.
    EXPECT_DOUBLE_EQ(balance->at(241).x(), 2015 + 1 / 12.0);
    EXPECT_EQ(Cents(balance->at(241).y()), "0.00");
  };
  DoubleClickFirstRow(*schedule.TableControl(101));
  EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
}

// Every account schedule: as many points as rows, each point equal to the
// figure its row shows in the balance column and in the bars' column, each
// named by its column's heading and the chart by the schedule's caption.
TEST_F(ChartWindow, EveryAccountChartHoldsItsTablesFigures) {
  struct Case {
    const char* name;
    // A reference to the program's own record, since the schedule reads its figures from there; a
    // copy would leave the schedule without them.
    TransferRecord& xfer;
    std::vector<std::string> texts;
    // A factory and not a finished dialog, so that each schedule is made only after its record has
    // been filled.
    std::function<std::unique_ptr<AccountScheduleDialog>()> make;
    std::string balanceTitle, barTitle, xTitle;
    // Cell numbers in a row cut at its tabs; cell 0 is the year or the month. They differ from
    // schedule to schedule: savings has its balance in cell 2, the 401K in cell 4.
    std::size_t balanceColumn, barColumn;
    std::string caption;
  };
  // The titles are compared letter by letter and the schedules do not agree on capitals ("Account
  // Balance", "Account balance"), so each is written as its own table heads the column. The
  // pay-out's bars show the yearly income, not a gain.
  const Case cases[] = {
      {"savings",
       SaveXfer(),
       {"1000", "5", "100", "28", "10"},
       [] { return std::make_unique<SaveSchedule>(nullptr, 9); },
       "Account Balance",
       "Gain for Year",
       "Year",
       2,
       1,
       "Savings Account Schedule"},
      {"certificate of deposit",
       CDXfer(),
       {"6", "60", "10000"},
       [] { return std::make_unique<CDSchedule>(nullptr, 11); },
       "Account balance",
       "Gain for month",
       "Month",
       3,
       1,
       "Certificate of Deposit Schedule"},
      {"mutual fund",
       fundXfer(),
       {"100", "1000", "10", "15", "30"},
       [] { return std::make_unique<fundschedule>(nullptr, 6); },
       "Account Balance",
       "Gain for Year",
       "Year",
       3,
       2,
       "Mutual Fund Schedule"},
      {"IRA",
       iraXfer(),
       {"2000", "1000", "8", "30"},
       [] { return std::make_unique<iraschedule>(nullptr, 22); },
       "Account balance",
       "Gain for year",
       "Year",
       3,
       2,
       "IRA Schedule"},
      {"401K",
       acct401kXfer(),
       {"100", "8", "150", "12", "50", "3", "1000"},
       [] { return std::make_unique<schd401k>(nullptr, 24); },
       "Acct balance",
       "Gain for year",
       "Year",
       4,
       3,
       "401k Schedule"},
      {"pay-out",
       payoutXfer(),
       {"100000", "6", "10000", "3"},
       [] { return std::make_unique<payschd>(nullptr, 26); },
       "Account balance",
       "Annual income in inflation adjusted dollars",
       "Year",
       3,
       1,
       "Pay-Out Account Schedule"},
      {"deferred compensation",
       Defcmp_dataXfer(),
       {"1000", "200", "26", "10", "3"},
       [] { return std::make_unique<DefcompSch>(nullptr, 2); },
       "Total Balance",
       "Gain for Year",
       "Year",
       3,
       2,
       "Deferred Compensation Schedule"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is filled before `make` and Create, which build the table from it.
    c.xfer.SetAll(c.texts);
    std::unique_ptr<AccountScheduleDialog> schedule = c.make();
    schedule->Create();
    schedule->show();
    // The table's control number is not the same in every schedule, so it is taken from the
    // calculator's description, as its second list box.
    ListBox& table = *schedule->TableControl(schedule->Calculator().listBoxes[1].id);
    // More than one row, so that the loop over the rows can tell a right order of points from a
    // wrong one.
    ASSERT_GT(table.GetCount(), 1);
    runs.clear();
    onChart = [&](ChartDialog& window) {
      QLineSeries* line = Line(chart, c.balanceTitle);
      QBarSet* bars = Bars(chart);
      ASSERT_TRUE(line && bars);
      ASSERT_EQ(line->count(), table.GetCount());
      ASSERT_EQ(bars->count(), table.GetCount());
      for (int i = 0; i < table.GetCount(); ++i) {
        const std::vector<std::string> row = Columns(table.GetString(i));
        // Checks the point's place as well as its height: a chart with the right figures under the
        // wrong years would fail here.
        EXPECT_EQ(Format("%.0f", window.Chart().x[i]), row[0]) << i;
        EXPECT_EQ(Cents(line->at(i).y()), row[c.balanceColumn]) << i;
        EXPECT_EQ(Cents(bars->at(i)), row[c.barColumn]) << i;
      }
      EXPECT_EQ(AxisTitle(chart, Qt::Horizontal, Qt::AlignBottom), c.xTitle);
      EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignLeft), c.balanceTitle + " ($)");
      EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignRight), c.barTitle + " ($)");
      const std::vector<std::string> money = MoneyLabels(chart, Qt::AlignLeft);
      ASSERT_FALSE(money.empty());
      for (const std::string& label : money)
        EXPECT_NE(label.find('$'), std::string::npos) << "the money axis in dollars: " << label;
      EXPECT_EQ(window.windowTitle().toStdString(), c.caption);
      // The chart's title is rich text that also holds the figures, so the caption is looked for
      // inside it, in bold.
      EXPECT_TRUE(chart->title().contains(QString::fromStdString("<b>" + c.caption + "</b>")))
          << chart->title().toStdString();
    };
    DoubleClickFirstRow(table);
    EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
    // TearDown empties only the savings, loan and file-name records, so the other accounts'
    // figures are cleared here.
    c.xfer.Clear();
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChartWindow, TheTablesContextMenuOffersTheChartByMouseMenuKeyAndShiftF10) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  // Key presses reach the table as a user's would only when its window is active and it has the
  // focus.
  QApplication::setActiveWindow(&schedule);
  ListBox& table = *schedule.TableControl(101);
  table.setFocus();
  table.setCurrentRow(1);

  const struct {
    const char* how;
    std::function<void()> ask;
  } triggers[] = {
      {"right click", [&] { RightClick(table, table.visualItemRect(table.item(2)).center()); }},
      {"Menu key", [&] { QTest::keyClick(&table, Qt::Key_Menu); }},
      {"Shift+F10", [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); }},
  };
  for (const auto& t : triggers) {
    SCOPED_TRACE(t.how);
    runs.clear();
    std::vector<std::string> offered;
    // Queued before the menu is asked for, because the open menu runs an event loop of its own and
    // `ask` returns only once it is closed. The queued call runs inside that loop and closes it.
    test::Later(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // With no menu open `offered` stays empty, and the assertion after `ask` reports it instead
      // of a crash here.
      if (!menu) return;
      for (QAction* a : menu->actions()) offered.push_back(a->text().toStdString());
      // Chosen with the keyboard, so the entry goes the whole way from the menu to the chart
      // window, and the menu closes by itself.
      menu->setActiveAction(menu->actions().value(0));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    t.ask();
    // "Chart…" first, then the other parts' entries, "Save as PDF…" among them.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Chart\u2026");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Save as PDF\u2026"), offered.end());
    EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
  }

  // A menu dismissed without a choice opens nothing.
  runs.clear();
  // Queued first for the same reason: without the Escape the next key press would open the menu
  // and not come back.
  test::Later(0, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  });
  QTest::keyClick(&table, Qt::Key_Menu);
  EXPECT_TRUE(runs.empty());
}

TEST_F(ChartWindow, AnEmptyTableOffersNoChart) {
  // No figures: the schedule has no rows; "Chart…" is there, disabled, and
  // choosing it opens no window and no empty plot.
  SaveSchedule savings(nullptr, 9);
  savings.Create();
  savings.show();
  AmortSchedule loan(nullptr, 15);  // the guard fails: no rows at all
  loan.Create();
  loan.show();
  for (Dialog* schedule : {static_cast<Dialog*>(&savings), static_cast<Dialog*>(&loan)}) {
    ListBox& table = *schedule->TableControl(101);
    ASSERT_EQ(table.GetCount(), 0);
    runs.clear();
    std::vector<std::string> offered;
    // Starts as true, so the test fails if the menu did not open and nothing was read.
    bool enabled = true;
    test::Later(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) offered.push_back(a->text().toStdString());
      enabled = menu->actions().value(0)->isEnabled();
      // A disabled action ignores trigger(), which is what is tested. It does not close the menu
      // either, so close() has to follow to end the menu's event loop.
      menu->actions().value(0)->trigger();  // as if it could be chosen
      menu->close();
    });
    // There is no row to aim at, so the click goes to a point in the blank table.
    RightClick(table, QPoint(20, 20));
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Chart\u2026");
    EXPECT_FALSE(enabled) << "nothing to chart";
    EXPECT_TRUE(runs.empty()) << "no chart window";
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChartWindow, EscapeAndOkCloseTheChartWhichIsModalOverItsSchedule) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  const struct {
    const char* how;
    int result;
  } closes[] = {{"Escape", kIdCancel}, {"OK", kIdOk}};
  for (const auto& c : closes) {
    SCOPED_TRACE(c.how);
    int result = 0;
    bool modal = false;
    // Takes the place of the fixture's script: here the window really runs modally, so that
    // closing it gives its true result. `runs` is not filled in this test.
    SetModalRunner([&](Dialog& d) {
      // Queued before ExecuteModal blocks, it runs inside the dialog's own loop, the only time
      // when the window is the active modal one.
      test::Later(0, [&] {
        modal = QApplication::activeModalWidget() == &d && d.parentWidget() == &schedule;
        auto* window = dynamic_cast<ChartDialog*>(&d);
        // Escape goes to the chart view, so it must work from there and not just from a button.
        // Should the window or its view be missing, the other branch still ends the loop, and the
        // OK result then fails the Escape case.
        if (std::string(c.how) == "Escape" && window && window->View())
          QTest::keyClick(window->View(), Qt::Key_Escape);
        else
          d.Command(kIdOk);
      });
      result = d.ExecuteModal();
      return result;
    });
    DoubleClickFirstRow(*schedule.TableControl(101));
    EXPECT_TRUE(modal);
    EXPECT_EQ(result, c.result);
  }
}

// The figures of the worked savings account as its chart draws them.
void WorkedSavings() { SaveXfer().SetAll({"1000", "5", "100", "", "3"}); }

TEST_F(ChartWindow, SaveWritesTheChartAloneAtTwiceTheWindowsSizeWithItsFigures) {
  WorkedSavings();
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  std::vector<int> fileNameDialogs;
  QSize window;
  QString heading;
  onFileName = [&](Dialog& d) {
    fileNameDialogs.push_back(d.ResourceId());
    d.SetEditText(SaveChartDial::kNameEdit, "chart");
    d.Command(kIdOk);
    return d.Result();
  };
  onChart = [&](ChartDialog& window_) {
    // The size in real pixels: on a screen with a ratio of 2, a window of 600 by 400 counts as
    // 1200 by 800, and the picture must then be at least 2400 by 1600.
    window = window_.size() * window_.devicePixelRatioF();
    heading = chart->title();
    // Save opens the file-name dialog from inside this call, so `onFileName` has run and the file
    // is written before Command returns.
    window_.Command(ChartDialog::kSave);
  };
  DoubleClickFirstRow(*schedule.TableControl(101));

  EXPECT_EQ(fileNameDialogs, std::vector<int>{41});
  EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource}) << "not the report's dialog 29";
  EXPECT_FALSE(QFileInfo::exists("chart")) << "saved as chart.png";
  const std::string png = test::FileText("chart.png");
  // The eight bytes of the PNG signature are cut off next, so the file must be longer than that.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
  EXPECT_GE(image.width(), 2 * window.width());
  EXPECT_GE(image.height(), 2 * window.height());
  // The chart alone: white to its corners, no grey of the window around it
  // and no buttons under it.
  for (QPoint corner : {QPoint(1, 1), QPoint(image.width() - 2, image.height() - 2),
                        QPoint(image.width() / 2, image.height() - 4)})
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
  // Its heading names the schedule and its figures, so that the pictures of
  // two accounts are told apart.
  EXPECT_TRUE(heading.contains("<b>Savings Account Schedule</b>")) << heading.toStdString();
  // The heading joins the words of an entry with non-breaking spaces, so that a name and its
  // figure stay on one line; the expected text gets the same before the search.
  for (const char* text :
       {"Initial Balance: 1000.00", "Monthly Deposit: 100.00", "Interest: (%) 5.00"})
    EXPECT_TRUE(heading.contains(QString(text).replace(' ', "&nbsp;")))
        << text << " in " << heading.toStdString();
  EXPECT_TRUE(messages.empty());
  // The name is remembered as it was typed, without the ending that Save added.
  EXPECT_EQ(SaveChartDial::GetFileName(), "chart");
}

// What Save writes for a typed name: ".png" added unless it is there, so
// that no stored input file of the program is ever written over; a "/" is
// a folder of the working folder.
TEST_F(ChartWindow, SaveAddsPngAndNeverWritesOverAStoredInputFile) {
  WorkedSavings();
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  // Save makes no folders, so "sav" has to be there before "sav/chart" is written.
  QDir().mkdir("sav");
  std::vector<std::string> stored;
  // Puts a file with known contents under the name of each calculator's stored input. Those names
  // are then typed into Save, and the contents are checked at the end.
  for (const test::Calculator& calc : test::Calculators()) {
    stored.push_back(calc.form.storedFile);
    test::WriteFile(calc.form.storedFile, "figures\n");
  }
  // Keeps the test from passing on an empty or shortened list of calculators.
  ASSERT_GE(stored.size(), 10u);
  const struct {
    // The ending is recognised in capitals too and left as typed ("chart.PNG"), while another
    // ending is kept and ".png" put after it.
    std::string typed, written;
  } cases[] = {
      {"chart", "chart.png"},
      {"chart.PNG", "chart.PNG"},
      {"readme.txt", "readme.txt.png"},
      {"sav/chart", "sav/chart.png"},
  };
  // The stored names join the worked cases: each must give a picture at its name plus ".png". All
  // the written names differ, so no replace question comes up.
  std::vector<std::pair<std::string, std::string>> all;
  for (const auto& c : cases) all.emplace_back(c.typed, c.written);
  for (const std::string& name : stored) all.push_back({name, name + ".png"});
  for (const auto& [typed, written] : all) {
    SCOPED_TRACE(typed);
    onFileName = [&](Dialog& d) {
      d.SetEditText(SaveChartDial::kNameEdit, typed);
      d.Command(kIdOk);
      return d.Result();
    };
    onChart = [](ChartDialog& window) { window.Command(ChartDialog::kSave); };
    DoubleClickFirstRow(*schedule.TableControl(101));
    EXPECT_EQ(test::FileText(written).substr(0, 4), "\x89PNG");
  }
  for (const std::string& name : stored) EXPECT_EQ(test::FileText(name), "figures\n") << name;
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(questions.empty()) << "no file of those names was there";
}

TEST_F(ChartWindow, TheFileNameBoxKeepsASlashAndSaveSaysWhatItCannotWrite) {
  WorkedSavings();
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  // Typed key by key, "/" stays in the box.
  std::string typed;
  onFileName = [&](Dialog& d) {
    // Typed as key presses and not set with SetEditText, because the box's handling of single keys
    // is what is tested here.
    QTest::keyClicks(d.EditControl(SaveChartDial::kNameEdit), "nosuch/chart");
    typed = d.EditText(SaveChartDial::kNameEdit);
    d.Command(kIdOk);
    return d.Result();
  };
  onChart = [](ChartDialog& window) { window.Command(ChartDialog::kSave); };
  DoubleClickFirstRow(*schedule.TableControl(101));
  EXPECT_EQ(typed, "nosuch/chart");
  EXPECT_EQ(messages, std::vector<std::string>{"The chart was not saved to the file "
                                               "\"nosuch/chart.png\": cannot create the file: No "
                                               "such file or directory."});
  // The listing covers the working folder, which has to be without such entries when the test
  // starts. A picture saved under a name with the "/" dropped or changed would appear in it.
  EXPECT_EQ(QDir(".").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{})
      << "nothing written under a changed name";
}

TEST_F(ChartWindow, SaveThatCannotWriteSaysWhyAndLeavesWhatWasThere) {
  WorkedSavings();
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  // Each case first puts its obstacle in place and then saves over it. "folder" gets its ending
  // before the file is looked at, so the obstacle is "folder.png"; "folder/" is refused as typed,
  // with no ending added.
  const struct {
    const char* name;
    std::function<void()> make;
    std::string message;  // empty: nothing said, nothing written
  } cases[] = {
      {"folder", [] { QDir().mkdir("folder.png"); },
       "The chart was not saved to the file \"folder.png\": cannot create the file: it is a "
       "folder."},
      {"fifo.png", [] { ASSERT_EQ(mkfifo("fifo.png", 0644), 0); },
       "The chart was not saved to the file \"fifo.png\": cannot create the file: it is not a "
       "regular file."},
      {"folder/", [] {},
       "The chart was not saved to the file \"folder/\": it names a folder, not a file."},
      {"", [] {}, ""},  // an empty name writes nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // The messages pile up through a test, and each case compares the whole list, so it starts
    // empty.
    messages.clear();
    onFileName = [&](Dialog& d) {
      d.SetEditText(SaveChartDial::kNameEdit, c.name);
      d.Command(kIdOk);
      return d.Result();
    };
    onChart = [](ChartDialog& window) { window.Command(ChartDialog::kSave); };
    DoubleClickFirstRow(*schedule.TableControl(101));
    if (c.message.empty())
      EXPECT_TRUE(messages.empty());
    else
      EXPECT_EQ(messages, std::vector<std::string>{c.message});
  }
  EXPECT_TRUE(QFileInfo("folder.png").isDir());
  // QDir::System is what makes a FIFO show up on Unix; QDir::Files alone would leave it out and
  // the expected list would not match.
  EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"fifo.png"})
      << "no picture and no temporary file left behind";
  EXPECT_TRUE(questions.empty()) << "a folder and a FIFO are not files to replace";

  // Cancel in the file-name dialog writes nothing either.
  messages.clear();
  // The name is filled in, yet the result says Cancel: the result must decide, not the text in the
  // box.
  onFileName = [](Dialog& d) {
    d.SetEditText(SaveChartDial::kNameEdit, "chart.png");
    return kIdCancel;
  };
  DoubleClickFirstRow(*schedule.TableControl(101));
  EXPECT_FALSE(QFileInfo::exists("chart.png"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChartWindow, SaveAsksBeforeItReplacesAFile) {
  WorkedSavings();
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  onFileName = [](Dialog& d) {
    d.SetEditText(SaveChartDial::kNameEdit, "chart");
    d.Command(kIdOk);
    return d.Result();
  };
  onChart = [](ChartDialog& window) { window.Command(ChartDialog::kSave); };
  // Made under the full name, although "chart" is typed: the question has to be about the file
  // that would be written, after the ending is added.
  test::WriteFile("chart.png", "the user's picture");
  // Cancel comes first, since it needs the old contents still there; the save that follows
  // replaces them.
  for (bool answer : {false, true}) {
    SCOPED_TRACE(answer ? "save" : "cancel");
    questions.clear();
    replace = answer;
    DoubleClickFirstRow(*schedule.TableControl(101));
    EXPECT_EQ(questions, std::vector<std::string>{"The file \"chart.png\" is there already. To "
                                                  "replace it press 'save', to keep it press "
                                                  "'cancel'."});
    if (answer)
      EXPECT_EQ(test::FileText("chart.png").substr(0, 4), "\x89PNG");
    else
      EXPECT_EQ(test::FileText("chart.png"), "the user's picture");
  }
  EXPECT_TRUE(messages.empty());
}

// The window opens with its close button in focus, wearing the schedules'
// Exit picture: Enter closes it and saves nothing.
TEST_F(ChartWindow, EnterClosesTheChartFromItsExitButton) {
  WorkedSavings();
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  int result = 0;
  std::string focused, closeName;
  std::vector<int> nested;
  // Only the chart window is run for real. Any other dialog it opens is noted and cancelled, so a
  // press of Enter that reached Save shows up in `nested`.
  SetModalRunner([&](Dialog& d) {
    if (d.ResourceId() != ChartDialog::kResource) {
      nested.push_back(d.ResourceId());
      return kIdCancel;
    }
    test::Later(0, [&] {
      // The focus is read inside the modal loop, when the window is open and has given it to a
      // control. With no focus the window is cancelled, so the test ends and fails on its result.
      QWidget* focus = d.focusWidget();
      focused = focus ? focus->accessibleName().toStdString() : "(none)";
      // The buttons wear pictures, so they are told apart by their accessible names.
      closeName = d.Control(kIdOk)->accessibleName().toStdString();
      if (focus)
        QTest::keyClick(focus, Qt::Key_Return);
      else
        d.Command(kIdCancel);
    });
    result = d.ExecuteModal();
    return result;
  });
  DoubleClickFirstRow(*schedule.TableControl(101));
  EXPECT_EQ(closeName, "Exit");
  EXPECT_EQ(focused, "Exit");
  EXPECT_EQ(result, kIdOk);
  EXPECT_TRUE(nested.empty()) << "Enter opened the file-name dialog";
}

// Small figures: the money axes carry the cents where their steps need
// them, and a schedule of one row shows its point as a marker.
TEST_F(ChartWindow, SmallFiguresAndASingleRowAreDrawnReadably) {
  // The steps decide whether cents are shown. A CD of 100 at 1 % gains about 0.08 a month: steps
  // of 0.02 need cents, while its balance goes by 25 and does without. Savings of one year end at
  // 2280.00 with a gain of 80.00: the left axis runs past it to $2,500, the right one stops at $80
  // exactly.
  const struct {
    const char* name;
    std::function<std::unique_ptr<Dialog>()> make;
    std::vector<std::string> left, right;  // the money axes' labels
    bool marker;
  } cases[] = {
      {"an IRA of three years and nothing else",
       [] {
         iraXfer().SetAll({"", "", "", "3"});
         return std::make_unique<iraschedule>(nullptr, 22);
       },
       {"$0.00", "$0.20", "$0.40", "$0.60", "$0.80", "$1.00"},
       {"$0.00", "$0.20", "$0.40", "$0.60", "$0.80", "$1.00"},
       false},
      {"a CD of 100 at 1 % for a year",
       [] {
         CDXfer().SetAll({"1", "12", "100"});
         return std::make_unique<CDSchedule>(nullptr, 11);
       },
       {"$0", "$25", "$50", "$75", "$100", "$125"},
       {"$0.00", "$0.02", "$0.04", "$0.06", "$0.08", "$0.10"},
       false},
      {"savings of one year",
       [] {
         SaveXfer().SetAll({"1000", "5", "100", "", "1"});
         return std::make_unique<SaveSchedule>(nullptr, 9);
       },
       {"$0", "$500", "$1,000", "$1,500", "$2,000", "$2,500"},
       {"$0", "$20", "$40", "$60", "$80"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Dialog> schedule = c.make();
    schedule->Create();
    schedule->show();
    runs.clear();
    std::vector<std::string> left, right;
    bool marker = false;
    // The handler only collects; the labels are compared after the window has closed, so a chart
    // that did not open leaves them empty and fails.
    onChart = [&](ChartDialog&) {
      left = MoneyLabels(chart, Qt::AlignLeft);
      right = MoneyLabels(chart, Qt::AlignRight);
      for (QAbstractSeries* s : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(s)) marker = line->pointsVisible();
    };
    ListBox* table = schedule->TableControl(101);
    // The table is control 101 in some schedules and 102 in others, so the second number is tried
    // where the first gives null.
    DoubleClickFirstRow(table ? *table : *schedule->TableControl(102));
    EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(marker, c.marker);
  }
}

// Amounts below zero read as the table's readers write them.
TEST_F(ChartWindow, NegativeAmountsReadMinusDollars) {
  // Draws through the module directly, with no schedule or window, so amounts below zero can be
  // given as they are. The module is found at the path set in SetUp.
  const ChartModule* module = LoadChartModule(nullptr);
  ASSERT_TRUE(module);
  ScheduleChart data = AccountChart(2, 1);
  data.series[0].name = "Balance";
  data.series[1].name = "Gain";
  for (int year = 1; year <= 3; ++year)
    AddAccountRow(data, year, static_cast<float>(-1500 * year), static_cast<float>(-80 * year));
  QWidget parent;
  // Declared after its parent, so it is destroyed first and takes itself off the parent's list of
  // children. The other way round the parent would delete the view and the pointer would delete it
  // again.
  std::unique_ptr<QWidget> view(module->MakeChartView(&parent, data));
  QChart* drawn = qobject_cast<QChartView*>(view.get())->chart();
  EXPECT_EQ(
      MoneyLabels(drawn, Qt::AlignLeft),
      (std::vector<std::string>{"-$5,000", "-$4,000", "-$3,000", "-$2,000", "-$1,000", "$0"}));
  const std::vector<std::string> bars = MoneyLabels(drawn, Qt::AlignRight);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.front(), "-$250");
}

// Scenarios of the same figures draw lines over one another: each keeps a
// dash of its own, so that every line shows its colour in the plot, not
// only the one drawn last.
TEST_F(ChartWindow, LinesOfTheSameFiguresEachStayInSight) {
  const ChartModule* module = LoadChartModule(nullptr);
  ASSERT_TRUE(module);
  ScheduleChart data;
  data.xTitle = "Year";
  data.moneyTitle = "Balance";
  for (const char* name : {"Retire at 60", "The same again", "Once more"}) {
    // Each scenario has the same ten points, from 1000 in year 1 to 10000 in year 10, so the lines
    // lie exactly over one another.
    ChartSeries line{name, ChartSeriesKind::Line, {}, {}, kNoColumn};
    for (int year = 1; year <= 10; ++year) {
      line.x.push_back(year);
      line.values.push_back(1000.0 * year);
    }
    data.series.push_back(line);
  }
  data.x = data.series[0].x;
  QWidget parent;
  parent.resize(600, 400);
  std::unique_ptr<QWidget> view(module->MakeChartView(&parent, data));
  auto* chartView = qobject_cast<QChartView*>(view.get());
  ASSERT_TRUE(chartView);
  view->resize(600, 400);
  // RGB32 has no transparency, so the pixels can be compared with the pens' colours as they are.
  const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The plot area is measured in logical units and the picture in real pixels, so its edges are
  // multiplied by the picture's pixel ratio below. Staying inside it keeps the legend, which shows
  // the same colours, out of the count.
  const QRectF plot = chartView->chart()->plotArea();
  std::vector<QColor> colours;
  for (QAbstractSeries* s : chartView->chart()->series())
    if (auto* line = qobject_cast<QLineSeries*>(s)) colours.push_back(line->pen().color());
  // Without this, a series that is not a line would be passed over and its colour not looked for.
  ASSERT_EQ(colours.size(), 3u);
  const qreal ratio = image.devicePixelRatio();
  for (const QColor& colour : colours) {
    SCOPED_TRACE(colour.name().toStdString());
    int near = 0;
    for (int y = static_cast<int>(plot.top() * ratio); y < static_cast<int>(plot.bottom() * ratio);
         ++y)
      for (int x = static_cast<int>(plot.left() * ratio);
           x < static_cast<int>(plot.right() * ratio); ++x) {
        const QColor p = QColor::fromRgb(image.pixel(x, y));
        // A pixel counts when its red, green and blue together differ from the pen's by less than
        // 40, which lets slightly blended pixels in; the comparison adds 1 or 0.
        near += std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) <
                40;
      }
    // More than 100 pixels, so that a few stray ones at the edge of a covering line are not
    // enough.
    EXPECT_GT(near, 100) << "the line is hidden under the others";
  }
}

// The contrast of one kind of text in `view` (its pixels with it and with
// it drawn clear, as TextContrast reads a widget's): `show` sets the text's
// brush; 1 where it changes no pixel.
double ChartTextContrast(QChartView& view, const std::function<void(const QBrush&)>& show,
                         const QBrush& brush) {
  // The picture is taken once with the text and once with it clear. Only the text differs between
  // the two, so a pixel that changed belongs to a letter, and its second value is the ground
  // behind it.
  const QImage with = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  show(QBrush(Qt::transparent));
  const QImage without = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Put back before the next text is measured, so that each is compared in a chart with all the
  // others in place.
  show(brush);
  // 1 is the contrast of two equal colours, the lowest there is. The highest value counts, because
  // the blended edges of a letter have less contrast than its strokes.
  double best = 1;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y))
        best = std::max(best, test::Contrast(with.pixel(x, y), without.pixel(x, y)));
  return best;
}

// In the user's style on a dark desktop the chart keeps its own light face
// with its own dark texts: its heading, every axis's labels and title and
// the legend stand out from what they are drawn on by 4.5:1, in the charts
// of a loan (lines only) and of a savings account (lines over bars).
TEST_F(ChartWindow, OnADarkDesktopEveryTextOfTheChartCanBeRead) {
  // Set before the schedules are made, so that they and their charts are built under the dark
  // palette.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(DarkDesktopPalette());
  ApplyApplicationLook("fusion");
  int texts = 0;
  onChart = [&](ChartDialog&) {
    view->resize(600, 400);
    // What the text is called in a failure, the brush it has now, which is put back after the
    // measuring, and the way to change it.
    struct Text {
      std::string what;
      QBrush brush;
      std::function<void(const QBrush&)> show;
    };
    std::vector<Text> shown = {
        {"heading", chart->titleBrush(), [&](const QBrush& b) { chart->setTitleBrush(b); }},
        {"legend", QBrush(chart->legend()->labelColor()),
         [&](const QBrush& b) { chart->legend()->setLabelColor(b.color()); }},
    };
    for (QAbstractAxis* axis : chart->axes()) {
      const std::string name = axis->titleText().toStdString();
      // The axis is captured by value: these functions are called after this loop has ended, when
      // a reference to its variable would be invalid.
      shown.push_back({name + " labels", axis->labelsBrush(),
                       [axis](const QBrush& b) { axis->setLabelsBrush(b); }});
      shown.push_back({name + " title", axis->titleBrush(),
                       [axis](const QBrush& b) { axis->setTitleBrush(b); }});
    }
    for (const Text& t : shown) {
      EXPECT_GE(ChartTextContrast(*view, t.show, t.brush), test::kReadableContrast) << t.what;
      // Counted so that a chart with no axes, or a handler that did not run, cannot pass with
      // nothing measured.
      ++texts;
    }
  };
  WorkedLoan();
  AmortSchedule loan(nullptr, 15);
  loan.Create();
  loan.show();
  DoubleClickFirstRow(*loan.TableControl(101));
  SaveXfer().SetAll({"1000", "5", "100", "", "10"});
  SaveSchedule savings(nullptr, 9);
  savings.Create();
  savings.show();
  DoubleClickFirstRow(*savings.TableControl(101));
  EXPECT_EQ(runs, (std::vector<int>{ChartDialog::kResource, ChartDialog::kResource}));
  // Two charts with a heading and a legend each make 4; the loan's two axes with labels and title
  // make 4; the savings chart's three axes make 6: 14 texts in all.
  EXPECT_EQ(texts, 2 * 2 + 2 * 2 + 3 * 2)
      << "the heading, the legend, each axis's labels and title";
  // Palette and look belong to the application, not to this test's windows, so they are set again
  // for the tests that follow.
  QApplication::setPalette(QApplication::style()->standardPalette());
  ApplyApplicationLook();
}

}  // namespace
}  // namespace tb
