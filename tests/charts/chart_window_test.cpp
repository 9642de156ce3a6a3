// The chart window of the schedules, through the real widgets: opened from
// the table (double click, right click, the Menu key, Shift+F10), drawn from
// the table's own rows, closed by OK and Escape, saved as a PNG picture.
#include <sys/stat.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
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
#include "gui/test_support.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/loan_input.h"
#include "output/chart_dialog.h"
#include "output/chart_save_dialog.h"
#include "platform/list_box.h"
#include "storage/figures.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

std::string Cents(double v) { return Format("%.2f", v); }

std::vector<std::string> Columns(const std::string& item) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t tab; (tab = item.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(item.substr(start, tab - start));
  out.push_back(item.substr(start));
  return out;
}

std::string AxisTitle(QChart* chart, Qt::Orientation o, Qt::Alignment side) {
  for (QAbstractAxis* axis : chart->axes(o))
    if (axis->alignment() == side) return axis->titleText().toStdString();
  return "(no axis)";
}

QLineSeries* Line(QChart* chart, const std::string& name) {
  for (QAbstractSeries* s : chart->series())
    if (s->name().toStdString() == name) return qobject_cast<QLineSeries*>(s);
  return nullptr;
}

QBarSet* Bars(QChart* chart) {
  for (QAbstractSeries* s : chart->series())
    if (auto* bars = qobject_cast<QBarSeries*>(s)) return bars->barSets().value(0);
  return nullptr;
}

// The worked 360-payment loan: 100000 at 8 % from January 1995, 733.77 a month.
void WorkedLoan() {
  LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
}

class ChartWindow : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    SetChartModulePath(TB_CHART_MODULE);
    // Every run of the chart window is caught: the test reads it while it is
    // open and then ends it as `close` says.
    ScriptModalRuns([this](Dialog& d) {
      if (d.ResourceId() == 41 && onFileName) return onFileName(d);
      runs.push_back(d.ResourceId());
      parents.push_back(d.parentWidget());
      if (auto* window = dynamic_cast<ChartDialog*>(&d)) {
        view = qobject_cast<QChartView*>(window->View());
        if (view) {
          chart = view->chart();
          if (onChart) onChart(*window);
        }
      }
      return kIdOk;
    });
  }
  void TearDown() override {
    SetChartModulePath("");
    for (TransferRecord* x : {&SaveXfer(), &LoanAmortXfer(), &SaveChartDialXfer()}) x->Clear();
    SeamFixture::TearDown();
  }

  // A double click on the first row of the schedule's table, as a user
  // makes it: a click, then the second press that makes it double.
  static void DoubleClickFirstRow(ListBox& table) {
    const QRect row = table.visualItemRect(table.item(0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, row.center());
  }

  // A right click at `where` in the table, sent to its window as the
  // windowing system sends it, so that it becomes a context-menu request.
  static void RightClick(ListBox& table, QPoint where) {
    QWidget* window = table.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      table.viewport()->mapTo(window, where));
  }

  std::vector<int> runs;
  std::vector<QWidget*> parents;
  QChartView* view = nullptr;
  QChart* chart = nullptr;
  std::function<void(ChartDialog&)> onChart;
  std::function<int(Dialog&)> onFileName;  // the Save's file-name dialog
};

TEST_F(ChartWindow, TheWorkedSavingsChartHoldsTheTableRowByRow) {
  // 1000 at 5 %, 100 a month, three years: 2280.00, 3624.00, 5035.20.
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  ListBox& table = *schedule.TableControl(101);
  ASSERT_EQ(table.GetCount(), 3);

  std::vector<std::string> balances, interest, years;
  onChart = [&](ChartDialog& window) {
    QLineSeries* line = Line(chart, "Account Balance");
    QBarSet* bars = Bars(chart);
    ASSERT_TRUE(line && bars);
    for (const QPointF& p : line->points()) balances.push_back(Cents(p.y()));
    for (int i = 0; i < bars->count(); ++i) interest.push_back(Cents(bars->at(i)));
    for (double x : window.Chart().x) years.push_back(Format("%.0f", x));
    EXPECT_EQ(bars->label().toStdString(), "Interest for year");
    EXPECT_EQ(AxisTitle(chart, Qt::Horizontal, Qt::AlignBottom), "Year");
    EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignLeft), "Account Balance ($)");
    EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignRight), "Interest for year ($)");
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

TEST_F(ChartWindow, TheWorked360PaymentLoanShowsBalanceEquityAndInterestPaidByPayment) {
  WorkedLoan();
  AmortSchedule schedule(nullptr, 15);
  schedule.Create();
  schedule.show();
  ListBox& table = *schedule.TableControl(101);
  ASSERT_EQ(table.GetCount(), 360);

  onChart = [&](ChartDialog&) {
    EXPECT_EQ(chart->series().size(), 3) << "no additional principal, no comparison line";
    QLineSeries* balance = Line(chart, "Balance");
    QLineSeries* equity = Line(chart, "Equity");
    QLineSeries* paid = Line(chart, "Interest paid");
    ASSERT_TRUE(balance && equity && paid);
    ASSERT_EQ(balance->count(), 360);
    ASSERT_EQ(equity->count(), 360);
    ASSERT_EQ(paid->count(), 360);
    // Every point is its row: the balance and the equity columns.
    for (int i = 0; i < 360; ++i) {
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
  LoanAmortXfer().SetText(loan_field::kMonthly, "100");
  LoanAmortXfer().SetText(loan_field::kMonthlyMonth, "1");
  LoanAmortXfer().SetText(loan_field::kMonthlyYear, "1995");
  AmortSchedule schedule(nullptr, 15);
  schedule.Create();
  schedule.show();
  ASSERT_EQ(schedule.ListBoxControl(101)->GetCount(), 242);

  onChart = [&](ChartDialog&) {
    QLineSeries* balance = Line(chart, "Balance");
    QLineSeries* plain = Line(chart, "Balance without additional principal");
    ASSERT_TRUE(balance && plain);
    EXPECT_EQ(balance->count(), 242);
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

// Every account schedule: as many points as rows, and each point equal to
// the figure its row shows in the balance column and in the bars' column.
TEST_F(ChartWindow, EveryAccountChartHoldsItsTablesFigures) {
  struct Case {
    const char* name;
    TransferRecord& xfer;
    std::vector<std::string> texts;
    std::function<std::unique_ptr<AccountScheduleDialog>()> make;
    std::string balanceTitle, barTitle, xTitle;
    std::size_t balanceColumn, barColumn;
  };
  const Case cases[] = {
      {"savings",
       SaveXfer(),
       {"1000", "5", "100", "28", "10"},
       [] { return std::make_unique<SaveSchedule>(nullptr, 9); },
       "Account Balance",
       "Interest for year",
       "Year",
       2,
       1},
      {"certificate of deposit",
       CDXfer(),
       {"6", "60", "10000"},
       [] { return std::make_unique<CDSchedule>(nullptr, 11); },
       "Account balance",
       "Interest for month",
       "Month",
       3,
       1},
      {"mutual fund",
       fundXfer(),
       {"100", "1000", "10", "15", "30"},
       [] { return std::make_unique<fundschedule>(nullptr, 6); },
       "Account Balance",
       "Gain for year",
       "Year",
       3,
       2},
      {"IRA",
       iraXfer(),
       {"2000", "1000", "8", "30"},
       [] { return std::make_unique<iraschedule>(nullptr, 22); },
       "Account balance",
       "Gain for year",
       "Year",
       3,
       2},
      {"401K",
       acct401kXfer(),
       {"100", "8", "150", "12", "50", "3", "1000"},
       [] { return std::make_unique<schd401k>(nullptr, 24); },
       "Account balance",
       "Gain for year",
       "Year",
       4,
       3},
      {"pay-out",
       payoutXfer(),
       {"100000", "6", "10000", "3"},
       [] { return std::make_unique<payschd>(nullptr, 26); },
       "Acct balance",
       "Income (inflation adjusted)",
       "Year",
       3,
       1},
      {"deferred compensation",
       Defcmp_dataXfer(),
       {"1000", "200", "26", "10", "3"},
       [] { return std::make_unique<DefcompSch>(nullptr, 2); },
       "Account balance",
       "Gain for year",
       "Year",
       3,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.xfer.SetAll(c.texts);
    std::unique_ptr<AccountScheduleDialog> schedule = c.make();
    schedule->Create();
    schedule->show();
    ListBox& table = *schedule->TableControl(schedule->Calculator().listBoxes[1].id);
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
        EXPECT_EQ(Format("%.0f", window.Chart().x[i]), row[0]) << i;
        EXPECT_EQ(Cents(line->at(i).y()), row[c.balanceColumn]) << i;
        EXPECT_EQ(Cents(bars->at(i)), row[c.barColumn]) << i;
      }
      EXPECT_EQ(AxisTitle(chart, Qt::Horizontal, Qt::AlignBottom), c.xTitle);
      EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignLeft), c.balanceTitle + " ($)");
      EXPECT_EQ(AxisTitle(chart, Qt::Vertical, Qt::AlignRight), c.barTitle + " ($)");
      auto* money = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
      ASSERT_TRUE(money);
      EXPECT_TRUE(money->labelFormat().startsWith('$')) << "the money axis in dollars";
    };
    DoubleClickFirstRow(table);
    EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
    c.xfer.Clear();
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChartWindow, TheTablesContextMenuOffersTheChartByMouseMenuKeyAndShiftF10) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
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
    test::Later(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) offered.push_back(a->text().toStdString());
      menu->setActiveAction(menu->actions().value(0));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    t.ask();
    EXPECT_EQ(offered, std::vector<std::string>{"Chart\u2026"});
    EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
  }

  // A menu dismissed without a choice opens nothing.
  runs.clear();
  test::Later(0, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  });
  QTest::keyClick(&table, Qt::Key_Menu);
  EXPECT_TRUE(runs.empty());
}

TEST_F(ChartWindow, AnEmptyTableGivesAnEmptyChartWithItsAxesAndNoError) {
  // No figures: the schedule has no rows; its chart has axes and no points.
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
    int points = -1;
    std::string xTitle;
    onChart = [&](ChartDialog&) {
      points = 0;
      for (QAbstractSeries* s : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(s)) points += line->count();
        if (auto* bars = qobject_cast<QBarSeries*>(s)) points += bars->barSets().value(0)->count();
      }
      xTitle = AxisTitle(chart, Qt::Horizontal, Qt::AlignBottom);
      EXPECT_FALSE(chart->axes(Qt::Vertical).isEmpty());
    };
    test::Later(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      menu->setActiveAction(menu->actions().value(0));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    RightClick(table, QPoint(20, 20));
    EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource});
    EXPECT_EQ(points, 0);
    EXPECT_NE(xTitle, "(no axis)");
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
    SetModalRunner([&](Dialog& d) {
      test::Later(0, [&] {
        modal = QApplication::activeModalWidget() == &d && d.parentWidget() == &schedule;
        auto* window = dynamic_cast<ChartDialog*>(&d);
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

TEST_F(ChartWindow, SaveWritesThePictureUnderTheNameOfItsOwnFileNameDialog) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  std::vector<int> fileNameDialogs;
  QSize shown;
  onFileName = [&](Dialog& d) {
    fileNameDialogs.push_back(d.ResourceId());
    d.SetEditText(SaveChartDial::kNameEdit, "chart.png");
    d.Command(kIdOk);
    return d.Result();
  };
  onChart = [&](ChartDialog& window) {
    shown = window.View()->size() * window.View()->devicePixelRatioF();
    window.Command(ChartDialog::kSave);
  };
  DoubleClickFirstRow(*schedule.TableControl(101));

  EXPECT_EQ(fileNameDialogs, std::vector<int>{41});
  EXPECT_EQ(runs, std::vector<int>{ChartDialog::kResource}) << "not the report's dialog 29";
  const std::string png = test::FileText("chart.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
  EXPECT_EQ(image.size(), shown);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(SaveChartDial::GetFileName(), "chart.png");
}

TEST_F(ChartWindow, SaveThatCannotWriteSaysWhyAndLeavesWhatWasThere) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  const struct {
    const char* name;
    std::function<void()> make;
    std::string message;  // empty: nothing said, nothing written
  } cases[] = {
      {"folder", [] { QDir().mkdir("folder"); },
       "The chart was not saved to the file \"folder\": cannot create the file: it is a folder."},
      {"fifo", [] { ASSERT_EQ(mkfifo("fifo", 0644), 0); },
       "The chart was not saved to the file \"fifo\": cannot create the file: it is not a "
       "regular file."},
      {"", [] {}, ""},  // an empty name writes nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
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
  EXPECT_TRUE(QFileInfo("folder").isDir());
  EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"fifo"})
      << "no picture and no temporary file left behind";

  // Cancel in the file-name dialog writes nothing either.
  messages.clear();
  onFileName = [](Dialog& d) {
    d.SetEditText(SaveChartDial::kNameEdit, "chart.png");
    return kIdCancel;
  };
  DoubleClickFirstRow(*schedule.TableControl(101));
  EXPECT_FALSE(QFileInfo::exists("chart.png"));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace tb
