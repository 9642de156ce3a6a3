// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// "Save as PDF…" through the real widgets: chosen from the context menu of a
// schedule's table, of the qualifier, of a what-if grid and of the
// scenarios side by side, named in its file-name dialog (43),
// written whole, and read back with poppler's pdfinfo and pdftotext: the
// title, the rows as the table shows them, the chart on a landscape page of
// its own, the page numbers; a name that cannot be written is said.
#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>

#include "accounts/savings.h"
#include "accounts/savings_schedule_dialog.h"
#include "calculators/calculators.h"
#include "calculators/grid.h"
#include "calculators/solver.h"
#include "gui/terms_scenarios.h"
#include "gui/test_support.h"
#include "loans/loan_qual_dialog.h"
#include "loans/loan_qualifier.h"
#include "output/chart_dialog.h"
#include "output/chart_replace_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "planning/compare_dialog.h"
#include "planning/grid_window_dialog.h"
#include "platform/list_box.h"

namespace tb {
namespace {

// Reads what the command writes to its standard output by byte count, so zero bytes in it are
// kept. The exit status is dropped: a command that cannot run gives an empty string, which then
// fails the searches made in it.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// pdftotext -layout pads its columns with blanks to keep their places on the page. Each run of
// blanks or tabs becomes one blank so that a row can be searched for as plain text; line ends are
// kept, since the tests use them to mark where a row stops.
std::string OneSpaced(const std::string& text) {
  return std::regex_replace(text, std::regex("[ \t]+"), " ");
}

// The figures of a page without their thousands separators, as the window has them.
std::string Plain(const std::string& text) {
  return std::regex_replace(text, std::regex("([0-9]),([0-9]{3})"), "$1$2");
}

// A test sets `name`, calls Choose, and then looks at `offered`, `runs`, `messages` or the file;
// the dialogs in between are answered by the script installed in SetUp.
class SaveAsPdf : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    SetChartModulePath(TB_CHART_MODULE);
    // A4, whatever the machine's locale.
    unsetenv("LC_ALL");
    // LC_ALL would override LC_PAPER, so it has to go first. The chart page's expected size
    // depends on this setting.
    setenv("LC_PAPER", "C.UTF-8", 1);
    // The file-name dialog gets `name` typed and is confirmed; any other dialog is confirmed or
    // cancelled by `replace`. Both are read when a dialog runs, so a test may change them up to
    // its call of Choose.
    ScriptModalRuns([this](Dialog& d) {
      runs.push_back(d.ResourceId());
      if (d.ResourceId() == SavePdfDial::kResource) {
        d.SetEditText(SaveDial::kNameEdit, name);
        d.Command(kIdOk);
        return d.Result();
      }
      return replace ? kIdOk : kIdCancel;
    });
  }

  // Opens the context menu of `target` with `open` and chooses "Save as PDF…".
  void Choose(QWidget& target, const std::function<void()>& open) {
    offered.clear();
    // Queued before `open` is called, because a menu that runs its own event loop keeps `open`
    // from returning until it is closed. With no popup up this does nothing, so an empty `offered`
    // means that no menu was found.
    test::Later(0, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) offered.push_back(a->text().toStdString());
      for (QAction* a : menu->actions())
        if (a->text().toStdString() == kPdfMenuText) menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    open();
    (void)target;
  }

  std::string name = "plan";
  bool replace = false;
  // Resource ids of the modal dialogs in the order they ran. Unlike `offered`, it is not cleared
  // by Choose, so a test that saves twice clears it in between.
  std::vector<int> runs;
  std::vector<std::string> offered;
};

TEST_F(SaveAsPdf, TheSavingsScheduleWritesItsTableAndItsChartOnAPageOfItsOwn) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  ListBox& table = *schedule.TableControl(101);
  table.setFocus();
  Choose(table, [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); });
  // "Chart…", then "Save as PDF…", then the schedule's other entries.
  ASSERT_GE(offered.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + 2),
            (std::vector<std::string>{"Chart\u2026", "Save as PDF\u2026"}));
  EXPECT_EQ(runs, std::vector<int>{SavePdfDial::kResource});
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::string pdf = test::FileText("plan.pdf");
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u) << "saved as plan.pdf";

  const std::string info = Shell("pdfinfo plan.pdf");
  EXPECT_NE(info.find("Title:           Savings account\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  // The chart's page lies on its side.
  const std::string chartPage = Shell("pdfinfo -f 2 -l 2 plan.pdf");
  EXPECT_TRUE(std::regex_search(chartPage, std::regex("Page +2 size: +842 x 595 pts")))
      << chartPage;
  const std::string first = OneSpaced(Shell("pdftotext -layout -f 1 -l 1 plan.pdf -"));
  EXPECT_NE(first.find(" Year Gain for Year Account Balance\n"), std::string::npos) << first;
  // The inputs in plain words, the money with its thousands apart.
  EXPECT_NE(first.find("Initial balance: 1,000.00\n"), std::string::npos) << first;
  EXPECT_NE(first.find("Interest rate: 5.00 %\n"), std::string::npos) << first;
  EXPECT_NE(first.find("Saving period: 3 years\n"), std::string::npos) << first;
  const std::string figures = Plain(first);
  for (int i = 0; i < table.GetCount(); ++i) {
    std::string row = table.GetString(i);
    std::replace(row.begin(), row.end(), '\t', ' ');
    EXPECT_NE(figures.find(" " + row + "\n"), std::string::npos) << row << "\n" << first;
  }
  EXPECT_NE(first.find("Page 1 of 2"), std::string::npos);
  const std::string second = OneSpaced(Shell("pdftotext -layout -f 2 -l 2 plan.pdf -"));
  const std::string pictures = Shell("pdfimages -list -f 2 -l 2 plan.pdf");
  EXPECT_TRUE(std::regex_search(pictures, std::regex("\n +2 +0 image "))) << "the chart's picture\n"
                                                                          << pictures;
  EXPECT_NE(second.find("Page 2 of 2"), std::string::npos);

  // Once more under the same name: replaced only when the user says so.
  runs.clear();
  test::WriteFile("plan.pdf", "mine");
  Choose(table, [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); });
  EXPECT_EQ(runs, (std::vector<int>{SavePdfDial::kResource, ReplaceChartDial::kResource}));
  EXPECT_EQ(test::FileText("plan.pdf"), "mine");
}

TEST_F(SaveAsPdf, TheQualifierWritesItsBoxesAsTheyStand) {
  loanqual qualifier(nullptr, 30);
  qualifier.Create();
  qualifier.show();
  for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
           {101, "60000"}, {102, "300"}, {103, ".36"}, {104, "8"}, {105, "30"}})
    qualifier.SetEditText(id, text);
  qualifier.Command(loanqual::kCalculate);
  const std::vector<std::string> texts = qualifier.EditTexts();
  name = "qualify.pdf";
  Choose(qualifier,
         [&] { QTest::mouseClick(qualifier.windowHandle(), Qt::RightButton, {}, QPoint(5, 5)); });
  // The qualifier's own menu holds it among its other entries.
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Save as PDF\u2026"), offered.end());
  const std::string shown = OneSpaced(Shell("pdftotext -layout qualify.pdf -"));
  const std::string text = Plain(shown);
  EXPECT_NE(text.find("Home loan qualifier"), std::string::npos) << text;
  // Its inputs by their names, the ratio as a percent, not the prompts.
  EXPECT_NE(shown.find("Annual gross income: 60,000.00\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Debt ratio: 36 %\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Term: 30 years\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("(Ex:"), std::string::npos) << shown;
  for (int id : {106, 107, 108, 109, 110}) {
    const std::string box = texts.at(static_cast<std::size_t>(loanqualForm().FieldIndex(id)));
    ASSERT_FALSE(box.empty());
    EXPECT_NE(text.find(" " + box + "\n"), std::string::npos) << box << "\n" << text;
  }
}

TEST_F(SaveAsPdf, ANameThatCannotBeWrittenIsSaidAndLeavesNothing) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  schedule.show();
  ListBox& table = *schedule.TableControl(101);
  // The first name ends in a slash and so names no file; the second lies in a folder that is not
  // there. `messages` is cleared for each, so that exactly one message per attempt can be
  // required.
  for (const char* typed : {"reports/", "nofolder/plan"}) {
    messages.clear();
    name = typed;
    Choose(table, [&] { QTest::keyClick(&table, Qt::Key_Menu); });
    ASSERT_EQ(messages.size(), 1u) << typed;
    EXPECT_EQ(messages[0].rfind("The report was not saved to the file \"", 0), 0u) << messages[0];
  }
  // After the loop `messages` holds the second name's message. Its fixed opening, quotation mark
  // included, is 38 characters long, so the name must follow at once, with .pdf added.
  EXPECT_EQ(messages[0].find("nofolder/plan.pdf"), 38u) << messages[0];
}

TEST_F(SaveAsPdf, AWhatIfGridWritesItsCellsUnderTheirHeadingsAndItsFigures) {
  const Calculator& loan = *FindCalculator("loan");
  const InputForm& form = loan.form();
  std::vector<std::string> texts(form.fields.size());
  for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
           {"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "2027"}})
    texts[static_cast<std::size_t>(form.KeyIndex(key))] = text;
  const std::size_t rate = static_cast<std::size_t>(form.KeyIndex("rate"));
  const std::size_t term = static_cast<std::size_t>(form.KeyIndex("term"));
  const std::vector<GridAxis> axes{{rate, 6, 9, 0.5}, {term, 180, 360, 60}};
  GridShown shown;
  shown.title = "Monthly payment by Interest rate and Term";
  shown.rowName = "Interest rate";
  shown.columnName = "Term";
  shown.grid = ComputeGrid(loan, texts, loan.outcomes.front(), axes);
  shown.calculator = &loan;
  shown.outcome = &loan.outcomes.front();
  shown.texts = texts;
  shown.axes = {rate, term};
  GridWindow window(nullptr, shown);
  window.show();
  QTableWidget& table = *window.Table();
  table.setFocus();
  name = "grid";
  Choose(table, [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); });
  EXPECT_EQ(offered, (std::vector<std::string>{kUseCellMenuText, kPdfMenuText}));
  EXPECT_TRUE(messages.empty()) << messages.front();
  // The grid's title and inputs as `--as save` writes them, and the same
  // table: a saved grid and its PDF say the same.
  const std::string info = Shell("pdfinfo grid.pdf");
  EXPECT_NE(info.find("Title:           Loan payment: monthly payment by interest rate and term\n"),
            std::string::npos)
      << info;
  EXPECT_NE(info.find("Subject:         Loan payment\n"), std::string::npos) << info;
  const std::string text = OneSpaced(Shell("pdftotext -layout grid.pdf -"));
  EXPECT_NE(text.find(" 180 240 300 360\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Amount of loan: 100,000.00\n"), std::string::npos) << text;
  EXPECT_NE(text.find("First payment: January 2027\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Interest rate:"), std::string::npos) << "a row is no fixed input\n" << text;
  // Every row as the window shows it: its heading, then its cells.
  const std::string figures = Plain(text);
  for (int r = 0; r < table.rowCount(); ++r) {
    std::string row = table.verticalHeaderItem(r)->text().toStdString() + " %";
    for (int c = 0; c < table.columnCount(); ++c)
      row += " " + table.item(r, c)->text().toStdString();
    EXPECT_NE(figures.find(" " + row + "\n"), std::string::npos) << row << "\n" << text;
  }
}

TEST_F(SaveAsPdf, TheScenariosSideBySideWriteTheirTableAndTheirChart) {
  std::ofstream("low.toml") << "calculator = \"savings\"\nname = \"Low\"\n[inputs]\n"
                               "balance = \"1000\"\nrate = \"5\"\ndeposit = \"100\"\n"
                               "years = \"10\"\n";
  std::ofstream("high.toml") << "calculator = \"savings\"\nname = \"High\"\n[inputs]\n"
                                "balance = \"1000\"\nrate = \"6\"\ndeposit = \"150\"\n"
                                "years = \"10\"\n";
  CompareDial window(nullptr);
  window.Create();
  window.show();
  ListBox& table = *window.TableControl(CompareDial::kTable);
  ASSERT_TRUE(window.AddScenario("low.toml"));
  ASSERT_TRUE(window.AddScenario("high.toml"));
  table.setFocus();
  name = "side";
  Choose(table, [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); });
  EXPECT_EQ(offered, std::vector<std::string>{kPdfMenuText});
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::string info = Shell("pdfinfo side.pdf");
  EXPECT_NE(info.find("Title:           Scenarios Side by Side\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << "the chart's page\n" << info;
  // Every row of the window's table, its marks aside (laid out apart).
  const auto unmarked = [](std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '*'), line.end());
    std::replace(line.begin(), line.end(), '\t', ' ');
    return OneSpaced(line);
  };
  const std::string text = unmarked(Shell("pdftotext -layout -f 1 -l 1 side.pdf -"));
  EXPECT_NE(text.find(" Interest rate 5.00 % 6.00 % \n"), std::string::npos) << text;
  for (int i = 1; i < table.GetCount(); ++i) {
    std::string row = unmarked(table.GetString(i));
    while (!row.empty() && row.back() == ' ') row.pop_back();
    EXPECT_NE(text.find(" " + row), std::string::npos) << row << "\n" << text;
  }
  std::remove("low.toml");
  std::remove("high.toml");
}

// Scenarios under the lender's terms: the PDF holds their terms' rows and
// outcomes as the window shows them, and the chart a line for each
// schedule from its rows by date, the first payment at a twelfth of a year
// and the accelerated one paid off 65 months before the monthly one.
// Rendered to compare_terms.png where TB_RENDER_DIR names a folder.
TEST_F(SaveAsPdf, TheScenariosUnderTheTermsWriteTheirTermsAndTheirLines) {
  test::WriteTermsScenarios();
  CompareDial window(nullptr);
  window.Create();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ListBox& table = *window.TableControl(CompareDial::kTable);
  for (const char* file : {"monthly.toml", "biweekly.toml", "lump.toml"})
    ASSERT_TRUE(window.AddScenario(file)) << file;
  QApplication::processEvents();

  auto* view = qobject_cast<QChartView*>(window.ChartView());
  ASSERT_NE(view, nullptr) << "the chart is drawn";
  std::map<std::string, QLineSeries*> lines;
  for (QAbstractSeries* s : view->chart()->series())
    lines[s->name().toStdString()] = qobject_cast<QLineSeries*>(s);
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& [name, line] : lines) {
    SCOPED_TRACE(name);
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->count(), 1);
    EXPECT_DOUBLE_EQ(line->at(0).x(), 1.0 / 12);
    EXPECT_DOUBLE_EQ(line->at(line->count() - 1).y(), 0);
  }
  EXPECT_EQ(lines["Monthly"]->count(), 360);
  EXPECT_DOUBLE_EQ(lines["Monthly"]->at(359).x(), 30);
  // Paid off on 3 July 2051, five months, two days and six years before the
  // monthly loan's 1 January 2057: 24 years 5 months and 2 days of July's 31.
  EXPECT_DOUBLE_EQ(lines["Biweekly"]->at(lines["Biweekly"]->count() - 1).x(),
                   (1 + 24 * 12 + 5 + 2.0 / 31) / 12);
  if (const char* dir = std::getenv("TB_RENDER_DIR")) {
    // The terms' rows, then the outcomes.
    const std::vector<std::string> items = table.Items();
    const auto lumps = std::find_if(items.begin(), items.end(), [](const std::string& item) {
      return item.rfind("Lump sums\t", 0) == 0;
    });
    table.setCurrentRow(static_cast<int>(lumps - items.begin()));
    window.grab().save(QString::fromUtf8(dir) + "/compare_terms.png");
    table.setCurrentRow(table.GetCount() - 1);
    window.grab().save(QString::fromUtf8(dir) + "/compare_terms_outcomes.png");
  }

  table.setFocus();
  name = "terms";
  Choose(table, [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); });
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::string info = Shell("pdfinfo terms.pdf");
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << "the chart's page\n" << info;
  const auto unmarked = [](std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '*'), line.end());
    std::replace(line.begin(), line.end(), '\t', ' ');
    return OneSpaced(line);
  };
  const std::string text = unmarked(Shell("pdftotext -layout -f 1 -l 1 terms.pdf -"));
  EXPECT_NE(text.find(" Payment frequency monthly accelerated-biweekly monthly\n"),
            std::string::npos)
      << text;
  for (int i = 1; i < table.GetCount(); ++i) {
    std::string row = unmarked(table.GetString(i));
    while (!row.empty() && row.back() == ' ') row.pop_back();
    EXPECT_NE(text.find(" " + row), std::string::npos) << row << "\n" << text;
  }
  EXPECT_NE(text.find("\nBiweekly: Loan amortization (monthly basis, accelerated-biweekly)\n"),
            std::string::npos)
      << "the scenario's terms named with it\n"
      << text;
  for (const char* f : {"monthly.toml", "biweekly.toml", "lump.toml", "terms.pdf"}) std::remove(f);
}

}  // namespace
}  // namespace tb
