// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// "Show in today's money…" and "Save with inputs…" in an account schedule's
// context menu, through the real widgets: the question (dialog 61) and what
// it offers first, the table's column, the rule's line, the window that grows
// by the column and shrinks back, and Print and Save carrying the same bytes
// as the command line's report with the same options.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "accounts/payout.h"
#include "accounts/payout_schedule_dialog.h"
#include "accounts/savings.h"
#include "accounts/savings_schedule_dialog.h"
#include "accounts/todays_money.h"
#include "accounts/todays_money_dialog.h"
#include "gui/test_support.h"
#include "output/report_document.h"
#include "output/report_inputs.h"
#include "platform/list_box.h"

namespace tb {
namespace {

using test::FileText;

class TodaysMoneyDialogs : public test::PrintingFixture {
 protected:
  TodaysMoneyDialogs() : PrintingFixture({&SaveXfer(), &payoutXfer()}) {}

  // Opens the table's menu with the Menu key and chooses `entry`.
  static void Choose(ListBox& table, const std::string& entry) {
    bool found = false;
    test::Later(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions())
        if (a->text().toStdString() == entry) {
          found = true;
          menu->setActiveAction(a);
        }
      QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
    });
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Menu);
    EXPECT_TRUE(found) << entry;
  }

  // Answers the question with `rate` and OK, noting what it offered.
  void Answer(const std::string& rate, std::string* offered) {
    ScriptModalRuns([rate, offered](Dialog& d) {
      EXPECT_EQ(d.ResourceId(), TodaysMoneyDial::kResource);
      if (offered) *offered = d.EditText(TodaysMoneyDial::kRateEdit);
      d.SetEditText(TodaysMoneyDial::kRateEdit, rate);
      d.Command(kIdOk);
      return d.Result();
    });
  }
};

std::vector<std::string> TableOf(const AccountScheduleDialog& schedule,
                                 const ReportOptions& options) {
  const AccountCalculator& c = schedule.Calculator();
  TransferRecord record(c.form.BufferSizes());
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < c.form.fields.size(); ++i) texts.push_back(c.xfer.Text(i));
  record.SetAll(texts);
  return c.screen(record, options).Items(schedule.Declaration().table);
}

TEST_F(TodaysMoneyDialogs, TheColumnTheRuleAndTheirPrintAndSaveComeAndGo) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<AccountScheduleDialog>()> make;
    const char* offeredFirst;
  } cases[] = {
      {"savings",
       [] {
         SaveXfer().SetAll({"1000", "5", "100", "", "12"});
         return std::make_unique<SaveSchedule>(nullptr, 9);
       },
       ""},
      {"payout",
       [] {
         payoutXfer().SetAll({"100000", "6", "10000", "2.5"});
         return std::make_unique<payschd>(nullptr, 26);
       },
       "2.5"},  // its own inflation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AccountScheduleDialog> schedule = c.make();
    schedule->Create();
    schedule->show();
    QApplication::setActiveWindow(schedule.get());
    const AccountCalculator& calc = schedule->Calculator();
    const Calculator& declaration = schedule->Declaration();
    ListBox& table = *schedule->TableControl(declaration.table);
    const QSize nominalSize = schedule->size();
    const int nominalTableWidth = table.width();

    std::string offered;
    Answer("3", &offered);
    Choose(table, kTodaysMoneyMenuText);
    EXPECT_EQ(offered, c.offeredFirst);
    const ReportOptions today{3.0};
    EXPECT_EQ(table.Items(), TableOf(*schedule, today));
    EXPECT_NE(table.Items(), TableOf(*schedule, {}));
    ASSERT_NE(schedule->RuleLabel(), nullptr);
    EXPECT_TRUE(schedule->RuleLabel()->isVisible());
    EXPECT_EQ(schedule->RuleLabel()->text().toStdString(),
              "In today's money at 3.00 % inflation a year.");
    EXPECT_TRUE(schedule->ColumnTitle()->isVisible());
    EXPECT_GT(schedule->width(), nominalSize.width());
    EXPECT_GT(table.width(), nominalTableWidth);
    // The column's title stands over the new room, right of the old table.
    EXPECT_GE(schedule->ColumnTitle()->geometry().right(), table.x() + nominalTableWidth);
    // The buttons stay right of the table.
    EXPECT_GT(schedule->Control(kIdPrint)->x(), table.geometry().right());

    printed.clear();
    ScriptModalRuns([](Dialog&) { return kIdOk; });
    schedule->Command(kIdPrint);
    EXPECT_EQ(printed, calc.report(calc.xfer, ReportKind::Print, today));
    EXPECT_NE(printed.find("Today's money:"), std::string::npos);
    ScriptModalRuns([](Dialog& d) {
      d.SetEditText(101, "today.txt");
      d.Command(kIdOk);
      return d.Result();
    });
    schedule->Command(calc.saveButton);
    EXPECT_EQ(FileText("today.txt"), calc.report(calc.xfer, ReportKind::Save, today));

    // Save with inputs: the same report, then its inputs and the rule.
    Choose(table, kSaveWithInputsMenuText);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < calc.form.fields.size(); ++i) texts.push_back(calc.xfer.Text(i));
    EXPECT_EQ(FileText("today.txt"), calc.report(calc.xfer, ReportKind::Save, today) +
                                         InputsBlock(declaration, texts, today));

    // Save as PDF: the document the command line makes of the same figures
    // and rate, the column and the rule's line with it.
    ReportDocument document = schedule->Document();
    ASSERT_TRUE(document.chart.has_value());
    const std::vector<bool> given(texts.size(), true);
    // Its chart draws what the command line's draws, today's money too.
    ScheduleChart chart;
    ASSERT_TRUE(declaration.chart(texts, given, today, chart));
    ASSERT_EQ(chart.series.size(), document.chart->series.size());
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
      EXPECT_EQ(chart.series[i].values, document.chart->series[i].values) << i;
      EXPECT_EQ(chart.series[i].dashed, document.chart->series[i].dashed) << i;
    }
    EXPECT_TRUE(chart.series.back().dashed);
    document.chart.reset();
    const CalculatorRun run = declaration.run(texts, given, ReportKind::Screen, today);
    EXPECT_EQ(DocumentText(document), DocumentText(DocumentOf(declaration, texts, run.output,
                                                              run.notices, {kTodaysMoneyTitle})));
    EXPECT_NE(std::find(document.notes.begin(), document.notes.end(),
                        "In today's money at 3.00 % inflation a year."),
              document.notes.end());

    // The box emptied: the figures as they are, in the window as it was.
    Answer("", &offered);
    Choose(table, kTodaysMoneyMenuText);
    EXPECT_EQ(offered, "3.00");
    EXPECT_EQ(table.Items(), TableOf(*schedule, {}));
    EXPECT_FALSE(schedule->RuleLabel()->isVisible());
    EXPECT_EQ(schedule->size(), nominalSize);
    EXPECT_EQ(table.width(), nominalTableWidth);
    printed.clear();
    ScriptModalRuns([](Dialog&) { return kIdOk; });
    schedule->Command(kIdPrint);
    EXPECT_EQ(printed, calc.report(calc.xfer, ReportKind::Print, {}));
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(TodaysMoneyDialogs, ARateThatTheRuleDoesNotTakeIsRefusedAndCancelChangesNothing) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  QApplication::setActiveWindow(&schedule);
  ListBox& table = *schedule.TableControl(101);
  const std::vector<std::string> nominal = table.Items();
  ScriptModalRuns([](Dialog& d) {
    // What the command line's --today-at refuses, the question refuses too.
    for (const char* rate : {"-100", "-99.99", "-99.91", "200000"}) {
      d.SetEditText(TodaysMoneyDial::kRateEdit, rate);
      d.Command(kIdOk);
      EXPECT_EQ(d.Result(), 0) << rate << ": it stays open";
    }
    d.Command(kIdCancel);
    return d.Result();
  });
  Choose(table, kTodaysMoneyMenuText);
  EXPECT_EQ(messages, (std::vector<std::string>{kTodaysMoneyRefused, kTodaysMoneyRefused,
                                                kTodaysMoneyOverflows, kTodaysMoneyOverflows}));
  EXPECT_EQ(std::string(kTodaysMoneyRefused), "Inflation must be a figure above -99.99 (3 is 3%)!");
  EXPECT_EQ(table.Items(), nominal);
  EXPECT_FALSE(schedule.Options().todayAt.has_value());
}

}  // namespace
}  // namespace tb
