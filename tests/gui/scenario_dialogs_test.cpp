// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenario files in the input dialogs: saved from a dialog, run by the real
// command line, they give the bytes of the schedule's own Save; opened, they
// fill the boxes and store nothing before OK; a bad file says where it is
// bad; the menu is on the dialog and on every box.
#include "planning/scenario_dialogs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <stdexcept>

#include "calculators/calculators.h"
#include "calculators/scenario_compare.h"
#include "controls/input_dialog_menu.h"
#include "controls/input_form_dialog.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "output/chart_replace_dialog.h"
#include "output/save_dialog.h"
#include "planning/compare_dialog.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "tests/gui/every_calculator.h"
#include "tests/gui/test_support.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

const QString kOpen = QString::fromUtf8(kOpenScenarioText);
const QString kSave = QString::fromUtf8(kSaveScenarioText);
const QString kRecent = QString::fromUtf8(kRecentScenariosText);
const QString kCompare = QString::fromUtf8(kCompareWithText);
const Calculator& kSavingsCalculator = *FindCalculator("savings");

class ScenarioDialogs : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    // The recent list is kept in the settings: here, in the test's folder
    // (and there too for QSettings' own default, which it takes once).
    config_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QDir::currentPath().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::currentPath());
    ScriptModalRuns([](Dialog& d) {
      if (d.ResourceId() != 29) return kIdOk;  // the name of the saved report
      d.SetEditText(SaveDial::kNameEdit, "report.txt");
      d.Command(kIdOk);
      return d.Result();
    });
    SetScenarioFileChooser([this](QWidget*, bool save, const QString& folder, const QString& name) {
      asked.push_back({save, folder});
      offered.push_back(name);
      return answer;
    });
  }
  void TearDown() override {
    SetScenarioFileChooser({});
    if (config_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
    SeamFixture::TearDown();
  }

  // Chooses `text` in the menu that the dialog shows on `on`.
  static void Choose(InputFormDialog& dialog, QWidget* on, const QString& text) {
    // The menu is built but not shown. trigger() runs the entry's action before it returns, so the
    // caller can check the outcome on its next line, and the menu is freed here.
    const std::unique_ptr<QMenu> menu = InputDialogMenu(dialog, on);
    for (QAction* action : menu->actions())
      if (action->text() == text) return action->trigger();
    ADD_FAILURE() << "no " << text.toStdString() << " in the menu";
  }
  // Create comes first, since the tests go straight on to the boxes. The cast to a reference
  // throws if the dialog is no input form, and the reference is good only while the caller keeps
  // `d`.
  static InputFormDialog& Input(const std::unique_ptr<Dialog>& d) {
    d->Create();
    return dynamic_cast<InputFormDialog&>(*d);
  }

  // The submenu of the recent files in the menu that the dialog shows.
  static std::vector<std::string> RecentInMenu(InputFormDialog& dialog) {
    const std::unique_ptr<QMenu> menu = InputDialogMenu(dialog, &dialog);
    std::vector<std::string> files;
    for (QAction* action : menu->actions())
      if (action->text() == kRecent && action->menu())
        for (QAction* file : action->menu()->actions()) files.push_back(file->text().toStdString());
    return files;
  }
  static QMenu* RecentMenu(QMenu& menu) {
    for (QAction* action : menu.actions())
      if (action->text() == kRecent) return action->menu();
    return nullptr;
  }

  QString answer;
  std::vector<std::pair<bool, QString>> asked;
  std::vector<QString> offered;  // the names the chooser was given

 private:
  QByteArray config_;
};

TEST_F(ScenarioDialogs, ASavedScenarioRunOnTheCommandLineGivesTheBytesOfTheSchedulesSave) {
  // Numbers a folder for each calculator that is run, because they all write the same names,
  // "plan.toml" and "report.txt", and one must not read what another left.
  int n = 0;
  // A copy, since the loan's case adds to its `typed` list.
  for (test::Calculator calc : test::Calculators()) {
    if (!calc.schedule || calc.saveButton == 0) continue;
    SCOPED_TRACE(calc.name);
    if (std::string(calc.name) == "loan")  // with additional principal, to the schedule
      for (auto box : {std::pair{108, "100"},
                       {111, "1"},
                       {112, "1995"},
                       {110, "5000"},
                       {115, "6"},
                       {116, "1999"}})
        calc.typed.push_back(box);
    const fs::path dir = fs::current_path() / std::to_string(n++);
    fs::create_directory(dir);
    fs::current_path(dir);

    std::unique_ptr<Dialog> d = calc.input();
    InputFormDialog& input = Input(d);
    // Empties the whole form first, so that a box the calculator does not type is blank whatever
    // the dialog opened with.
    for (const FieldSpec& field : calc.form.fields) d->SetEditText(field.id, "");
    for (const auto& [id, text] : calc.typed) d->SetEditText(id, text);
    answer = "plan";  // ".toml" is added
    // Saved before Calculate is pressed, so the file holds the figures as typed and the command
    // line has to work out the rest itself.
    Choose(input, input.EditControl(calc.form.fields.front().id), kSave);
    if (calc.calculateButton != 0) d->Command(calc.calculateButton);
    d->Command(kIdOk);
    ASSERT_EQ(d->Result(), kIdOk);
    // The schedule is handed neither the dialog nor its figures, so the OK above must have gone
    // through before it is made.
    std::unique_ptr<Dialog> schedule = calc.schedule();
    schedule->Create();
    schedule->Command(calc.saveButton);
    const std::string saved = test::FileText("report.txt");
    // Without this, two empty texts would compare equal below and the test would prove nothing.
    ASSERT_FALSE(saved.empty());

    // The shell starts in the calculator's folder, which is why bare file names do. Errors go to a
    // file of their own, to keep them out of the compared bytes and to show them when the run
    // fails.
    const std::string call =
        std::string(TB_REPORT_BINARY) + " --scenario plan.toml --as save >cli.txt 2>cli.err";
    EXPECT_EQ(std::system(call.c_str()), 0) << test::FileText("cli.err");
    EXPECT_EQ(test::FileText("cli.txt"), saved) << test::FileText("plan.toml");
    // Back to the parent, so the next folder is made beside this one and not inside it.
    fs::current_path(dir.parent_path());
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  // Also fails if the loop skipped every calculator.
  ASSERT_FALSE(asked.empty());
  EXPECT_TRUE(asked.front().first) << "a file to save";
}

TEST_F(ScenarioDialogs, OpeningFillsTheBoxesAsTypingWouldAndStoresNothingBeforeOk) {
  // Relies on savings being the first calculator; the scenario's key and the box ids below are its
  // own.
  const test::Calculator& savings = test::Calculators().front();
  test::WriteFile("plan.toml",
                  "calculator = \"savings\"\nname = \"Retire at 60\"\nnotes = \"Later.\"\n"
                  "[inputs]\nbalance = \"25000\"\nrate = \"6.5\"\nyears = \"25\"\ntax = \"\"\n");
  answer = QDir::current().filePath("plan.toml");
  {
    std::unique_ptr<Dialog> d = savings.input();
    InputFormDialog& input = Input(d);
    // A figure left standing on purpose: after opening, the third text must be blank, which shows
    // that a box missing from the file is emptied and not left alone.
    d->SetEditText(102, "777");  // the deposit, which the scenario leaves out
    Choose(input, &input, kOpen);
    // The texts come in the form's order, balance, rate, deposit, tax, years, and not in the
    // file's, where years stands before tax.
    EXPECT_EQ(d->EditTexts(), (std::vector<std::string>{"25000", "6.5", "", "", "25"}));
    d->Command(kIdCancel);
  }
  EXPECT_FALSE(fs::exists(savings.form.storedFile)) << "nothing is stored before OK";
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].first);
  EXPECT_EQ(asked[0].second, QDir::currentPath()) << "it starts in the working folder";

  // A fresh dialog, this time with the entry chosen from a box's menu, to follow the same file
  // through OK into the stored file.
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  Choose(input, input.EditControl(105), kOpen);
  d->Command(kIdOk);
  EXPECT_EQ(test::FileText(savings.form.storedFile),
            StoredFileText(savings.form, {"25000", "6.5", "", "", "25"}));
  // Saved back to its own file, it keeps its name and notes.
  Choose(input, &input, kSave);
  // The file now lists all five boxes in the form's order, with the deposit written as blank
  // although the opened file left it out.
  EXPECT_EQ(test::FileText("plan.toml"),
            "calculator = \"savings\"\nname = \"Retire at 60\"\nnotes = \"Later.\"\n[inputs]\n"
            "balance = \"25000\"\nrate = \"6.5\"\ndeposit = \"\"\ntax = \"\"\nyears = \"25\"\n");
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ScenarioDialogs, ABadScenarioSaysWhereItIsBadAndLeavesTheBoxes) {
  const struct {
    const char* file;  // "" for none
    std::string message;
  } cases[] = {
      {"calculator = \"savings\"\n[inputs]\nrate = \"6,5\"\n",
       "plan.toml:3:10: the box \"Interest rate: (Ex: 4 is 4%)\" (rate) takes only digits and the "
       "point, not \",\""},
      {"calculator = \"savings\"\n[inputs]\nbalance = \"1\"\nspeed = \"2\"\n",
       "plan.toml:4:1: savings has no box \"speed\""},
      {"calculator = \"savings\"\n[inputs]\ndepositt = \"2\"\n",
       "plan.toml:3:1: savings has no box \"depositt\"; did you mean \"deposit\"?"},
      {"calculator = \"savings\"\nnotes = \"Later\n[inputs]\n",
       "plan.toml:2:15: the text that starts at 2:9 has no closing quote"},
      // A byte-order mark that an editor put first is passed over.
      {"\xEF\xBB\xBF"
       "calculator = \"savings\"\nname = 5\n",
       "plan.toml:2:8: name takes a text in quotes"},
      {"[inputs]\nrate = \"5\"\n",
       "plan.toml:1:1: the scenario names no calculator (calculator = \"savings\")"},
      {"calculator = \"cd\"\n[inputs]\nrate = \"5\"\n",
       "plan.toml: the scenario is of the calculator \"Certificate of deposit\" (cd), not of this "
       "dialog."},
      {"", "plan.toml: the scenario cannot be read: there is no such file"},
  };
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  const std::vector<std::string> typed = {"1000", "5", "100", "", "3"};
  d->SetEditTexts(typed);
  answer = "plan.toml";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    fs::remove("plan.toml");
    if (*c.file) test::WriteFile("plan.toml", c.file);
    messages.clear();
    Choose(input, input.EditControl(103), kOpen);
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(d->EditTexts(), typed);
  }
}

TEST_F(ScenarioDialogs, ASaveThatFailsIsSaidAndNoStoredFileIsWrittenOver) {
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  d->SetEditTexts({"1000", "5", "100", "", "3"});

  // A folder already has the name that "plan" turns into, so the file cannot be written.
  fs::create_directory("plan.toml");
  answer = "plan";
  Choose(input, &input, kSave);
  ASSERT_EQ(messages.size(), 1u);
  const std::string said = "The scenario was not saved to the file \"plan.toml\": ";
  // Only the fixed start is compared; the reason after it just has to be at least two characters
  // long.
  EXPECT_EQ(messages[0].substr(0, said.size()), said);
  EXPECT_GT(messages[0].size(), said.size() + 1) << "it says why";
  EXPECT_TRUE(fs::is_directory("plan.toml"));

  // A name without ".toml" gets it: the stored figures stay whole.
  test::WriteFile(savings.form.storedFile, "stored");
  answer = savings.form.storedFile;
  Choose(input, &input, kSave);
  EXPECT_EQ(test::FileText(savings.form.storedFile), "stored");
  // rfind from position 0 asks whether the text starts this way. The scenario takes its name from
  // the file name without the added ".toml", hence "savedat.dll".
  EXPECT_EQ(test::FileText(std::string(savings.form.storedFile) + ".toml")
                .rfind("calculator = \"savings\"\nname = \"savedat.dll\"\n", 0),
            0u);
  // A dialog cancelled opens nothing and saves nothing.
  answer.clear();
  // The failed save above left its message here.
  messages.clear();
  Choose(input, &input, kOpen);
  Choose(input, &input, kSave);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d->EditTexts(), (std::vector<std::string>{"1000", "5", "100", "", "3"}));
}

TEST_F(ScenarioDialogs, TheMenuIsOnTheDialogAndEveryBoxAndKeepsTheLastFewFiles) {
  for (const test::Calculator& calc : test::Calculators()) {
    std::unique_ptr<Dialog> d = calc.input();
    d->Create();
    auto* input = dynamic_cast<InputFormDialog*>(d.get());
    if (!input) continue;  // the allocation, opened from the retirement dialogs
    SCOPED_TRACE(calc.name);
    const std::unique_ptr<QMenu> menu = InputDialogMenu(*input, input);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    // The scenario entries stand together among the other parts' entries.
    EXPECT_EQ(texts.mid(texts.indexOf(kOpen), 4), (QStringList{kOpen, kSave, kRecent, kCompare}))
        << texts.join("|").toStdString();
    for (const FieldSpec& field : calc.form.fields) {
      const std::unique_ptr<QMenu> boxMenu = InputDialogMenu(*input, input->EditControl(field.id));
      QStringList boxTexts;
      for (QAction* action : boxMenu->actions()) boxTexts << action->text();
      ASSERT_GE(boxTexts.size(), 4);
      EXPECT_TRUE(boxTexts.join("|").contains("&Copy")) << boxTexts.join("|").toStdString();
      EXPECT_EQ(boxTexts.mid(boxTexts.indexOf(kOpen), 4),
                (QStringList{kOpen, kSave, kRecent, kCompare}))
          << boxTexts.join("|").toStdString();
    }
  }

  // A right-click on a box, the Menu key and Shift+F10 show it.
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  input.show();
  Edit& box = *input.EditControl(103);
  box.setFocus();
  const std::function<void()> asks[] = {
      [&] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &click);
      },
      [&] { QTest::keyClick(&box, Qt::Key_Menu); },
      [&] { QTest::keyClick(&box, Qt::Key_F10, Qt::ShiftModifier); },
      [&] {  // on the dialog, beside its boxes
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                input.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&input, &click);
      },
  };
  for (const auto& ask : asks) {
    QStringList offered;
    test::Later(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) offered << a->text();
      menu->close();
    });
    ask();
    EXPECT_TRUE(offered.contains(kOpen)) << offered.join("|").toStdString();
  }

  // The box's own Paste in that menu is still the box's: the blanks around
  // a pasted figure go, and the filter judges the rest.
  box.clear();
  QApplication::clipboard()->setText(" 125 \n");
  const std::unique_ptr<QMenu> boxMenu = InputDialogMenu(input, &box);
  for (QAction* a : boxMenu->actions())
    if (a->text().startsWith(QLineEdit::tr("&Paste"))) a->trigger();
  EXPECT_EQ(box.Text(), "125");

  // The recent list: the last five files opened or saved, the last first;
  // choosing one opens it.
  d->SetEditTexts({"1000", "5", "100", "", "3"});
  for (int i = 1; i <= 6; ++i) {
    answer = QString("plan%1.toml").arg(i);
    Choose(input, &input, kSave);
  }
  std::vector<std::string> recent;
  for (int i = 6; i >= 2; --i)
    recent.push_back(QFileInfo(QString("plan%1.toml").arg(i)).absoluteFilePath().toStdString());
  EXPECT_EQ(RecentScenarios(kSavingsCalculator), recent);
  d->SetEditTexts({"", "", "", "", ""});
  const std::unique_ptr<QMenu> menu = InputDialogMenu(input, &input);
  QMenu* sub = RecentMenu(*menu);
  ASSERT_TRUE(sub && sub->isEnabled());
  ASSERT_EQ(sub->actions().size(), 5);
  EXPECT_EQ(sub->actions()[1]->text(), "plan5.toml");
  sub->actions()[1]->trigger();
  EXPECT_EQ(d->EditTexts(), (std::vector<std::string>{"1000", "5", "100", "", "3"}));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// Types `name` into the file dialog that Save scenario as… opens, as a user
// does (over what the box holds when it is selected), and presses Enter;
// `shown` gets what the box held, and its selected part. The file dialog asks
// nothing itself: a question of its own is answered No, and the dialog
// cancelled, as a fault.
void TypeInTheFileDialog(const QString& name, std::pair<QString, QString>* shown = nullptr) {
  test::Later(0, [name, shown] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!files) return ADD_FAILURE() << "no file dialog";
    auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
      files->reject();
      return ADD_FAILURE() << "no box for the file's name";
    }
    if (shown) *shown = {edit->text(), edit->selectedText()};
    QTest::keyClicks(edit, name);
    test::Later(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "the file dialog asks: " << box->text().toStdString();
        box->reject();
      }
    });
    QTest::keyClick(edit, Qt::Key_Return);
    if (files->isVisible()) {
      ADD_FAILURE() << "the file dialog stays open";
      files->reject();
    }
  });
}

TEST_F(ScenarioDialogs, SavingOverAFileThatIsThereAsksAboutTheNameWrittenAndNoKeepsIt) {
  SetScenarioFileChooser({});  // the real file dialog
  std::vector<std::string> questions;
  bool replace = false;
  ScriptModalRuns([&](Dialog& d) {
    if (d.ResourceId() != ReplaceChartDial::kResource) return kIdOk;
    questions.push_back(
        static_cast<QLabel*>(d.Control(ReplaceChartDial::kQuestion))->text().toStdString());
    qobject_cast<QAbstractButton*>(d.Control(replace ? kIdOk : kIdCancel))->click();
    return d.Result();
  });
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  d->SetEditTexts({"1000", "5", "100", "", "3"});
  const std::string old = "calculator = \"cd\"\nname = \"the plan before\"\n";
  test::WriteFile("plan.toml", old);
  const std::string question =
      "The file \"plan.toml\" is there already. To replace it press 'save', to keep it press "
      "'cancel'.";

  // "plan" is saved as plan.toml, so it is plan.toml that is asked about.
  for (const QString& typed : {QStringLiteral("plan"), QStringLiteral("plan.toml")}) {
    SCOPED_TRACE(typed.toStdString());
    questions.clear();
    TypeInTheFileDialog(typed);
    Choose(input, &input, kSave);
    EXPECT_EQ(questions, std::vector<std::string>{question});
    EXPECT_EQ(test::FileText("plan.toml"), old) << "No keeps the file's bytes";
    EXPECT_FALSE(fs::exists("plan")) << "nothing is written under the name typed";
  }
  EXPECT_TRUE(RecentScenarios(kSavingsCalculator).empty()) << "a save not made is not remembered";

  replace = true;
  questions.clear();
  TypeInTheFileDialog(QStringLiteral("plan"));
  Choose(input, &input, kSave);
  EXPECT_EQ(questions, std::vector<std::string>{question});
  EXPECT_EQ(test::FileText("plan.toml").rfind("calculator = \"savings\"\nname = \"plan\"\n", 0),
            0u);

  // A new name asks nothing.
  questions.clear();
  TypeInTheFileDialog(QStringLiteral("fresh"));
  Choose(input, &input, kSave);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(test::FileText("fresh.toml").rfind("calculator = \"savings\"\nname = \"fresh\"\n", 0),
            0u);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// The access key of a menu entry's text, as the menu reads it ("" for none).
QString AccessKey(const QString& text) { return QKeySequence::mnemonic(text).toString(); }

TEST_F(ScenarioDialogs, TheScenarioEntriesHaveAccessKeysThatNoOtherEntryOfTheirMenuHas) {
  for (const test::Calculator& calc : test::Calculators()) {
    std::unique_ptr<Dialog> d = calc.input();
    d->Create();
    auto* input = dynamic_cast<InputFormDialog*>(d.get());
    if (!input) continue;
    SCOPED_TRACE(calc.name);
    std::vector<QWidget*> places = {input};
    for (const FieldSpec& field : calc.form.fields) places.push_back(input->EditControl(field.id));
    for (QWidget* on : places) {
      const std::unique_ptr<QMenu> menu = InputDialogMenu(*input, on);
      std::map<QString, QString> taken;  // access key: the entry that has it
      for (QAction* action : menu->actions()) {
        const QString key = AccessKey(action->text());
        if (key.isEmpty()) continue;
        const auto [was, fresh] = taken.emplace(key, action->text());
        EXPECT_TRUE(fresh) << key.toStdString() << ": " << was->second.toStdString() << " and "
                           << action->text().toStdString();
      }
      for (const QString& entry : {kOpen, kSave, kRecent, kCompare})
        EXPECT_FALSE(AccessKey(entry).isEmpty()) << entry.toStdString();
    }
  }

  // A file's name in the recent list takes no access key of its own.
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  d->SetEditTexts({"1000", "5", "100", "", "3"});
  answer = "R&D";
  Choose(input, &input, kSave);
  EXPECT_EQ(test::FileText("R&D.toml").rfind("calculator = \"savings\"\nname = \"R&D\"\n", 0), 0u);
  EXPECT_EQ(RecentInMenu(input), std::vector<std::string>{"R&&D.toml"});

  // The key chooses its entry in the menu that Shift+F10 opens on a box.
  input.show();
  Edit& box = *input.EditControl(103);
  box.setFocus();
  answer.clear();
  asked.clear();
  test::Later(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QTest::keyClick(menu, Qt::Key_O);
    if (menu->isVisible()) menu->close();  // the key chose nothing
  });
  QTest::keyClick(&box, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(asked.size(), 1u) << "O opens a scenario";
  EXPECT_FALSE(asked[0].first);
}

TEST_F(ScenarioDialogs, TheDialogsTitleNamesTheOpenedScenarioAndItsTooltipHoldsTheNotes) {
  test::WriteFile(
      "plan.toml",
      "calculator = \"savings\"\nname = \"Retire at 60\"\n"
      "notes = \"Deposits rise when the loan is paid off.\"\n[inputs]\nrate = \"6.5\"\n");
  test::WriteFile("bare.toml", "calculator = \"savings\"\n[inputs]\nrate = \"5\"\n");
  test::WriteFile("odd.toml", "calculator = \"savings\"\nname = \"Plan [*]\\nB & C\"\n");
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  input.show();
  // The title as the window shows it.
  const auto title = [&] { return input.windowHandle()->title().toStdString(); };
  const std::string caption = "Savings Account Data Input";
  EXPECT_EQ(title(), caption);
  // The tooltip that a pause over the dialog's label shows.
  const auto tooltip = [&] {
    QWidget* label = input.childAt(input.EditControl(103)->geometry().center() - QPoint(100, 0));
    EXPECT_TRUE(label) << "a label left of the box";
    QToolTip::hideText();
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) QTest::qWait(10);
    QHelpEvent pause(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &pause);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  };
  EXPECT_EQ(tooltip(), "");

  answer = "plan.toml";
  Choose(input, &input, kOpen);
  EXPECT_EQ(title(), "Retire at 60 \u2014 " + caption);
  EXPECT_EQ(tooltip(), "Deposits rise when the loan is paid off.");
  EXPECT_EQ(input.accessibleDescription().toStdString(),
            "Deposits rise when the loan is paid off.");
  // Saved anew, it takes the file's name and keeps its notes.
  answer = "retire-65";
  Choose(input, &input, kSave);
  EXPECT_EQ(title(), "retire-65 \u2014 " + caption);
  EXPECT_EQ(tooltip(), "Deposits rise when the loan is paid off.");
  // A scenario without a name is named by its file; one without notes has no tooltip.
  answer = "bare.toml";
  Choose(input, &input, kOpen);
  EXPECT_EQ(title(), "bare \u2014 " + caption);
  EXPECT_EQ(tooltip(), "");
  // A name is shown on one line, as it is written.
  answer = "odd.toml";
  Choose(input, &input, kOpen);
  EXPECT_EQ(title(), "Plan [*] B & C \u2014 " + caption);
  // A file that is refused leaves the title as it was.
  test::WriteFile("bad.toml", "calculator = \"cd\"\n");
  answer = "bad.toml";
  Choose(input, &input, kOpen);
  EXPECT_EQ(title(), "Plan [*] B & C \u2014 " + caption);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ScenarioDialogs, RecentScenariosOffersTheFilesOfTheDialogsOwnCalculatorOnly) {
  const auto calculator = [](const std::string& name) {
    for (const test::Calculator& calc : test::Calculators())
      if (calc.name == name) return calc;
    throw std::runtime_error("no calculator " + name);
  };
  std::unique_ptr<Dialog> savingsDialog = calculator("savings").input();
  std::unique_ptr<Dialog> cdDialog = calculator("cd").input();
  InputFormDialog& savings = Input(savingsDialog);
  InputFormDialog& cd = Input(cdDialog);
  savingsDialog->SetEditTexts({"1000", "5", "100", "", "3"});
  for (const auto& [id, text] : calculator("cd").typed) cdDialog->SetEditText(id, text);
  answer = "mine";
  Choose(savings, &savings, kSave);
  answer = "deposit";
  Choose(cd, &cd, kSave);
  answer = "mine2";
  Choose(savings, &savings, kSave);
  EXPECT_EQ(RecentInMenu(savings), (std::vector<std::string>{"mine2.toml", "mine.toml"}));
  EXPECT_EQ(RecentInMenu(cd), std::vector<std::string>{"deposit.toml"});

  // A dialog without a scenario of its own offers its calculator's last name to save as.
  std::unique_ptr<Dialog> other = calculator("cd").input();
  offered.clear();
  answer.clear();
  Choose(Input(other), other.get(), kSave);
  EXPECT_EQ(offered, std::vector<QString>{"deposit.toml"});
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ScenarioDialogs, SaveScenarioAsOffersTheScenariosNameSelectedSoThatTypingReplacesIt) {
  SetScenarioFileChooser({});  // the real file dialog
  test::WriteFile("plan.toml",
                  "calculator = \"savings\"\nname = \"Retire at 60\"\n[inputs]\n"
                  "rate = \"6.5\"\n");
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  OpenScenario(input, "plan.toml");
  std::pair<QString, QString> shown;
  TypeInTheFileDialog(QStringLiteral("retire-65"), &shown);
  Choose(input, &input, kSave);
  EXPECT_EQ(shown, (std::pair<QString, QString>{"plan.toml", "plan.toml"}));
  EXPECT_EQ(
      test::FileText("retire-65.toml").rfind("calculator = \"savings\"\nname = \"retire-65\"\n", 0),
      0u);
  EXPECT_TRUE(test::FileText("plan.toml").find("Retire at 60") != std::string::npos);

  // A dialog without a scenario offers the last that its calculator opened or saved.
  std::unique_ptr<Dialog> fresh = savings.input();
  TypeInTheFileDialog(QStringLiteral("later"), &shown);
  Choose(Input(fresh), fresh.get(), kSave);
  EXPECT_EQ(shown, (std::pair<QString, QString>{"retire-65.toml", "retire-65.toml"}));
  EXPECT_TRUE(fs::exists("later.toml"));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ScenarioDialogs, CompareWithShowsThePresentFiguresFirstAndAsksAtOnceForTheFiles) {
  test::WriteFile("sixty.toml",
                  "calculator = \"savings\"\nname = \"Retire at 60\"\n[inputs]\n"
                  "balance = \"25000\"\nrate = \"6.5\"\ndeposit = \"500\"\n"
                  "years = \"25\"\n");
  // The comparison runs as it does for a user; the files' question answers
  // sixty.toml and then looks at the window and closes it.
  SetModalRunner([](Dialog& d) {
    return d.ResourceId() == CompareDial::kResource ? d.ExecuteModal() : kIdOk;
  });
  int questions = 0;
  std::vector<std::string> names, items;
  std::vector<std::string> first;
  SetCompareFileChooser([&](QWidget*, const QString&) {
    ++questions;
    test::Later(0, [&] {
      auto* window = dynamic_cast<CompareDial*>(QApplication::activeModalWidget());
      if (!window) return ADD_FAILURE() << "no comparison window";
      for (const Scenario& s : window->Scenarios()) names.push_back(s.name);
      if (!window->Scenarios().empty()) first = window->Scenarios()[0].texts;
      items = window->ListBoxControl(CompareDial::kTable)->Items();
      window->Command(kIdOk);
    });
    return QStringList{QStringLiteral("sixty.toml")};
  });
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  const std::vector<std::string> typed = {"1000", "5", "100", "", "3"};
  d->SetEditTexts(typed);
  // A window that asks for nothing is closed all the same, as a fault.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto* window = dynamic_cast<CompareDial*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "the comparison asks for no file";
      window->Command(kIdOk);
    }
  });
  guard.start(3000);
  Choose(input, input.EditControl(103), kCompare);
  guard.stop();
  SetCompareFileChooser({});
  EXPECT_EQ(questions, 1) << "the files to compare with are asked for at once";
  EXPECT_EQ(names, (std::vector<std::string>{"Present figures", "Retire at 60"}));
  EXPECT_EQ(first, typed);
  // The table is the command line's comparison of the same figures.
  const std::string call = std::string(TB_REPORT_BINARY) +
                           " savings --balance 1000 --rate 5 --deposit 100 --tax= --years 3"
                           " --as scenario --name 'Present figures' >present.toml &&" +
                           TB_REPORT_BINARY + " compare present.toml sixty.toml >cli.txt";
  ASSERT_EQ(std::system(call.c_str()), 0);
  std::string screen;
  for (const std::string& item : items) screen += item + "\n";
  EXPECT_EQ(screen, test::FileText("cli.txt"));
  EXPECT_EQ(test::FileText("cli.txt").rfind("\tPresent figures\tRetire at 60\n", 0), 0u)
      << test::FileText("cli.txt");

  // Figures that the check refuses are said, and there is nothing to compare.
  d->SetEditText(101, "10000000000000");
  Choose(input, &input, kCompare);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Present figures: Initial balance cannot exceed $10 million!"});
  EXPECT_EQ(d->EditText(101), "10000000000000") << "the boxes are left as they are";
}

// The loan's dialog with the lender's terms typed into their window, as a
// user sets them: the loan's date, the basis chosen, a list of two rate
// changes, a lump sum and a holiday.
void SetTermsInTheirWindow(LoanAmort& loan) {
  bool opened = false;
  test::Later(0, [&opened] {
    auto* window = dynamic_cast<LenderTermsDialog*>(QApplication::activeModalWidget());
    if (!window) return;
    opened = true;
    QTest::keyClicks(window->Box(TermKey::LoanDate), QStringLiteral("1994-12-15"));
    auto* basis = qobject_cast<QComboBox*>(window->Box(TermKey::Basis));
    const int at = basis->findData(QStringLiteral("actual/365"));
    basis->setCurrentIndex(at);
    basis->activated(at);
    for (const auto& [key, text] :
         {std::pair{TermKey::RateChange, "1999-01-01=9\n1999-01-01=7.5"},
          std::pair{TermKey::Lump, "1996-06-15=5000"}, std::pair{TermKey::Skip, "1997-03-01"}})
      qobject_cast<QPlainTextEdit*>(window->Box(key))->setPlainText(QString::fromUtf8(text));
    window->Buttons()->button(QDialogButtonBox::Ok)->click();
  });
  loan.OpenLenderTerms();
  EXPECT_TRUE(opened) << "the terms' window";
}

TEST_F(ScenarioDialogs, TheLoansScenarioKeepsItsLenderTermsAndOpeningOneSetsOrClearsThem) {
  LoanLenderTerms() = {};
  const auto all = test::Calculators();
  const auto found = std::find_if(all.begin(), all.end(),
                                  [](const auto& c) { return std::string(c.name) == "loan"; });
  ASSERT_NE(found, all.end());
  const test::Calculator& calc = *found;
  const std::string flags =
      " --rate 8 --amount 100000 --month 1 --term 360 --year 1995 --payment 733.77"
      " --loan-date 1994-12-15 --basis actual/365 --rate-change 1999-01-01=9"
      " --rate-change 1999-01-01=7.5 --lump 1996-06-15=5000 --skip 1997-03-01";
  {
    std::unique_ptr<Dialog> d = calc.input();
    auto& loan = dynamic_cast<LoanAmort&>(Input(d));
    for (const FieldSpec& field : calc.form.fields) d->SetEditText(field.id, "");
    for (const auto& [id, text] : calc.typed) d->SetEditText(id, text);
    SetTermsInTheirWindow(loan);
    answer = "house";
    Choose(loan, &loan, kSave);
  }
  const std::string saved = test::FileText("house.toml");
  EXPECT_NE(saved.find("[terms]\nloan-date = \"1994-12-15\"\n"), std::string::npos) << saved;
  // The file runs on the command line as the terms' flags do.
  const std::string run = std::string(TB_REPORT_BINARY) + " --scenario house.toml --as csv" +
                          " >file.csv && " + TB_REPORT_BINARY + " amortization" + flags +
                          " --as csv >flags.csv";
  ASSERT_EQ(std::system(run.c_str()), 0);
  EXPECT_EQ(test::FileText("file.csv"), test::FileText("flags.csv"));
  EXPECT_NE(test::FileText("flags.csv").find("1997-03-01,0.00,"), std::string::npos);

  // Opened, the scenario sets the dialog's terms, which its window shows;
  // nothing is kept before OK, and OK keeps them.
  test::WriteFile("classic.toml", "calculator = \"amortization\"\n[inputs]\namount = \"5000\"\n");
  answer = QDir::current().filePath("house.toml");
  std::unique_ptr<Dialog> d = calc.input();
  auto& loan = dynamic_cast<LoanAmort&>(Input(d));
  Choose(loan, &loan, kOpen);
  EXPECT_FALSE(LoanLenderTerms().given);
  EXPECT_EQ(LoanTermsFileText(loan.Terms()),
            "loan-date=1994-12-15\nfrequency=monthly\nbasis=actual/365\ncompounding=period\n"
            "payment-rounding=cent\nrate-change=1999-01-01=9\nrate-change=1999-01-01=7.5\n"
            "on-rate-change=reamortize\nlump=1996-06-15=5000\nskip=1997-03-01\n");
  QString shown;
  test::Later(0, [&shown] {
    auto* window = dynamic_cast<LenderTermsDialog*>(QApplication::activeModalWidget());
    if (!window) return;
    shown = qobject_cast<QPlainTextEdit*>(window->Box(TermKey::RateChange))->toPlainText();
    window->Buttons()->button(QDialogButtonBox::Cancel)->click();
  });
  loan.OpenLenderTerms();
  EXPECT_EQ(shown, QStringLiteral("1999-01-01=9\n1999-01-01=7.5\n"));
  d->Command(kIdOk);
  ASSERT_EQ(d->Result(), kIdOk) << (messages.empty() ? "" : messages.front());
  EXPECT_EQ(LoanTermsFileText(LoanLenderTerms()), LoanTermsFileText(loan.Terms()));
  EXPECT_EQ(test::FileText(kLoanTermsFile), LoanTermsFileText(loan.Terms()));

  // Under terms, "Compare with…" sets the present figures under them first,
  // and the window shows what the command line shows for the same scenario.
  std::unique_ptr<Dialog> again = calc.input();
  auto& under = dynamic_cast<LoanAmort&>(Input(again));
  ASSERT_TRUE(under.Terms().given);
  for (const FieldSpec& field : calc.form.fields) again->SetEditText(field.id, "");
  for (const auto& [id, text] : calc.typed) again->SetEditText(id, text);
  SetModalRunner([](Dialog& w) {
    return w.ResourceId() == CompareDial::kResource ? w.ExecuteModal() : kIdOk;
  });
  std::vector<std::string> items;
  LenderTerms compared;
  SetCompareFileChooser([&](QWidget*, const QString&) {
    test::Later(0, [&] {
      auto* window = dynamic_cast<CompareDial*>(QApplication::activeModalWidget());
      if (!window) return ADD_FAILURE() << "no comparison window";
      if (!window->Scenarios().empty()) compared = window->Scenarios()[0].terms;
      items = window->ListBoxControl(CompareDial::kTable)->Items();
      window->Command(kIdOk);
    });
    return QStringList{QStringLiteral("house.toml")};
  });
  Choose(under, &under, kCompare);
  SetCompareFileChooser({});
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(LoanTermsFileText(compared), LoanTermsFileText(under.Terms()));
  const std::string compare = std::string(TB_REPORT_BINARY) + " amortization" + flags +
                              " --as scenario --name 'Present figures' >present.toml && " +
                              TB_REPORT_BINARY + " compare present.toml house.toml >cli.txt";
  ASSERT_EQ(std::system(compare.c_str()), 0);
  std::string screen;
  for (const std::string& item : items) screen += item + "\n";
  EXPECT_EQ(screen, test::FileText("cli.txt"));
  EXPECT_NE(screen.find("\nInterest basis\tactual/365\tactual/365\n"), std::string::npos) << screen;
  // A scenario without [terms] clears them, and OK keeps none.
  answer = QDir::current().filePath("classic.toml");
  Choose(under, &under, kOpen);
  EXPECT_FALSE(under.Terms().given);
  EXPECT_TRUE(LoanLenderTerms().given) << "nothing is kept before OK";
  for (const auto& [id, text] : calc.typed) again->SetEditText(id, text);
  again->Command(kIdOk);
  ASSERT_EQ(again->Result(), kIdOk) << (messages.empty() ? "" : messages.front());
  EXPECT_FALSE(LoanLenderTerms().given);
  EXPECT_EQ(test::FileText(kLoanTermsFile), "");
  EXPECT_TRUE(messages.empty()) << messages.front();
  LoanLenderTerms() = {};
}

TEST_F(ScenarioDialogs, TheSettingsAreReadOnlyFromARegularFileAndShowAtMostFiveFiles) {
  fs::create_directory("Tallybrook");
  const std::string settings = "Tallybrook/tallybrook.conf";
  ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
  // Read on a thread of its own: a read that waits on the FIFO fails the test
  // (and is let go by opening the FIFO's other end) instead of hanging it.
  std::future<std::vector<std::string>> read =
      std::async(std::launch::async, [] { return RecentScenarios(kSavingsCalculator); });
  if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    const int end = open(settings.c_str(), O_WRONLY | O_NONBLOCK);
    if (end >= 0) close(end);
    read.wait();
    FAIL() << "reading the settings waits on a FIFO";
  }
  EXPECT_TRUE(read.get().empty());
  // The menu shows, and a save is made; the FIFO stays as it was.
  const test::Calculator& savings = test::Calculators().front();
  std::unique_ptr<Dialog> d = savings.input();
  InputFormDialog& input = Input(d);
  d->SetEditTexts({"1000", "5", "100", "", "3"});
  {
    const std::unique_ptr<QMenu> menu = InputDialogMenu(input, input.EditControl(103));
    EXPECT_FALSE(RecentMenu(*menu)->isEnabled()) << "no recent files";
  }
  answer = "plan.toml";
  Choose(input, &input, kSave);
  EXPECT_EQ(test::FileText("plan.toml").rfind("calculator = \"savings\"\n", 0), 0u);
  EXPECT_TRUE(fs::is_fifo(settings));
  EXPECT_TRUE(messages.empty()) << messages.front();

  // Settings of 5,000 recent files, as another program could leave them: the
  // menu shows the first five, and the next save keeps five.
  fs::remove(settings);
  QStringList many;
  for (int i = 0; i < 5000; ++i) many << QDir::current().filePath(QString("plan%1.toml").arg(i));
  QSettings(QString::fromStdString(settings), QSettings::IniFormat)
      .setValue("recent-scenarios/savings", many);
  std::vector<std::string> first;
  for (int i = 0; i < 5; ++i) first.push_back(many[i].toStdString());
  EXPECT_EQ(RecentScenarios(kSavingsCalculator), first);
  EXPECT_EQ(RecentInMenu(input).size(), 5u);
  Choose(input, &input, kSave);
  EXPECT_EQ(
      QSettings(QString::fromStdString(settings), QSettings::IniFormat)
          .value("recent-scenarios/savings")
          .toStringList(),
      (QStringList{QFileInfo("plan.toml").absoluteFilePath(), many[0], many[1], many[2], many[3]}));
}

}  // namespace
}  // namespace tb
