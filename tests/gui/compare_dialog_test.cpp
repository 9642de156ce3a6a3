// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenarios side by side in the program: "Compare scenarios…" in the
// launcher's context menu opens the window; Add takes scenario files (a
// refused one is said with its line and column, one whose figures are
// refused with the command line's messages, and neither is added), Remove takes
// one away, the table is the command line's comparison item by item, and
// Print, Save and CSV write the bytes that `tallybrook-report compare` writes
// for the same files.
#include "planning/compare_dialog.h"

#include <sys/wait.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/quenlo_app.h"
#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "gui/terms_scenarios.h"
#include "gui/test_support.h"
#include "platform/list_box.h"

namespace tb {
namespace {

using test::FileText;

class CompareWindow : public test::PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    std::ofstream("sixty.toml") << "calculator = \"savings\"\nname = \"Retire at 60\"\n[inputs]\n"
                                   "balance = \"25000\"\nrate = \"6.5\"\ndeposit = \"500\"\n"
                                   "years = \"25\"\n";
    std::ofstream("ira.toml") << "calculator = \"ira\"\nname = \"IRA\"\n[inputs]\n"
                                 "balance = \"25000\"\nrate = \"6.5\"\ncontribution = \"6000\"\n"
                                 "years = \"25\"\n";
    std::ofstream("bad.toml") << "calculator = \"savings\"\nname = \"Bad\"\n[inputs]\n"
                                 "years = \"x5\"\n";
    // A file that is read, with figures that the savings account's check refuses.
    std::ofstream("big.toml") << "calculator = \"savings\"\nname = \"Big\"\n[inputs]\n"
                                 "balance = \"10000000000000\"\nyears = \"3\"\n";
  }
  void TearDown() override {
    SetCompareFileChooser({});
    for (const char* f :
         {"sixty.toml", "ira.toml", "bad.toml", "big.toml", "cli.txt", "cmp.txt", "cmp.csv"})
      std::remove(f);
    PrintingFixture::TearDown();
  }
  static std::string Cli(const std::string& as) {
    const std::string call =
        std::string(TB_REPORT_BINARY) + " compare sixty.toml ira.toml --as " + as + " >cli.txt";
    EXPECT_EQ(std::system(call.c_str()), 0);
    return FileText("cli.txt");
  }
  // What the command line says on standard error for the comparison of `files`.
  static std::string CliRefuses(const std::string& files) {
    std::string call = TB_REPORT_BINARY;
    call += " compare " + files + " >/dev/null 2>cli.txt";
    const int status = std::system(call.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    return FileText("cli.txt");
  }
};

TEST_F(CompareWindow, TheLaunchersMenuOpensItAndItShowsPrintsAndSavesWhatTheCommandLineWrites) {
  // The splash is passed over; the launcher is built a moment after it.
  SetModalRunner([](Dialog&) { return kIdCancel; });
  QuenloApp app("Tallybrook 1.6");
  app.InitMainWindow();
  for (int i = 0; i < 50 && !app.MainWindow()->Client().Control(QuenloTDLGClient::kClockList); ++i)
    QTest::qWait(20);
  QuenloTDLGClient& launcher = app.MainWindow()->Client();
  app.MainWindow()->show();
  QApplication::setActiveWindow(app.MainWindow());

  std::vector<std::string> offered;
  std::string screen, saved, csv;
  std::vector<std::string> chosen = {"sixty.toml", "bad.toml", "big.toml", "ira.toml"};
  SetCompareFileChooser([&](QWidget*, const QString&) {
    QStringList next;
    if (!chosen.empty()) next << QString::fromStdString(chosen.front());
    if (!chosen.empty()) chosen.erase(chosen.begin());
    return next;
  });
  bool opened = false;
  // One script for every nested run: the window, then the print confirmation
  // and the file-name dialogs that its buttons open.
  SetModalRunner([&](Dialog& d) {
    d.Create();
    if (d.ResourceId() == 29) {
      d.SetEditText(101, saved.empty() ? "cmp.txt" : "cmp.csv");
      d.Command(kIdOk);
      return d.Result();
    }
    if (d.ResourceId() != CompareDial::kResource) return kIdOk;
    opened = true;
    auto& window = static_cast<CompareDial&>(d);
    EXPECT_FALSE(window.Control(109)->isEnabled()) << "nothing to print yet";
    for (int i = 0; i < 4; ++i) window.Command(CompareDial::kAdd);
    EXPECT_EQ(window.Scenarios().size(), 2u) << "neither refused file is added";
    for (const std::string& item : window.ListBoxControl(CompareDial::kTable)->Items())
      screen += item + "\n";
    window.Command(109);
    window.Command(103);
    saved = FileText("cmp.txt");
    window.Command(CompareDial::kCsv);
    csv = FileText("cmp.csv");
    window.RemoveScenario(0);
    EXPECT_EQ(window.Scenarios().size(), 1u);
    EXPECT_EQ(window.Scenarios()[0].name, "IRA");
    return kIdOk;
  });
  test::Later(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) offered.push_back(a->text().toStdString());
    menu->setActiveAction(menu->actions().value(0));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::keyClick(&launcher, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(offered, std::vector<std::string>{kCompareMenuText});
  ASSERT_TRUE(opened);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("bad.toml:4:"), std::string::npos) << messages[0];
  // Refused figures are said as the command line says them, not left blank.
  EXPECT_EQ(messages[1] + "\n", CliRefuses("sixty.toml big.toml"));
  EXPECT_EQ(messages[1], "big.toml: Initial balance cannot exceed $10 million!");
  EXPECT_EQ(screen, Cli("screen"));
  EXPECT_EQ(printed, Cli("print"));
  EXPECT_EQ(saved, Cli("save"));
  EXPECT_EQ(csv, Cli("csv"));
  EXPECT_NE(csv.find("balance at the end"), std::string::npos);
}

// Add takes several files at once, in the order chosen, each on its own:
// a refused one leaves the others to be added. A file that is in the
// comparison already, by any of its names, is refused with the name it was
// chosen by; once removed, it can be added again.
TEST_F(CompareWindow, AddTakesSeveralFilesAndRefusesOneThatIsThereAlready) {
  std::filesystem::create_symlink("ira.toml", "ira-link.toml");
  std::vector<QStringList> answers = {
      {"sixty.toml", "bad.toml", "ira.toml"},
      {"./sixty.toml", QDir::current().absoluteFilePath("ira-link.toml")},
      {},
      {"sixty.toml"}};
  QString folder;
  SetCompareFileChooser([&](QWidget*, const QString& in) {
    folder = in;
    const QStringList next = answers.front();
    answers.erase(answers.begin());
    return next;
  });
  CompareDial window(nullptr);
  window.Create();
  const auto names = [&] {
    std::vector<std::string> out;
    for (const Scenario& s : window.Scenarios()) out.push_back(s.name);
    return out;
  };
  window.Command(CompareDial::kAdd);
  EXPECT_EQ(folder, QDir::currentPath()) << "it asks in the working folder";
  EXPECT_EQ(names(), (std::vector<std::string>{"Retire at 60", "IRA"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("bad.toml:4:", 0), 0u) << messages[0];

  messages.clear();
  window.Command(CompareDial::kAdd);
  EXPECT_EQ(names(), (std::vector<std::string>{"Retire at 60", "IRA"}));
  EXPECT_EQ(messages, (std::vector<std::string>{"sixty.toml is in the comparison already.",
                                                "ira-link.toml is in the comparison already."}));
  messages.clear();
  window.Command(CompareDial::kAdd);  // cancelled
  EXPECT_EQ(names().size(), 2u);
  window.RemoveScenario(0);
  window.Command(CompareDial::kAdd);
  EXPECT_EQ(names(), (std::vector<std::string>{"IRA", "Retire at 60"}));
  EXPECT_EQ(messages, std::vector<std::string>{});
  std::remove("ira-link.toml");
}

// Scenarios under the lender's terms, added as a user adds them: one whose
// terms the command line refuses is said with its message and not added;
// the table, its print, save and CSV are the command line's bytes for the
// same files, and each cell stands under its scenario's name.
TEST_F(CompareWindow, ScenariosUnderTheTermsAreComparedAsTheCommandLineComparesThem) {
  test::WriteTermsScenarios();
  std::ofstream("holiday.toml") << "name = \"Holiday\"\n"
                                << test::kTermsLoanScenario
                                << "[[terms.skip]]\ndate = \"2027-03-02\"\n";
  const std::string files = "monthly.toml biweekly.toml lump.toml";
  const auto cli = [&files](const std::string& as) {
    const std::string call =
        std::string(TB_REPORT_BINARY) + " compare " + files + " --as " + as + " >cli.txt";
    EXPECT_EQ(std::system(call.c_str()), 0);
    return FileText("cli.txt");
  };
  std::string saved, csv;
  SetModalRunner([&](Dialog& d) {
    d.Create();
    if (d.ResourceId() != 29) return kIdOk;
    d.SetEditText(101, saved.empty() ? "cmp.txt" : "cmp.csv");
    d.Command(kIdOk);
    return d.Result();
  });
  CompareDial window(nullptr);
  window.Create();
  for (const char* file : {"monthly.toml", "holiday.toml", "biweekly.toml", "lump.toml"})
    window.AddScenario(file);
  ASSERT_EQ(window.Scenarios().size(), 3u) << "the holiday on no payment date is refused";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0] + "\n", CliRefuses("monthly.toml holiday.toml"));
  std::string screen;
  for (const std::string& item : window.ListBoxControl(CompareDial::kTable)->Items())
    screen += item + "\n";
  EXPECT_EQ(screen, cli("screen"));
  EXPECT_NE(screen.find("\nBiweekly payment\t\t599.55\t\n"), std::string::npos) << screen;
  // Every figure stands under its scenario's name, the terms' wide lines too.
  const ListBox& box = *window.TableControl(CompareDial::kTable);
  const std::vector<std::string> items = box.Items();
  const std::vector<int> names = box.ColumnStarts(items.front());
  ASSERT_EQ(names.size(), 4u);
  for (const std::string& item : items) {
    const std::vector<int> starts = box.ColumnStarts(item);
    const QStringList cells = QString::fromStdString(item).split('\t');
    for (qsizetype j = 1; j < cells.size(); ++j)
      if (!cells[j].isEmpty()) {
        EXPECT_EQ(starts.at(j), names.at(j)) << item;
      }
  }
  window.Command(109);
  window.Command(103);
  saved = FileText("cmp.txt");
  window.Command(CompareDial::kCsv);
  csv = FileText("cmp.csv");
  EXPECT_EQ(printed, cli("print"));
  EXPECT_EQ(saved, cli("save"));
  EXPECT_EQ(csv, cli("csv"));
  for (const char* f : {"monthly.toml", "biweekly.toml", "lump.toml", "holiday.toml"})
    std::remove(f);
}

// A screen reader reads the comparison as a table: a column per scenario
// under its name, a row per line of the window under the words that start
// it, and each cell the figure drawn there.
TEST_F(CompareWindow, AScreenReaderReadsTheTableByScenarioAndRow) {
  CompareDial window(nullptr);
  window.Create();
  ASSERT_TRUE(window.AddScenario("sixty.toml"));
  ASSERT_TRUE(window.AddScenario("ira.toml"));
  ListBox* box = window.TableControl(CompareDial::kTable);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(box);
  ASSERT_EQ(table->role(), QAccessible::Table);
  QAccessibleTableInterface* t = table->tableInterface();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->columnCount(), 2);
  EXPECT_EQ(t->columnDescription(0), "Retire at 60");
  EXPECT_EQ(t->columnDescription(1), "IRA");
  const std::vector<std::string> items = box->Items();
  ASSERT_EQ(t->rowCount(), static_cast<int>(items.size()) - 1)
      << "the names' line heads the columns";
  box->resize(box->width(), box->RowHeight() * (static_cast<int>(items.size()) + 1));
  for (int r = 0; r < t->rowCount(); ++r) {
    SCOPED_TRACE(items[static_cast<std::size_t>(r + 1)]);
    QStringList pieces = QString::fromStdString(items[static_cast<std::size_t>(r + 1)]).split('\t');
    EXPECT_EQ(t->rowDescription(r), pieces[0]);
    for (int c = 0; c < 2; ++c) {
      QAccessibleInterface* cell = t->cellAt(r, c);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->text(QAccessible::Name), pieces.value(c + 1).simplified());
      QAccessibleTableCellInterface* at = cell->tableCellInterface();
      const QList<QAccessibleInterface*> column = at->columnHeaderCells();
      const QList<QAccessibleInterface*> row = at->rowHeaderCells();
      ASSERT_EQ(column.size(), 1);
      ASSERT_EQ(row.size(), 1);
      EXPECT_EQ(column[0]->role(), QAccessible::ColumnHeader);
      EXPECT_EQ(column[0]->text(QAccessible::Name), t->columnDescription(c));
      EXPECT_EQ(row[0]->role(), QAccessible::RowHeader);
      EXPECT_EQ(row[0]->text(QAccessible::Name), pieces[0]);
      // Found where it is drawn, and among the table's children.
      EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
      EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
    }
  }
  // The figures as a user reads them in the window: the years of each plan,
  // in the row of its own box (a savings account's saving period is not an
  // IRA's contribution period).
  const auto rowOf = [&](const std::string& words) {
    const auto at = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
      return item.rfind(words + "\t", 0) == 0;
    });
    return at == items.end() ? -1 : static_cast<int>(at - items.begin()) - 1;
  };
  const int yearsRow = rowOf("Saving period (years)");
  const int iraYearsRow = rowOf("Contribution period (years)");
  ASSERT_GE(yearsRow, 0);
  ASSERT_GE(iraYearsRow, 0);
  EXPECT_EQ(t->cellAt(yearsRow, 0)->text(QAccessible::Name), "25");
  EXPECT_EQ(t->cellAt(yearsRow, 1)->text(QAccessible::Name), "");
  EXPECT_EQ(t->cellAt(iraYearsRow, 0)->text(QAccessible::Name), "");
  EXPECT_EQ(t->cellAt(iraYearsRow, 1)->text(QAccessible::Name), "25");
  // The selection a reader asks for is the window's.
  EXPECT_TRUE(t->selectRow(yearsRow));
  EXPECT_EQ(box->currentRow(), yearsRow + 1);
  EXPECT_EQ(t->selectedRows(), QList<int>{yearsRow});
}

}  // namespace
}  // namespace tb
