// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// "Solve for…", "What-if grid…" and the qualifier's "Open as a loan…"
// through the real widgets (the loan's also under the lender's terms): the boxes' and the dialogs'
// context menus, the target dialog, the filled box and its sentence, the grid window with its
// cells, its marked cell, its files and its double click, the progress
// window's Cancel, and the hand-off into the loan's input dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "accounts/savings.h"
#include "calculators/calculators.h"
#include "calculators/grid.h"
#include "calculators/grid_report.h"
#include "calculators/solver.h"
#include "controls/input_form_dialog.h"
#include "gui/test_support.h"
#include "loans/lender_outcomes.h"
#include "loans/lender_schedule.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/loan_qual_dialog.h"
#include "loans/loan_qualifier.h"
#include "output/save_dialog.h"
#include "planning/grid_window_dialog.h"
#include "planning/solve_menu_dialog.h"
#include "planning/solve_target_dialog.h"
#include "planning/what_if_dialog.h"
#include "platform/dialog_classes.h"
#include "platform/edit.h"
#include "storage/figures.h"

namespace tb {
namespace {

using test::FileText;
using test::Later;

// The input dialog of `calculator`, set up.
std::unique_ptr<InputFormDialog> InputOf(const Calculator& calculator) {
  std::unique_ptr<Dialog> d = MakeDialog(calculator.input.resource, nullptr);
  auto* input = dynamic_cast<InputFormDialog*>(d.get());
  if (!input) return nullptr;
  d.release();
  std::unique_ptr<InputFormDialog> out(input);
  out->Create();
  return out;
}

void Type(Dialog& d, int id, const std::string& text) {
  Edit* e = d.EditControl(id);
  e->clear();
  QTest::keyClicks(e, QString::fromStdString(text));
}

// The letter that "&" marks in an entry's text, none where it has none.
QChar AccessLetter(const std::string& entry) {
  const QString text = QString::fromStdString(entry).section(QLatin1Char('\t'), 0, 0);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return {};
}

std::vector<std::string> Texts(const QMenu& menu) {
  std::vector<std::string> out;
  for (QAction* a : menu.actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

// Opens `widget`'s context menu by `open` and hands it to `use` while it is
// open; the menu is closed afterwards unless `use` triggered an entry.
// Returns the menu's entries.
std::vector<std::string> WithMenu(QWidget* widget, const std::function<void(QWidget*)>& open,
                                  const std::function<void(QMenu&)>& use = {}) {
  std::vector<std::string> entries;
  bool seen = false;
  Later(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    seen = true;
    entries = Texts(*menu);
    if (use) use(*menu);
    if (menu->isVisible()) menu->close();
  });
  open(widget);
  EXPECT_TRUE(seen) << "no menu opened";
  return entries;
}

void RightClick(QWidget* w) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(w, &click);
}

QAction* Entry(QMenu& menu, const std::string& text) {
  for (QAction* a : menu.actions())
    if (a->text().toStdString() == text) return a;
  return nullptr;
}

// Triggers the entry `text` of the open menu; `next` runs once the event
// loop turns again (inside what the entry opens).
void Choose(QMenu& menu, const std::string& text, std::function<void()> next = {}) {
  QAction* a = Entry(menu, text);
  ASSERT_NE(a, nullptr) << text;
  ASSERT_TRUE(a->isEnabled()) << text;
  if (next) Later(0, std::move(next));
  menu.close();
  a->trigger();
}

template <typename W>
W* Modal() {
  return dynamic_cast<W*>(QApplication::activeModalWidget());
}

class SolveDialogs : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    for (const Calculator* c : Calculators())
      if (c->input.resource) MakeDialog(c->input.resource, nullptr);  // registered
    SaveXfer().Clear();
    LoanAmortXfer().Clear();
    loanqualXfer().Clear();
    ForgetWhatIfRanges();
  }
  void TearDown() override {
    ForgetWhatIfRanges();
    SaveXfer().Clear();
    LoanAmortXfer().Clear();
    loanqualXfer().Clear();
    SeamFixture::TearDown();
  }
};

// Every input dialog's figure boxes: "Solve for <label>…" and "What-if
// grid…" above the box's editing entries, by the mouse, the Menu key and
// Shift+F10; a result box has no "Solve for"; the dialog's own menu has the grid.
TEST_F(SolveDialogs, EveryFigureBoxOffersSolveForItsLabelAboveItsEditingEntries) {
  int solvable = 0;
  for (const Calculator* c : Calculators()) {
    if (!c->input.resource) continue;
    std::unique_ptr<InputFormDialog> d = InputOf(*c);
    if (!d) continue;  // the asset allocation is no input form of a calculator's figures
    SCOPED_TRACE(c->key);
    d->show();
    const InputForm& form = d->Form();
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      const FieldSpec& field = form.fields[i];
      SCOPED_TRACE(field.id);
      Edit* box = d->EditControl(field.id);
      std::vector<std::string> entries = WithMenu(box, RightClick);
      if (c == &kQualifierDeclaration) {
        // Its own entries, with their separator, above the editing entries
        // too (before a Calculate, they say that it comes first).
        const std::string first = kCalculateFirstText;
        const auto open = std::find(entries.begin(), entries.end(), kOpenAsLoanText + first);
        ASSERT_NE(open, entries.end());
        ASSERT_GE(entries.end() - open, 3);
        EXPECT_EQ(open[1], kOpenLoanScheduleText + first);
        EXPECT_EQ(open[2], "-");
        entries.erase(open, open + 3);
      }
      ASSERT_GE(entries.size(), 3u);
      const bool offered = !SolveChoices(form, i).empty();
      std::size_t at = 0;
      if (offered) {
        ++solvable;
        const std::string name = field.label ? std::string(field.label) : "";
        EXPECT_EQ(entries[at++], "Sol&ve for " + BoxName(field) + "\u2026");
        EXPECT_EQ(BoxName(field).find(':'), std::string::npos);
        if (name.rfind("Press ", 0) != 0) {
          EXPECT_EQ(name.rfind(BoxName(field), 0), 0u) << "the label's own words";
        }
      } else {
        EXPECT_NE(entries[0].rfind("Sol&ve for", 0), 0u);
      }
      EXPECT_EQ(entries[at++], kWhatIfMenuText);
      EXPECT_EQ(entries[at++], "-");
      // Every entry that has an access letter has its own.
      std::set<QChar> letters;
      for (const std::string& entry : entries)
        if (const QChar letter = AccessLetter(entry); !letter.isNull()) {
          EXPECT_TRUE(letters.insert(letter).second) << "a second " << entry;
        }
      EXPECT_EQ(entries[at], QLineEdit::tr("&Undo").toStdString() + "\t" +
                                 QKeySequence(QKeySequence::Undo).toString().toStdString())
          << "the editing entries follow";
    }
    const std::vector<std::string> own = WithMenu(d.get(), RightClick);
    EXPECT_NE(std::find(own.begin(), own.end(), kWhatIfMenuText), own.end());
  }
  EXPECT_GE(solvable, 20) << "the boxes of every calculator";
  EXPECT_EQ(SolveMenuText(LoanAmortForm().fields[loan_field::kPayment]),
            "Sol&ve for Monthly payment\u2026")
      << "the payment box's label says what to press";

  // The keys that open a menu, on a box and beside the boxes.
  std::unique_ptr<InputFormDialog> savings = InputOf(kSavingsDeclaration);
  savings->show();
  Edit* deposit = savings->EditControl(102);
  for (auto key : {std::pair{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
    EXPECT_EQ(WithMenu(deposit, [&](QWidget* w) { QTest::keyClick(w, key.first, key.second); })[0],
              "Sol&ve for Monthly deposit\u2026");
    // On the dialog, the keys open the menu of the box that has the focus.
    const std::vector<std::string> own =
        WithMenu(savings.get(), [&](QWidget* w) { QTest::keyClick(w, key.first, key.second); });
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own[0].rfind("Sol&ve for ", 0), 0u) << own[0];
    EXPECT_NE(std::find(own.begin(), own.end(), kWhatIfMenuText), own.end());
  }
  // Their access letters open them from the open menu.
  for (auto [key, title] :
       {std::pair{Qt::Key_V, "Solve for Monthly deposit"}, {Qt::Key_W, "What-if grid"}}) {
    std::string opened;
    WithMenu(deposit, RightClick, [&, key = key](QMenu& menu) {
      Later(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
          opened = w->windowTitle().toStdString();
          static_cast<QDialog*>(w)->reject();
        }
      });
      QTest::keyClick(&menu, key);
    });
    EXPECT_EQ(opened, title);
  }
}

// The savings account's worked figures, typed.
void TypeSavings(Dialog& d) {
  Type(d, 101, "1000");
  Type(d, 103, "5");
  Type(d, 102, "100");
  Type(d, 105, "30");
}

// Solves the savings deposit through the menu and the target dialog for a
// balance of `target`; returns the outcome list the dialog offered.
std::vector<std::string> SolveDeposit(InputFormDialog& d, const std::string& target) {
  std::vector<std::string> offered;
  WithMenu(d.EditControl(102), RightClick, [&](QMenu& menu) {
    Choose(menu, "Sol&ve for Monthly deposit\u2026", [&] {
      auto* t = Modal<SolveTargetDialog>();
      ASSERT_NE(t, nullptr) << "no target dialog";
      for (int i = 0; i < t->OutcomeBox()->count(); ++i)
        offered.push_back(t->OutcomeBox()->itemText(i).toStdString());
      t->ValueBox()->selectAll();
      QTest::keyClicks(t->ValueBox(), QString::fromStdString(target));
      t->Buttons()->button(QDialogButtonBox::Ok)->click();
    });
  });
  return offered;
}

TEST_F(SolveDialogs, TheAnswerFillsTheBoxAsTypedAndItsSentenceIsShown) {
  std::unique_ptr<InputFormDialog> d = InputOf(kSavingsDeclaration);
  d->show();
  TypeSavings(*d);
  const std::vector<std::string> before = d->EditTexts();
  const std::vector<std::string> offered = SolveDeposit(*d, "100000");
  EXPECT_EQ(offered, (std::vector<std::string>{"Balance at the end", "Total gain"}));

  SolveRequest request{&kSavingsDeclaration, before,
                       static_cast<std::size_t>(SaveForm().FieldIndex(102)),
                       &kSavingsDeclaration.outcomes[0], 100000};
  const SolveResult expected = Solve(request);
  ASSERT_TRUE(expected.found) << expected.sentence << " " << ::testing::PrintToString(before);
  EXPECT_EQ(d->EditText(102), expected.text);
  EXPECT_NE(d->EditText(102), "100");
  EXPECT_EQ(messages, std::vector<std::string>{expected.sentence});
  std::vector<std::string> after = d->EditTexts();
  after[request.field] = before[request.field];
  EXPECT_EQ(after, before) << "the other boxes stay as they were";
  EXPECT_FALSE(QFileInfo::exists(SaveForm().storedFile)) << "nothing stored before OK";
  // As typed: Undo takes the answer back.
  d->EditControl(102)->undo();
  EXPECT_EQ(d->EditText(102), "100");
}

TEST_F(SolveDialogs, NoAnswerSaysSoAndLeavesTheBoxAsItWas) {
  std::unique_ptr<InputFormDialog> d = InputOf(kSavingsDeclaration);
  d->show();
  TypeSavings(*d);
  const std::vector<std::string> before = d->EditTexts();
  SolveDeposit(*d, "900000000000");
  EXPECT_EQ(d->EditTexts(), before);
  ASSERT_EQ(messages.size(), 1u);
  SolveRequest request{&kSavingsDeclaration, before,
                       static_cast<std::size_t>(SaveForm().FieldIndex(102)),
                       &kSavingsDeclaration.outcomes[0], 900000000000.0};
  const SolveResult expected = Solve(request);
  EXPECT_FALSE(expected.found);
  EXPECT_EQ(messages[0], expected.sentence);
}

TEST_F(SolveDialogs, TheLoanBoxesOfferTheOutcomesOfEveryCalculatorOfTheirForm) {
  std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
  d->show();
  std::vector<std::string> offered;
  WithMenu(d->EditControl(104), RightClick, [&](QMenu& menu) {
    Choose(menu, "Sol&ve for Amount of loan\u2026", [&] {
      auto* t = Modal<SolveTargetDialog>();
      ASSERT_NE(t, nullptr);
      for (int i = 0; i < t->OutcomeBox()->count(); ++i)
        offered.push_back(t->OutcomeBox()->itemText(i).toStdString());
      t->reject();
    });
  });
  std::vector<std::string> expected;
  for (const Calculator* c : CalculatorsOfForm(LoanAmortForm()))
    if (Solvable(*c, loan_field::kAmount))
      for (const Outcome& o : c->outcomes) expected.push_back(o.title);
  ASSERT_EQ(offered.size(), expected.size());
  EXPECT_EQ(CalculatorsOfForm(LoanAmortForm()).size(), 3u);
  EXPECT_EQ(offered[0].rfind("Monthly payment", 0), 0u) << "the loan's payment first";
  EXPECT_TRUE(messages.empty()) << "Cancel solves nothing";
}

// Runs `action` with the modal window of type W once it is the active one.
template <typename W>
void WhenModal(std::function<void(W&)> action, int tries = 500) {
  Later(10, [action = std::move(action), tries] {
    if (W* w = Modal<W>()) return action(*w);
    if (tries > 0) return WhenModal<W>(action, tries - 1);
    ADD_FAILURE() << "the window never opened";
  });
}

// The worked loan, typed.
void TypeLoan(Dialog& d) {
  Type(d, 103, "8");
  Type(d, 104, "100000");
  Type(d, 101, "1");
  Type(d, 102, "360");
  Type(d, 105, "1995");
}

void DoubleClick(QTableWidget& table, int row, int column) {
  const QRect cell = table.visualItemRect(table.item(row, column));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

TEST_F(SolveDialogs, TheGridsCellsAreSingleRunsItsFilesAndDoubleClickFillTheBoxes) {
  std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
  d->show();
  TypeLoan(*d);
  const std::vector<std::string> typed = d->EditTexts();
  std::vector<std::string> rows, columns;
  std::string rowBox, columnBox, csv, text;
  ScriptModalRuns([&](Dialog& save) {
    save.SetEditText(SaveDial::kNameEdit, csv.empty() ? "grid.csv" : "grid.txt");
    save.Command(kIdOk);
    return save.Result();
  });
  WithMenu(d->EditControl(103), RightClick, [&](QMenu& menu) {
    Choose(menu, kWhatIfMenuText, [&] {
      WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
        EXPECT_EQ(ask.OutcomeBox()->currentText().toStdString().rfind("Monthly payment", 0), 0u);
        rowBox = ask.Rows().box->currentText().toStdString();
        EXPECT_TRUE(ask.ColumnsOn()->isChecked());
        // Rows: the rate 6 to 10 by 0.5 around its 8; columns: 3 amounts.
        EXPECT_EQ(ask.Rows().from->text(), "6.00");
        EXPECT_EQ(ask.Rows().to->text(), "10.00");
        ask.Columns().box->setCurrentIndex(ask.Columns().box->findText("Amount of loan"));
        columnBox = ask.Columns().box->currentText().toStdString();
        ask.Columns().from->setText("90000");
        ask.Columns().to->setText("110000");
        ask.Columns().step->setText("10000");
        WhenModal<GridWindow>([&](GridWindow& window) {
          QTableWidget& table = *window.Table();
          for (int r = 0; r < table.rowCount(); ++r)
            rows.push_back(table.verticalHeaderItem(r)->text().toStdString());
          for (int c = 0; c < table.columnCount(); ++c)
            columns.push_back(table.horizontalHeaderItem(c)->text().toStdString());
          // Each cell is what a single run of the loan with those figures gives.
          for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c) {
              std::vector<std::string> at = typed;
              at[loan_field::kRate] = rows[static_cast<std::size_t>(r)];
              at[loan_field::kAmount] = columns[static_cast<std::size_t>(c)];
              const std::optional<double> single = kLoanDeclaration.outcomes[0].value(at);
              ASSERT_TRUE(single.has_value());
              EXPECT_EQ(table.item(r, c)->text().toStdString(),
                        FieldText(LoanAmortForm().fields[loan_field::kPayment], *single))
                  << rows[static_cast<std::size_t>(r)] << " "
                  << columns[static_cast<std::size_t>(c)];
            }
          // The figures as they stand: 8 and 100000.
          for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
              EXPECT_EQ(table.item(r, c)->font().bold(),
                        rows[static_cast<std::size_t>(r)] == "8.00" &&
                            columns[static_cast<std::size_t>(c)] == "100000.00");
          window.CsvButton()->click();
          csv = FileText("grid.csv");
          window.SaveButton()->click();
          text = FileText("grid.txt");
          DoubleClick(table, 1, 2);
        });
        ask.Buttons()->button(QDialogButtonBox::Ok)->click();
      });
    });
  });
  ASSERT_EQ(rows.size(), 9u);
  ASSERT_EQ(columns, (std::vector<std::string>{"90000.00", "100000.00", "110000.00"}));
  EXPECT_EQ(rowBox, "Interest rate");
  EXPECT_EQ(columnBox, "Amount of loan");
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "Interest rate \\ Amount of loan,90000.00,100000.00,110000.00");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 10);
  // The saved grid is what `--grid ... --as save` writes for the same
  // figures. Under a limit of processes (the runs of this test where threads
  // cannot start) no other program can be started: the unlimited run of the
  // same test makes the comparison.
  if (!std::getenv("TB_FEW_PROCESSES")) {
    const std::string cli = std::string(TB_REPORT_BINARY) +
                            " loan --rate 8 --amount 100000 --month 1 --term 360 --year 1995"
                            " --grid rate=6:10:0.5 --grid amount=90000:110000:10000 --as save"
                            " > cli.txt";
    ASSERT_EQ(std::system(cli.c_str()), 0);
    EXPECT_EQ(text, FileText("cli.txt"));
  }
  EXPECT_EQ(text.rfind("Loan payment: monthly payment by interest rate and amount of loan\n\n"
                       "First payment: January 1995\n"
                       "Term: 360 months\n\n",
                       0),
            0u)
      << text;
  // The double-clicked cell's figures are in the boxes, the others as typed.
  EXPECT_EQ(d->EditText(103), rows[1]);
  EXPECT_EQ(d->EditText(104), "110000.00");
  std::vector<std::string> now = d->EditTexts();
  now[loan_field::kRate] = typed[loan_field::kRate];
  now[loan_field::kAmount] = typed[loan_field::kAmount];
  EXPECT_EQ(now, typed);
  EXPECT_FALSE(QFileInfo::exists(LoanAmortForm().storedFile)) << "nothing stored before OK";
}

// A cell whose figures the check refuses (a debt ratio above 1) shows the
// mark, and the note under the table says what it means, on the screen, in
// the saved text and as an empty CSV cell.
TEST_F(SolveDialogs, ACellTheCheckRefusesIsMarkedAndExplained) {
  const std::vector<std::string> texts = {"300", "", "60000", "8", "30", "", "", "", ".36", ""};
  const GridAxis ratios{qual_field::kRatio, 0.9, 1.1, 0.1};
  GridShown shown;
  shown.title = "Maximum loan by Enter debt ratio";
  shown.rowName = "Enter debt ratio";
  shown.grid =
      ComputeGrid(kQualifierDeclaration, texts, kQualifierDeclaration.outcomes[0], {ratios});
  shown.calculator = &kQualifierDeclaration;
  shown.outcome = &kQualifierDeclaration.outcomes[0];
  shown.texts = texts;
  shown.axes = {ratios.field};
  ASSERT_EQ(shown.grid.rows, (std::vector<std::string>{"0.900", "1.000", "1.100"}));
  GridWindow window(nullptr, shown);
  window.show();
  EXPECT_NE(window.Table()->item(1, 0)->text(), kRefusedCell);
  EXPECT_EQ(window.Table()->item(2, 0)->text(), kRefusedCell);
  bool noted = false;
  for (QLabel* label : window.findChildren<QLabel*>())
    noted = noted || (label->isVisible() && label->text().startsWith(kRefusedCell));
  EXPECT_TRUE(noted) << "the mark explained under the table";
  const std::string text = window.TextReport();
  const std::size_t row = text.find("\n110 %");
  ASSERT_NE(row, std::string::npos) << text;
  const std::string line = text.substr(row, text.find('\n', row + 1) - row);
  EXPECT_EQ(line.substr(line.size() - 2), " " + std::string(kRefusedCell)) << text;
  EXPECT_NE(text.find(std::string("\n\n") + kNoValueLine + "\n"), std::string::npos) << text;
  const std::string csv = window.CsvReport();
  EXPECT_NE(csv.find("\r\n1.100,\r\n"), std::string::npos) << csv;
}

// A calculator whose one outcome takes 20 ms a cell: a grid of it takes
// long enough on any machine to need its progress.
std::optional<double> Slowly(const std::vector<std::string>& texts) {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return TextToFigure(texts[0]);
}
constexpr Outcome kSlowOutcomes[] = {
    {"slow", "slow outcome", OutcomeGoal::AtLeast, FieldKind::Money, Slowly}};
const Calculator kSlowCalculator{
    .key = "slow", .title = "Slow", .form = SaveForm, .outcomes = kSlowOutcomes};

// A grid that takes longer than half a second shows its progress (as soon as
// it is seen to need that long), and its Cancel ends it without a grid; a
// quick one shows none.
TEST_F(SolveDialogs, ALongGridShowsItsProgressAndCanBeCancelled) {
  const std::vector<std::string> texts = {"1000", "5", "100", "", "30"};
  const Outcome& slow = kSlowCalculator.outcomes[0];
  const auto balance = static_cast<std::size_t>(SaveForm().FieldIndex(101));
  const auto deposit = static_cast<std::size_t>(SaveForm().FieldIndex(102));

  bool quickShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Modal<QProgressDialog>()) quickShown = true;
  });
  watch.start(2);
  const std::optional<Grid> quick =
      ComputeGridWithProgress(nullptr, kSlowCalculator, texts, slow, {GridAxis{balance, 1, 3, 1}});
  ASSERT_TRUE(quick.has_value());
  ASSERT_EQ(quick->cells.size(), 3u);
  EXPECT_EQ(quick->cells[2][0].value, std::optional<double>(3));
  watch.stop();
  EXPECT_FALSE(quickShown);

  qint64 shownAfter = -1;
  QElapsedTimer clock;
  clock.start();
  WhenModal<QProgressDialog>([&](QProgressDialog& progress) {
    shownAfter = clock.elapsed();
    EXPECT_LT(progress.value(), progress.maximum());
    progress.cancel();
  });
  const std::optional<Grid> cancelled = ComputeGridWithProgress(
      nullptr, kSlowCalculator, texts, slow,
      {GridAxis{balance, 1, 100, 1}, GridAxis{deposit, 1, 100, 1}});  // 10,000 cells
  EXPECT_FALSE(cancelled.has_value());
  EXPECT_GE(shownAfter, 0) << "the progress window showed";
  EXPECT_LT(clock.elapsed(), 3000) << "Cancel ends it";
}

// The ranges of `ask`: the box, start, end and step of the rows, then of the columns.
void SetRanges(WhatIfDialog& ask, const std::vector<std::pair<std::size_t, const char*>>& boxes,
               const std::vector<std::string>& figures) {
  const WhatIfDialog::AxisRow* rows[] = {&ask.Rows(), &ask.Columns()};
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    const WhatIfDialog::AxisRow& row = *rows[a];
    row.box->setCurrentIndex(row.box->findData(static_cast<int>(boxes[a].first)));
    ASSERT_EQ(row.box->currentText().toStdString(), boxes[a].second);
    row.from->setText(QString::fromStdString(figures[a * 3]));
    row.to->setText(QString::fromStdString(figures[a * 3 + 1]));
    row.step->setText(QString::fromStdString(figures[a * 3 + 2]));
  }
}

// What `ask` offers: the outcome, then each line's box, start, end and step.
std::vector<std::string> Offered(WhatIfDialog& ask) {
  std::vector<std::string> out{ask.OutcomeBox()->currentText().toStdString()};
  for (const WhatIfDialog::AxisRow* row : {&ask.Rows(), &ask.Columns()})
    for (QWidget* w : std::initializer_list<QWidget*>{row->box, row->from, row->to, row->step})
      out.push_back(qobject_cast<QComboBox*>(w)
                        ? qobject_cast<QComboBox*>(w)->currentText().toStdString()
                        : qobject_cast<QLineEdit*>(w)->text().toStdString());
  return out;
}

// The grid of the worked loan's rate over 6 to 10 and amount over 90,000 to
// 110,000 opened from the rate's menu; `look` is handed the grid window.
void OpenLoanGrid(InputFormDialog& d, const std::function<void(GridWindow&)>& look) {
  WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
    SetRanges(ask, {{loan_field::kRate, "Interest rate"}, {loan_field::kAmount, "Amount of loan"}},
              {"6", "10", "0.5", "90000", "110000", "10000"});
    WhenModal<GridWindow>([&](GridWindow& window) { look(window); });
    ask.Buttons()->button(QDialogButtonBox::Ok)->click();
  });
  OpenWhatIfGrid(d, static_cast<int>(loan_field::kRate));
}

// From the grid window, Enter on the current cell or the table's menu entry
// (by its access letter) puts that cell's figures into the input dialog's
// boxes, as a double click does.
TEST_F(SolveDialogs, EnterOrTheMenuPutsTheCurrentCellsFiguresIntoTheBoxes) {
  const std::function<void(QTableWidget&)> ways[] = {
      [](QTableWidget& table) { QTest::keyClick(&table, Qt::Key_Return); },
      [](QTableWidget& table) {
        Later(0, [] {
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          ASSERT_NE(menu, nullptr) << "no menu";
          QTest::keyClick(menu, Qt::Key_U);
          if (menu->isVisible()) {
            ADD_FAILURE() << "no entry of that letter";
            menu->close();
          }
        });
        QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier);
      },
  };
  for (const auto& take : ways) {
    std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
    d->show();
    TypeLoan(*d);
    bool ended = false;
    OpenLoanGrid(*d, [&](GridWindow& window) {
      QTableWidget& table = *window.Table();
      table.setFocus();
      // From the present figures' cell, 8 % and 100,000, one down and one right.
      EXPECT_EQ(table.currentRow(), 4);
      EXPECT_EQ(table.currentColumn(), 1);
      QTest::keyClick(&table, Qt::Key_Down);
      QTest::keyClick(&table, Qt::Key_Right);
      take(table);
      ended = !window.isVisible();
      if (!ended) window.reject();
    });
    EXPECT_TRUE(ended) << "the window ends with the cell";
    EXPECT_EQ(d->EditText(103), "8.50");
    EXPECT_EQ(d->EditText(104), "110000.00");
    EXPECT_EQ(d->EditText(102), "360") << "the other boxes as typed";
  }
}

// The present figures' cell is marked only where both figures are on the
// grid; otherwise the heading says where they fall among the rows and columns.
TEST_F(SolveDialogs, ThePresentFiguresCellIsMarkedOnlyWhereItIsOnTheGrid) {
  const struct {
    const char *rate, *amount;
    int row, column;  // the cell marked; -1: none
    std::string said;
  } cases[] = {
      {"8", "100000", 4, 1, ""},
      {"8.2", "100000", -1, -1,
       "Interest rate as it stands, 8.20, lies between the rows 8.00 and 8.50."},
      {"8", "96000", -1, -1,
       "Amount of loan as it stands, 96000.00, lies between the columns 90000.00 and 100000.00."},
      {"5.5", "120000", -1, -1,
       "Interest rate as it stands, 5.50, lies before the first of the rows, 6.00. Amount of loan "
       "as it stands, 120000.00, lies beyond the last of the columns, 110000.00."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rate) + " " + c.amount);
    std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
    d->show();
    TypeLoan(*d);
    Type(*d, 103, c.rate);
    Type(*d, 104, c.amount);
    std::vector<std::pair<int, int>> marked;
    std::vector<std::string> said;
    OpenLoanGrid(*d, [&](GridWindow& window) {
      QTableWidget& table = *window.Table();
      for (int r = 0; r < table.rowCount(); ++r)
        for (int col = 0; col < table.columnCount(); ++col)
          if (table.item(r, col)->font().bold()) marked.emplace_back(r, col);
      for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && label->text().contains("as it stands"))
          said.push_back(label->text().toStdString());
      window.reject();
    });
    using Cells = std::vector<std::pair<int, int>>;
    const Cells cell = c.row < 0 ? Cells{} : Cells{{c.row, c.column}};
    EXPECT_EQ(marked, cell);
    EXPECT_EQ(said, c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said});
  }
}

// A starter whose thread waits before it works: a grid that takes long
// enough on any machine for its progress to show.
std::thread SlowStart(std::function<void()> work) {
  return std::thread([work = std::move(work)] {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    work();
  });
}

// Cancel in the progress window returns to the ranges as they were typed;
// the window opens again with the ranges of its last OK, from the dialog's
// own menu, and from another box's menu with that box in the rows.
TEST_F(SolveDialogs, TheRangesLastForTheSessionAndCancellingTheProgressReturnsToThem) {
  std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
  d->show();
  TypeLoan(*d);
  std::vector<std::string> typed, returned, reopened, fromTerm;
  bool progressShown = false;
  WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
    ask.OutcomeBox()->setCurrentIndex(1);
    SetRanges(ask, {{loan_field::kRate, "Interest rate"}, {loan_field::kAmount, "Amount of loan"}},
              {"7", "9", "0.25", "90000", "110000", "5000"});
    typed = Offered(ask);
    WhenModal<QProgressDialog>([&](QProgressDialog& progress) {
      progressShown = true;
      progress.cancel();
      WhenModal<WhatIfDialog>([&](WhatIfDialog& again) {
        returned = Offered(again);
        again.reject();
      });
    });
    ask.Buttons()->button(QDialogButtonBox::Ok)->click();
  });
  OpenWhatIfGrid(*d, static_cast<int>(loan_field::kRate), {1, SlowStart});
  EXPECT_TRUE(progressShown);
  ASSERT_EQ(typed.size(), 9u);
  EXPECT_EQ(returned, typed);

  WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
    reopened = Offered(ask);
    ask.reject();
  });
  OpenWhatIfGrid(*d, -1);
  EXPECT_EQ(reopened, typed);

  WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
    fromTerm = Offered(ask);
    ask.reject();
  });
  OpenWhatIfGrid(*d, static_cast<int>(loan_field::kTerm));
  // The term of 360 months over 120 to 360 by 60, the amount as last used.
  EXPECT_EQ(fromTerm,
            (std::vector<std::string>{typed[0], "Term of loan in months", "120", "360", "60",
                                      "Amount of loan", "90000", "110000", "5000"}));
}

// The boxes offered for the rows and the columns come in the order in
// which the loan's dialog shows them: its left side top to bottom, the
// payment last there, then the additional principal line by line.
TEST_F(SolveDialogs, TheBoxListsFollowTheInputDialogsOrder) {
  std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
  d->show();
  TypeLoan(*d);
  std::vector<std::string> rows, columns;
  WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
    for (int i = 0; i < ask.OutcomeBox()->count(); ++i) {
      ask.OutcomeBox()->setCurrentIndex(i);
      if (ask.Choice().calculator == &kAmortizationDeclaration) break;
    }
    for (int i = 0; i < ask.Rows().box->count(); ++i)
      rows.push_back(ask.Rows().box->itemText(i).toStdString());
    for (int i = 0; i < ask.Columns().box->count(); ++i)
      columns.push_back(ask.Columns().box->itemText(i).toStdString());
    ask.reject();
  });
  OpenWhatIfGrid(*d, static_cast<int>(loan_field::kRate));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Interest rate", "Amount of loan", "Month of first payment",
                      "Term of loan in months", "Year of first payment",
                      "Days between date of loan and first payment", "Monthly payment", "Monthly",
                      "Month the monthly additional principal starts",
                      "Year the monthly additional principal starts", "Annually",
                      "Month the annual additional principal starts",
                      "Year the annual additional principal starts", "One Time",
                      "Month the one-time additional principal is paid",
                      "Year the one-time additional principal is paid"}));
  EXPECT_EQ(columns, rows);
}

// The qualifier's found loan carried into the loan's input dialog: only
// after Calculate, the maximum loan, the rate and the term in months; the
// loan's stored file changes only with OK there.
TEST_F(SolveDialogs, TheQualifiersLoanOpensInTheLoanDialogAndIsStoredOnlyOnOk) {
  test::WriteFile(LoanAmortForm().storedFile, "");
  std::unique_ptr<InputFormDialog> d = InputOf(kQualifierDeclaration);
  d->show();
  const auto menuEntry = [&](std::function<void(QAction&)> use) {
    WithMenu(d.get(), RightClick, [&](QMenu& menu) {
      QAction* open = Entry(menu, kOpenAsLoanText);
      ASSERT_NE(open, nullptr);
      use(*open);
    });
  };
  const auto firstEntry = [&](std::function<void(QAction&)> use) {
    WithMenu(d.get(), RightClick, [&](QMenu& menu) {
      QAction* open = Entry(menu, std::string(kOpenAsLoanText) + kCalculateFirstText);
      ASSERT_NE(open, nullptr);
      use(*open);
    });
  };
  firstEntry([](QAction& open) { EXPECT_FALSE(open.isEnabled()) << "nothing calculated yet"; });
  for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
           {101, "60000"}, {102, "300"}, {103, ".36"}, {104, "8"}, {105, "30"}})
    Type(*d, id, text);
  d->Command(loanqual::kCalculate);
  ASSERT_EQ(d->EditText(108), "170355");

  std::vector<std::string> seen;
  int runs = 0;
  bool pressOk = false;
  ScriptModalRuns([&](Dialog& loan) {
    ++runs;
    EXPECT_NE(dynamic_cast<LoanAmort*>(&loan), nullptr);
    seen = {loan.EditText(104), loan.EditText(103), loan.EditText(102), loan.EditText(106)};
    EXPECT_EQ(FileText(LoanAmortForm().storedFile), "") << "not stored while it is open";
    if (!pressOk) return kIdCancel;
    loan.Command(LoanAmort::kCalculate);
    loan.Command(kIdOk);
    return loan.Result();
  });
  const auto open = [&](QAction& entry) {
    ASSERT_TRUE(entry.isEnabled());
    entry.trigger();
  };
  menuEntry(open);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"170355", "8", "360", "1250.00"}));
  EXPECT_EQ(FileText(LoanAmortForm().storedFile), "") << "Cancel stores nothing";

  pressOk = true;
  WithMenu(d->EditControl(101), RightClick, [&](QMenu& menu) {
    QAction* entry = Entry(menu, kOpenAsLoanText);
    ASSERT_NE(entry, nullptr) << "in the boxes' menus too";
    open(*entry);
  });
  EXPECT_EQ(runs, 2);
  // The term, the rate and the amount, as the file's lines of the loan keep them.
  std::vector<std::string> lines;
  std::istringstream stored(FileText(LoanAmortForm().storedFile));
  for (std::string line; std::getline(stored, line);)
    lines.push_back(line.substr(0, line.find('\r')));
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.begin() + 12),
            (std::vector<std::string>{"360", "8", "170355"}));
}

// The lender's terms of the loan dialog, each as the command line takes it.
LenderTerms TermsOf(std::initializer_list<std::pair<TermKey, const char*>> given) {
  LenderTerms terms;
  for (const auto& [key, text] : given) EXPECT_EQ(TakeTerm(terms, key, text), "") << text;
  return terms;
}

class LenderSolveDialogs : public SolveDialogs {
 protected:
  void TearDown() override {
    LoanLenderTerms() = {};
    SolveDialogs::TearDown();
  }
};

// Under the terms, Solve for… offers the outcomes of the lender's schedule,
// opens with the payoff of the figures as they stand, and fills the box
// with the amount whose payoff meets the target while a cent more does not.
TEST_F(LenderSolveDialogs, SolveForOffersTheLendersOutcomesAndMeetsThePayoff) {
  LoanLenderTerms() = TermsOf({{TermKey::Basis, "actual/365"},
                               {TermKey::Frequency, "biweekly"},
                               {TermKey::PayoffOn, "1998-01-01"}});
  std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
  d->show();
  TypeLoan(*d);
  const std::vector<std::string> typed = d->EditTexts();
  auto payoffOf = [&](const std::string& amount) {
    std::vector<std::string> boxes = typed;
    boxes[loan_field::kAmount] = amount;
    const LenderSchedule s = RunLenderTerms(boxes, false, LoanLenderTerms());
    EXPECT_TRUE(s.refusals.empty()) << amount;
    return PayoffOn(s, *s.loan.payoffOn).amount;
  };
  std::vector<std::string> offered;
  std::string opened;
  WithMenu(d->EditControl(104), RightClick, [&](QMenu& menu) {
    Choose(menu, "Sol&ve for Amount of loan\u2026", [&] {
      auto* t = Modal<SolveTargetDialog>();
      ASSERT_NE(t, nullptr);
      for (int i = 0; i < t->OutcomeBox()->count(); ++i)
        offered.push_back(t->OutcomeBox()->itemText(i).toStdString());
      t->OutcomeBox()->setCurrentIndex(
          t->OutcomeBox()->findText("Payoff on the date (Loan amortization)"));
      opened = t->ValueBox()->text().toStdString();
      t->ValueBox()->selectAll();
      QTest::keyClicks(t->ValueBox(), "80000");
      t->Buttons()->button(QDialogButtonBox::Ok)->click();
    });
  });
  EXPECT_NE(std::find(offered.begin(), offered.end(),
                      "Months saved (Additional principal "
                      "comparison)"),
            offered.end());
  EXPECT_EQ(std::find(offered.begin(), offered.end(),
                      "Months until it is paid off (Loan "
                      "amortization)"),
            offered.end())
      << "the classic outcomes are not offered under the terms";
  EXPECT_EQ(opened, CentsText(payoffOf("100000")));
  const std::string answer = d->EditText(104);
  ASSERT_NE(answer, "100000") << ::testing::PrintToString(messages);
  const long long cents = std::llround(std::stod(answer) * 100);
  EXPECT_LE(payoffOf(answer), 8000000);
  EXPECT_GT(payoffOf(CentsText(cents + 1)), 8000000);
}

// Under the terms, each cell of the what-if grid is the lender's schedule
// with its figures, and the saved grid names the terms as the command line
// writes them.
TEST_F(LenderSolveDialogs, TheGridsCellsAreTheLendersScheduleWithTheirFigures) {
  LoanLenderTerms() =
      TermsOf({{TermKey::Basis, "actual/365"}, {TermKey::Frequency, "accelerated-biweekly"}});
  std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
  d->show();
  TypeLoan(*d);
  const std::vector<std::string> typed = d->EditTexts();
  std::vector<std::string> rows, cells;
  std::string text;
  ScriptModalRuns([&](Dialog& save) {
    save.SetEditText(SaveDial::kNameEdit, "grid.txt");
    save.Command(kIdOk);
    return save.Result();
  });
  WithMenu(d->EditControl(103), RightClick, [&](QMenu& menu) {
    Choose(menu, kWhatIfMenuText, [&] {
      WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
        ask.OutcomeBox()->setCurrentIndex(
            ask.OutcomeBox()->findText("Months saved (Additional principal comparison)"));
        ASSERT_GE(ask.OutcomeBox()->currentIndex(), 0);
        ask.ColumnsOn()->setChecked(false);
        WhenModal<GridWindow>([&](GridWindow& window) {
          QTableWidget& table = *window.Table();
          for (int r = 0; r < table.rowCount(); ++r) {
            rows.push_back(table.verticalHeaderItem(r)->text().toStdString());
            cells.push_back(table.item(r, 0)->text().toStdString());
          }
          window.SaveButton()->click();
          text = FileText("grid.txt");
          window.reject();
        });
        ask.Buttons()->button(QDialogButtonBox::Ok)->click();
      });
    });
  });
  ASSERT_EQ(rows.size(), 9u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::string> boxes = typed;
    boxes[loan_field::kRate] = rows[r];
    const std::optional<int> saved =
        LenderMonthsSaved(RunLenderTerms(boxes, false, LoanLenderTerms()));
    ASSERT_TRUE(saved.has_value()) << rows[r];
    EXPECT_EQ(cells[r], std::to_string(*saved)) << rows[r];
  }
  EXPECT_NE(cells.front(), "0") << "paying half every two weeks saves months";
  if (!std::getenv("TB_FEW_PROCESSES")) {
    const std::string cli = std::string(TB_REPORT_BINARY) +
                            " comparison --rate 8 --amount 100000 --month 1 --term 360 --year 1995"
                            " --basis actual/365 --frequency accelerated-biweekly"
                            " --grid rate=6:10:0.5 --outcome months-saved --as save > cli.txt";
    ASSERT_EQ(std::system(cli.c_str()), 0);
    EXPECT_EQ(text, FileText("cli.txt"));
  }
  EXPECT_NE(text.find("Lender's terms: actual/365, accelerated-biweekly\n"), std::string::npos)
      << text;
}

// The what-if window opens with the outcome of its last OK, named by its
// key: the outcomes that the loan offers under the lender's terms are
// others, in other places, than those it offers without them. One not
// offered again gives way to the first.
TEST_F(LenderSolveDialogs, TheOutcomeLastChosenIsTheSameWithTheTermsAndWithout) {
  const LenderTerms biweekly = TermsOf({{TermKey::Frequency, "biweekly"}});
  // A session of the loan's dialog under `terms`: the what-if window from
  // the rate's menu, the outcome it opens with, `choose` chosen and OK.
  auto session = [&](const LenderTerms& terms, const std::string& choose) {
    LoanLenderTerms() = terms;
    std::unique_ptr<InputFormDialog> d = InputOf(kLoanDeclaration);
    d->show();
    TypeLoan(*d);
    std::string opened;
    WhenModal<WhatIfDialog>([&](WhatIfDialog& ask) {
      QComboBox& outcome = *ask.OutcomeBox();
      opened = outcome.currentText().toStdString();
      outcome.setCurrentIndex(outcome.findText(QString::fromStdString(choose)));
      EXPECT_EQ(outcome.currentText().toStdString(), choose);
      ask.ColumnsOn()->setChecked(false);
      WhenModal<GridWindow>([](GridWindow& window) { window.reject(); });
      ask.Buttons()->button(QDialogButtonBox::Ok)->click();
    });
    OpenWhatIfGrid(*d, static_cast<int>(loan_field::kRate));
    return opened;
  };
  const std::string interest = "Total interest (Loan amortization)";
  const std::string saved = "Months saved (Additional principal comparison)";
  const std::string months = "Months until it is paid off (Loan amortization)";
  const std::string first = session(biweekly, interest);
  EXPECT_EQ(session({}, saved), interest);
  EXPECT_EQ(session(biweekly, interest), saved);
  EXPECT_EQ(session({}, months), interest);
  // The months until it is paid off are not offered under the terms.
  EXPECT_EQ(session(biweekly, saved), first);
}

}  // namespace
}  // namespace tb
