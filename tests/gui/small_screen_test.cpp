// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A dialog larger than the screen's available area (a large font, a small
// screen) scrolls inside its frame: the window stays on the screen, and each
// of its buttons, focused, stands in sight within it. A dialog that fits is
// left as it was. The suite runs these tests once more with QT_FONT_DPI=192
// on the offscreen platform's own screen, where the loan input is 1,484
// pixels wide.
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <memory>

#include "accounts/account_schedule_dialog.h"
#include "accounts/savings.h"
#include "app/launcher_commands.h"
#include "gui/test_support.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_qual_dialog.h"
#include "planning/compare_dialog.h"
#include "platform/owner_draw_button.h"

namespace tb {
namespace {

class SmallScreen : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    ScriptModalRuns([](Dialog&) { return kIdCancel; });
  }

  // The part of `d` that the user sees: its scroll area's view, or all of it.
  static QRect Seen(const Dialog& d) {
    if (auto* area = d.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
      return QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    return QRect(d.mapToGlobal(QPoint(0, 0)), d.size());
  }

  // `d` shown on the screen whose available area is `screen`: the window
  // within it, and every button, once it has the focus, within sight.
  static void ExpectEveryButtonReachable(Dialog& d, const QRect& screen) {
    SCOPED_TRACE(d.Template().caption);
    d.Create();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
    const QRect window = d.WindowRect();
    EXPECT_TRUE(screen.contains(window))
        << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
    int buttons = 0;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(&d) || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus) continue;
      ++buttons;
      b->setFocus();
      QApplication::processEvents();
      const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
      EXPECT_TRUE(Seen(d).contains(at) && screen.contains(at))
          << "button " << b->accessibleName().toStdString() << " at " << at.x() << "," << at.y();
    }
    EXPECT_GT(buttons, 0);
    d.hide();
  }
};

// Every dialog of the launcher, on the screen as it is (at QT_FONT_DPI=192
// the loan input and the schedules are wider than it) and on an area of
// 640x480, where the loan input (742 pixels wide) does not fit either.
TEST_F(SmallScreen, EveryButtonOfEveryDialogCanBeReached) {
  const QRect real = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QRect& screen : {real, QRect(0, 0, 640, 480)}) {
    SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
    SetDesktopSource([screen] { return screen; });
    int count = 0;
    const int* controls = LauncherCommands(&count);
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<Dialog> d = MakeLauncherDialog(controls[i], nullptr);
      if (d) ExpectEveryButtonReachable(*d, screen);
    }
  }
}

// The loan input on 640x480: it scrolls across, Tab brings OK and Cancel
// into sight, and Enter on them works as ever.
TEST_F(SmallScreen, TheLoanInputScrollsAndTabReachesItsButtons) {
  const QRect screen(0, 0, 640, 480);
  SetDesktopSource([screen] { return screen; });
  LoanAmort loan(nullptr, 3);
  loan.Create();
  const QSize whole = loan.size();
  ASSERT_GT(whole.width(), screen.width()) << "the dialog fits: nothing to show";
  loan.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&loan));
  QApplication::setActiveWindow(&loan);
  auto* area = loan.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  EXPECT_LE(loan.width(), screen.width());
  EXPECT_EQ(area->widget()->size(), whole) << "the whole dialog scrolls, nothing cut off";
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  // From the first box, Tab after Tab until OK has the focus.
  loan.Control(103)->setFocus();
  QWidget* ok = loan.Control(kIdOk);
  for (int i = 0; i < 40 && QApplication::focusWidget() != ok; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), ok);
  EXPECT_TRUE(Seen(loan).contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
  EXPECT_GT(area->horizontalScrollBar()->value(), 0) << "scrolled to OK";
  QTest::keyClick(ok, Qt::Key_Tab);
  QWidget* cancel = loan.Control(kIdCancel);
  ASSERT_EQ(QApplication::focusWidget(), cancel);
  EXPECT_TRUE(Seen(loan).contains(QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size())));
  QTest::keyClick(cancel, Qt::Key_Return);
  EXPECT_EQ(loan.Result(), kIdCancel);
}

// On a screen that holds it a dialog is as it was: no scroll area, the
// template's size, its controls its own children.
TEST_F(SmallScreen, ADialogThatFitsIsLeftAsItIs) {
  SetDesktopSource([] { return QRect(0, 0, 4000, 3000); });
  loanqual d(nullptr, 30);
  d.Create();
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(d.size(), d.DialogUnitsToPixels(0, 0, d.Template().w, d.Template().h).size());
  EXPECT_EQ(d.Control(101)->parentWidget(), &d);
}

// Once it scrolls, what the dialog makes later scrolls with the rest: the
// comparison's chart, drawn after a scenario is added, and the width that a
// schedule gives itself for its column of today's money.
TEST_F(SmallScreen, WhatADialogAddsLaterScrollsWithTheRest) {
  SetDesktopSource([] { return QRect(0, 0, 400, 300); });
  std::ofstream("plan.toml") << "calculator = \"savings\"\nname = \"Plan\"\n[inputs]\n"
                                "balance = \"1000\"\nrate = \"5\"\ndeposit = \"100\"\n"
                                "years = \"3\"\n";
  CompareDial compare(nullptr);
  compare.Create();
  compare.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&compare));
  auto* area = compare.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(compare.AddScenario("plan.toml"));
  QApplication::processEvents();
  if (QWidget* chart = compare.ChartView()) {
    EXPECT_TRUE(area->widget()->isAncestorOf(chart));
    EXPECT_TRUE(chart->isVisible());
  }
  EXPECT_TRUE(area->widget()->isAncestorOf(compare.Control(CompareDial::kTable)));
  std::remove("plan.toml");

  const QSize before = area->widget()->size();
  compare.setFixedSize(before.width() + 50, before.height());
  QApplication::processEvents();
  EXPECT_EQ(area->widget()->size(), QSize(before.width() + 50, before.height()));
  EXPECT_LE(compare.width(), 400);
}

// A schedule that fits grows by its column of today's money past the
// screen's edge: it scrolls from then on, and stays on the screen.
TEST_F(SmallScreen, ADialogThatGrowsPastTheScreenScrollsFromThen) {
  QRect screen(0, 0, 4000, 3000);
  SetDesktopSource([&screen] { return screen; });
  std::unique_ptr<Dialog> d = MakeLauncherDialog(108, nullptr);  // the savings schedule
  auto* schedule = dynamic_cast<AccountScheduleDialog*>(d.get());
  ASSERT_NE(schedule, nullptr);
  schedule->Create();
  schedule->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(schedule));
  const int narrow = schedule->width();
  screen = QRect(0, 0, narrow + 10, 3000);
  schedule->ShowWith(ReportOptions{.todayAt = 3});
  QApplication::processEvents();
  auto* area = schedule->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  EXPECT_GT(area->widget()->width(), narrow + 10) << "the whole, column and all";
  EXPECT_TRUE(screen.contains(schedule->WindowRect()));
}

}  // namespace
}  // namespace tb
