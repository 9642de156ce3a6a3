// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Start-up and the launcher: the splash, the frame's place, the clock, the
// command table, the comparison's menu and key, and the ways out.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <fstream>
#include <iterator>
#include <set>

#include "app/clock_text.h"
#include "app/launcher_commands.h"
#include "app/quenlo_app.h"
#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "app/splash.h"
#include "gui/test_support.h"
#include "loans/term_help_dialog.h"
#include "output/chart_dialog.h"
#include "planning/compare_dialog.h"
#include "platform/list_box.h"
#include "platform/look.h"

namespace tb {
namespace {

std::time_t When(int year, int month, int day, int hour, int minute);

std::tm Local(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  std::mktime(&t);  // fills in the day of the week
  return t;
}

std::time_t When(int year, int month, int day, int hour, int minute) {
  std::tm t = Local(year, month, day, hour, minute);
  return std::mktime(&t);
}

TEST(ClockText, DayNameMonthPaddedDayAndMinutes) {
  EXPECT_EQ(ClockText(Local(2024, 3, 5, 14, 7)), "Tue Mar 05 14:07");
  EXPECT_EQ(ClockText(Local(2026, 12, 22, 9, 3)), "Tue Dec 22 09:03");
  EXPECT_EQ(ClockText(Local(2027, 1, 1, 0, 0)), "Fri Jan 01 00:00");
  EXPECT_EQ(ClockText(Local(2024, 3, 5, 14, 7)).size(), 16u);
}

TEST(ShowCommand, HiddenAndMinimisedWithoutActivationStayTheOthersShowNormally) {
  const struct {
    int given, shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
               {6, 1}, {7, 7}, {8, 1}, {9, 1}, {10, 1}};
  for (auto c : cases) EXPECT_EQ(AdjustShowCommand(c.given), c.shown) << c.given;
}

class Startup : public test::SeamFixture {
 protected:
  // The splash and every launcher command are recorded, not run, unless a
  // test says otherwise.
  void SetUp() override {
    SeamFixture::SetUp();
    SetModalRunner([this](Dialog& d) {
      runs.push_back({d.ResourceId(), d.parentWidget()});
      return 2;
    });
  }
  struct Run {
    int resource;
    QWidget* parent;
  };
  std::vector<Run> runs;
};

TEST_F(Startup, TheSplashClosesItselfAfterAboutASecondAndAHalf) {
  SetModalRunner({});
  splash s(nullptr, 13);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(s.Execute(), 2);
  EXPECT_GE(clock.elapsed(), 1490);
  EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(Startup, EscapeClosesTheSplashEarlier) {
  SetModalRunner({});
  splash s(nullptr, 13);
  test::Later(100, [&] { QTest::keyClick(&s, Qt::Key_Escape); });
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(s.Execute(), 2);
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(Startup, TheFrameShrinksAroundTheLauncherFifteenPixelsAboveCentre) {
  SetClockSource([] { return When(2024, 3, 5, 14, 7); });
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  SDIDecFrame* frame = app.MainWindow();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].resource, 13) << "the splash runs during the launcher's set-up";
  EXPECT_EQ(frame->windowTitle(), "Tallybrook 1.6");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->size(), frame->Client().size());
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
  const QRect outer = frame->frameGeometry();
  EXPECT_EQ(outer.topLeft(), QPoint(512 - outer.width() / 2, 384 - outer.height() / 2 - 15));
  EXPECT_EQ(frame->Client().ListBoxControl(120)->Items(),
            std::vector<std::string>{"Tue Mar 05 14:07"});
}

// Windows are placed when first shown: a window the user has moved stays
// where it is when it is hidden and shown again (minimised and restored).
TEST_F(Startup, AMovedWindowStaysPutWhenShownAgain) {
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  term_help dialog(nullptr, 17);
  dialog.Create();
  QWidget* windows[] = {app.MainWindow(), &dialog};
  for (QWidget* w : windows) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QPoint placed = w->pos();
    const QPoint moved = placed + QPoint(-37, 23);
    w->move(moved);
    QApplication::processEvents();
    for (int again = 0; again < 2; ++again) {
      w->hide();
      QApplication::processEvents();
      w->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
      EXPECT_EQ(w->pos(), moved) << "placed again at the show (first placed at " << placed.x()
                                 << "," << placed.y() << ")";
    }
  }
}

// The splash is the first window: it appears before the launcher's buttons
// and clock are made, and the launcher is built while it is up, so that the
// launcher follows at once when the splash goes.
TEST_F(Startup, TheSplashComesBeforeTheLauncherIsBuilt) {
  bool launcherBuilt = true;
  SetModalRunner([&](Dialog& d) {
    runs.push_back({d.ResourceId(), d.parentWidget()});
    if (auto* launcher = dynamic_cast<QuenloTDLGClient*>(d.parentWidget()))
      launcherBuilt = launcher->Control(QuenloTDLGClient::kClockList) != nullptr;
    return 2;
  });
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  ASSERT_EQ(runs.size(), 1u) << "the splash runs once";
  EXPECT_EQ(runs[0].resource, 13);
  EXPECT_FALSE(launcherBuilt) << "the launcher was built before the splash appeared";
  EXPECT_TRUE(app.MainWindow()->isVisible());
  EXPECT_NE(app.MainWindow()->Client().ListBoxControl(QuenloTDLGClient::kClockList), nullptr);
}

TEST_F(Startup, TheLauncherIsBuiltWhileTheSplashIsUpOrAfterAnEarlyEscape) {
  SetModalRunner({});
  SetClockSource([] { return When(2024, 3, 5, 14, 7); });
  const struct {
    int escapeAfter;  // 0: the splash runs its time
    bool builtWhileUp;
  } cases[] = {{0, true}, {20, false}};
  for (auto c : cases) {
    bool builtWhileUp = false;
    QuenloApp app("Tallybrook 1.6");
    test::Later(c.escapeAfter ? c.escapeAfter : 1000, [&] {
      builtWhileUp =
          app.MainWindow() && app.MainWindow()->Client().Control(QuenloTDLGClient::kClockList);
      if (c.escapeAfter)
        if (QWidget* up = QApplication::activeModalWidget()) QTest::keyClick(up, Qt::Key_Escape);
    });
    app.InitMainWindow();
    EXPECT_EQ(builtWhileUp, c.builtWhileUp) << c.escapeAfter;
    SDIDecFrame* frame = app.MainWindow();
    EXPECT_TRUE(frame->isVisible()) << c.escapeAfter;
    EXPECT_EQ(frame->size(), frame->Client().size()) << c.escapeAfter;
    EXPECT_EQ(frame->Client().ListBoxControl(QuenloTDLGClient::kClockList)->Items(),
              std::vector<std::string>{"Tue Mar 05 14:07"})
        << c.escapeAfter;
  }
}

// The icon is drawn with the launcher, while the splash is up: the splash
// appears without it and takes the frame's icon then, as both keep it.
TEST_F(Startup, TheIconIsDrawnWhileTheSplashIsUpAndTheSplashTakesIt) {
  SetModalRunner({});
  QuenloApp app("Tallybrook 1.6");
  bool iconBefore = true;
  test::Later(50, [&] { iconBefore = !app.MainWindow()->windowIcon().isNull(); });
  qint64 splashIcon = 0;
  test::Later(1000, [&] {
    QWidget* up = QApplication::activeModalWidget();
    if (up && up->windowHandle()) splashIcon = up->windowHandle()->icon().cacheKey();
  });
  app.InitMainWindow();
  EXPECT_FALSE(iconBefore) << "the icon was drawn before the splash appeared";
  const QIcon icon = app.MainWindow()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
  EXPECT_EQ(splashIcon, icon.cacheKey()) << "the splash's window has not the frame's icon";
}

TEST_F(Startup, StartingLoadsNoPrintingLibrary) {
  // libcups and what it brings are loaded on the first print: most runs
  // never print, and every start would pay for them.
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  std::ifstream maps("/proc/self/maps");
  const std::string loaded((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
  EXPECT_EQ(loaded.find("libcups"), std::string::npos);
}

TEST_F(Startup, StartingLoadsNoChartingLibrary) {
  // The chart module and Qt Charts are loaded when a chart is first opened,
  // though the module could be found.
#ifdef TB_CHART_MODULE
  SetChartModulePath(TB_CHART_MODULE);
#endif
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  std::ifstream maps("/proc/self/maps");
  const std::string loaded((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
  ASSERT_NE(loaded.find("libQt6Widgets"), std::string::npos) << "the maps name the libraries";
  EXPECT_EQ(loaded.find("Qt6Charts"), std::string::npos);
  EXPECT_EQ(loaded.find("tallybrook_charts"), std::string::npos);
  SetChartModulePath("");
}

// The start builds the templates of the two windows it shows; the template
// of every dialog that the launcher opens is built when the dialog is first
// made. (ctest runs each test in a process of its own.)
TEST_F(Startup, StartingBuildsTheTemplatesOfTheSplashAndTheLauncherOnly) {
  int count = 0;
  const int* controls = LauncherCommands(&count);
  std::vector<int> opened;
  for (int i = 0; i < count; ++i) opened.push_back(LauncherDialogResource(controls[i]));
  ASSERT_GE(opened.size(), 19u);
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  EXPECT_TRUE(DialogTemplateBuilt(13));
  EXPECT_TRUE(DialogTemplateBuilt(2000));
  for (int resource : opened) EXPECT_FALSE(DialogTemplateBuilt(resource)) << resource;
  app.MainWindow()->Client().Command(103);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].resource, 3);
  ASSERT_TRUE(DialogTemplateBuilt(3));
  EXPECT_EQ(FindDialogTemplate(3)->caption, "Data Input for Loan Amortization");
}

TEST_F(Startup, EveryLauncherCommandRunsItsDialogWithTheFrameAsParent) {
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  QuenloTDLGClient& launcher = app.MainWindow()->Client();
  const struct {
    int control, resource;
  } table[] = {{101, 1},  {102, 2},  {103, 3},  {104, 15}, {105, 5},  {106, 6},  {107, 8},
               {108, 9},  {109, 11}, {110, 10}, {111, 4},  {112, 14}, {114, 21}, {115, 22},
               {116, 23}, {117, 25}, {118, 24}, {119, 26}, {123, 30}};
  for (auto row : table) {
    runs.clear();
    launcher.Command(row.control);
    ASSERT_EQ(runs.size(), 1u) << row.control;
    EXPECT_EQ(runs[0].resource, row.resource) << row.control;
    EXPECT_EQ(runs[0].parent, app.MainWindow()) << row.control;
  }
  EXPECT_TRUE(app.MainWindow()->isVisible()) << "the launcher carries on after each dialog";
}

TEST_F(Startup, ExitEscapeAndTheWindowManagerEndTheProgramWithStatusZero) {
  enum class Way { Exit, Escape, WindowManager };
  for (Way way : {Way::Exit, Way::Escape, Way::WindowManager}) {
    QuenloApp app("Tallybrook 1.6");
    test::Later(50, [&] {
      QuenloTDLGClient& launcher = app.MainWindow()->Client();
      switch (way) {
        case Way::Exit:
          QTest::mouseClick(launcher.Control(1), Qt::LeftButton);
          break;
        case Way::Escape:
          QTest::keyClick(&launcher, Qt::Key_Escape);
          break;
        case Way::WindowManager:
          app.MainWindow()->close();
          break;
      }
    });
    QTimer guard;  // not the expected way out; gone with this iteration
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(app.Run(), 0) << static_cast<int>(way);
    EXPECT_FALSE(app.MainWindow()->isVisible());
    EXPECT_EQ(app.MainWindow()->Client().Result() != 0, true);
  }
}

TEST_F(Startup, TheClockKeepsTickingWhileADialogRunsModally) {
  std::time_t now = When(2024, 3, 5, 14, 7);
  SetClockSource([&] { return now; });
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  QuenloTDLGClient& launcher = app.MainWindow()->Client();
  ListBoxBase* clock = launcher.ListBoxControl(120);
  std::string seenDuringRun;
  bool launcherInert = false;
  SetModalRunner([&](Dialog& d) {
    now += 60;
    test::Later(3300, [&] {
      seenDuringRun = clock->GetString(0);
      launcherInert = QApplication::activeModalWidget() == &d;
      d.Command(kIdOk);
    });
    return d.ExecuteModal();
  });
  launcher.Command(107);
  EXPECT_EQ(seenDuringRun, "Tue Mar 05 14:08");
  EXPECT_TRUE(launcherInert);
}

// The comparison of scenarios is found where a new user looks for it: the
// launcher's context menu, from a right click on any of its buttons, the Menu
// key or Shift+F10, offers it with its key beside it, and the key opens it
// at once. The window manager's menu of the frame is not the program's to fill.
TEST_F(Startup, TheLaunchersMenuAndItsKeyOpenTheComparison) {
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  SDIDecFrame* frame = app.MainWindow();
  QApplication::setActiveWindow(frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QuenloTDLGClient& launcher = frame->Client();
  QWidget* button = launcher.Control(110);  // Certificate of Deposit
  ASSERT_NE(button, nullptr);
  enum class Way { RightClick, MenuKey, ShiftF10, Key };
  const struct {
    Way way;
    const char* name;
    bool menu;
  } ways[] = {{Way::RightClick, "a right click", true},
              {Way::MenuKey, "the Menu key", true},
              {Way::ShiftF10, "Shift+F10", true},
              {Way::Key, "Ctrl+K", false}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.name);
    button->setFocus();
    runs.clear();
    std::vector<std::string> offered;
    QString key;
    test::Later(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) offered.push_back(a->text().toStdString());
      key = menu->actions().value(0)->shortcut().toString();
      menu->setActiveAction(menu->actions().value(0));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    switch (w.way) {
      case Way::RightClick: {
        // What the window makes of a right click on the button.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &click);
        break;
      }
      case Way::MenuKey:
        QTest::keyClick(button, Qt::Key_Menu);
        break;
      case Way::ShiftF10:
        QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
        break;
      case Way::Key:
        QTest::keyClick(button, Qt::Key_K, Qt::ControlModifier);
        break;
    }
    if (w.menu) {
      EXPECT_EQ(offered, std::vector<std::string>{kCompareMenuText});
      EXPECT_EQ(key, "Ctrl+K") << "the menu shows the key";
    } else {
      EXPECT_TRUE(offered.empty()) << "the key opens the comparison without the menu";
      QApplication::processEvents();
    }
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].resource, CompareDial::kResource);
    EXPECT_EQ(runs[0].parent, &launcher);
  }
}

// A screen reader reads the clock as the text it shows, told of each new
// time, and the Tab key passes it by: it takes no input.
TEST_F(Startup, TheClockIsReadAsItsTextAndTheTabKeyPassesItBy) {
  std::time_t now = When(2024, 3, 5, 14, 7);
  SetClockSource([&] { return now; });
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  SDIDecFrame* frame = app.MainWindow();
  QApplication::setActiveWindow(frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QuenloTDLGClient& launcher = frame->Client();
  QWidget* clock = launcher.Control(QuenloTDLGClient::kClockList);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(clock);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::StaticText);
  EXPECT_EQ(read->text(QAccessible::Name), "Tue Mar 05 14:07");
  EXPECT_FALSE(read->state().focusable);

  now += 60;
  launcher.ShowClock();  // what each tick of the clock's timer does
  EXPECT_EQ(QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name),
            "Tue Mar 05 14:08");

  // Round the launcher with the Tab key, from its first button.
  std::set<QWidget*> visited;
  launcher.Control(123)->setFocus();
  for (int i = 0; i < 40; ++i) {
    visited.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited.count(clock), 0u);
  EXPECT_EQ(visited.size(), 20u) << "every button of the launcher: 16 of words, 4 of pictures";
}

// The style the user names is read from the arguments as Qt reads them
// (before the application takes them out), else from QT_STYLE_OVERRIDE.
TEST(UserStyle, IsReadFromTheArgumentsAsQtReadsThem) {
  const struct {
    std::vector<const char*> args;
    const char* override;
    std::string style;
  } cases[] = {
      {{"tallybrook"}, nullptr, ""},
      {{"tallybrook"}, "", ""},
      {{"tallybrook", "-style", "windows"}, nullptr, "windows"},
      {{"tallybrook", "-style=windows"}, nullptr, "windows"},
      {{"tallybrook", "--style", "windows"}, nullptr, "windows"},
      {{"tallybrook", "--style=Windows"}, nullptr, "Windows"},
      {{"tallybrook"}, "windows", "windows"},
      {{"tallybrook", "-style", "fusion"}, "windows", "fusion"},  // the argument wins
      {{"tallybrook", "-stylesheet", "a.qss"}, nullptr, ""},
      {{"tallybrook", "-style"}, nullptr, ""},  // a name is lacking
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(RequestedStyle(static_cast<int>(c.args.size()), c.args.data(), c.override), c.style);
  }
}

// Our own style and gray palette are the default; a style the user named,
// which Qt has already set up, is kept with its own palette, in the main
// window and in every dialog. A name that Qt did not know keeps our look.
TEST_F(Startup, TheStyleTheUserNamedIsKeptAndOursIsTheDefault) {
  const struct {
    const char* setUp;      // the style Qt starts with (from the user's word, or its own)
    const char* requested;  // the style the user named
    const char* used;
    bool gray;
  } cases[] = {
      {"Fusion", "", "fusion", true},
      {"Windows", "", "fusion", true},  // the desktop's default, not the user's word
      {"Windows", "windows", "windows", false},
      {"Windows", "Windows", "windows", false},
      {"Fusion", "nosuchstyle", "fusion", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setUp) + " " + c.requested);
    QApplication::setStyle(QStyleFactory::create(c.setUp));
    QApplication::setPalette(QApplication::style()->standardPalette());
    {
      QuenloApp app("Tallybrook 1.6", c.requested);
      app.InitMainWindow();
      EXPECT_EQ(QApplication::style()->name().toLower().toStdString(), c.used);
      term_help dialog(nullptr, 17);
      dialog.Create();
      const QWidget* windows[] = {app.MainWindow(), &dialog};
      for (const QWidget* w : windows) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_EQ(w->palette().color(QPalette::Window) == kDialogGray, c.gray);
        EXPECT_EQ(w->palette().color(QPalette::Window),
                  c.gray ? kDialogGray
                         : QApplication::style()->standardPalette().color(QPalette::Window));
      }
    }
  }
  ApplyApplicationLook();
}

}  // namespace
}  // namespace tb
