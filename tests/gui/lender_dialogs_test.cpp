// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan under lender's terms through the real widgets: the terms' window
// from the loan dialog's menu and Ctrl+T, its refusals naming their boxes,
// "loanterm.txt" beside "loandat.dll", the dated schedule, its PDF and the
// comparison held to the command line's bytes, the payoff on a date and the
// statement check with the columns and dates that its file cannot give.
// TB_RENDER_DIR, where set, receives the windows as PNGs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "app/launcher_commands.h"
#include "gui/test_support.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/comparison.h"
#include "loans/lender_schedule_dialogs.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_input.h"
#include "loans/more_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/save_dialog.h"
#include "platform/edit.h"
#include "platform/list_box.h"

namespace tb {
namespace {

using test::FileText;
using test::Later;
using test::WriteFile;
using Texts = std::vector<std::string>;

// 100,000 at 6 % over 30 years, the first payment on 15 February 2027.
const std::vector<std::pair<int, std::string>> kLoan = {
    {103, "6"}, {104, "100000"}, {102, "360"}, {101, "2"}, {105, "2027"}, {106, "599.55"}};
const char* const kLoanFlags =
    " --rate 6 --amount 100000 --term 360 --month 2 --year 2027 --payment 599.55";

Texts LoanTexts(const std::vector<std::pair<int, std::string>>& boxes = kLoan) {
  Texts texts(loan_field::kCount);
  for (const auto& [id, text] : boxes) texts.at(LoanAmortForm().FieldIndex(id)) = text;
  return texts;
}

LenderTerms Terms(const std::vector<std::pair<TermKey, std::string>>& given) {
  LenderTerms terms;
  for (const auto& [key, text] : given) EXPECT_EQ(TakeTerm(terms, key, text), "") << text;
  return terms;
}

const std::vector<std::pair<TermKey, std::string>> kActual365 = {{TermKey::LoanDate, "2027-01-15"},
                                                                 {TermKey::FirstDate, "2027-02-15"},
                                                                 {TermKey::Basis, "actual/365"}};

template <typename W>
W* Modal() {
  return dynamic_cast<W*>(QApplication::activeModalWidget());
}

// What `command` writes on its standard output.
std::string Report(const std::string& arguments) {
  const std::string command = std::string(TB_REPORT_BINARY) + arguments + " >cli.txt 2>cli.err";
  EXPECT_NE(std::system(command.c_str()), -1);
  return FileText("cli.txt");
}

void Render(QWidget& window, const char* name) {
  if (const char* dir = std::getenv("TB_RENDER_DIR"))
    window.grab().save(QString::fromUtf8(dir) + "/" + name);
}

void Type(QWidget* box, const std::string& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->clear();
  if (auto* list = qobject_cast<QPlainTextEdit*>(box)) list->clear();
  const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i) QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, lines[i]);
  }
}

void Choose(QWidget* box, const std::string& word) {
  auto* combo = qobject_cast<QComboBox*>(box);
  ASSERT_NE(combo, nullptr);
  const int at = combo->findData(QString::fromStdString(word));
  ASSERT_GE(at, 0) << word;
  combo->setCurrentIndex(at);
  combo->activated(at);
}

void PressOk(LenderTermsDialog& d) { d.Buttons()->button(QDialogButtonBox::Ok)->click(); }

// Runs `use` on the modal window of type W once it is open (the menu's
// entries run once their menu has closed).
template <typename W>
void WhenOpen(std::function<void(W&)> use, int tries = 100) {
  Later(tries == 100 ? 0 : 5, [use = std::move(use), tries] {
    if (W* w = Modal<W>()) return use(*w);
    if (tries > 0) WhenOpen<W>(use, tries - 1);
  });
}

// The entry `text` of the context menu of `widget`, triggered; `next` runs
// once the event loop turns again (inside what the entry opens).
void ChooseFromMenu(QWidget* widget, const std::string& text, std::function<void()> next) {
  bool found = false;
  Later(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (a->text().toStdString() == text) {
        found = true;
        Later(0, next);
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    menu->close();
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                          widget->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(widget, &click);
  EXPECT_TRUE(found) << text;
}

// Chooses "Check a statement…" in the menu of `schedule`, describes the file
// in the window that asks (`describe`, then OK) and hands the window of the
// result to `use`.
void CheckFromMenu(QWidget& schedule, std::function<void(StatementOptionsDialog&)> describe,
                   std::function<void(StatementCheckDialog&)> use) {
  ChooseFromMenu(&schedule, kCheckStatementMenuText, [describe, use] {
    WhenOpen<StatementOptionsDialog>([describe, use](StatementOptionsDialog& asked) {
      describe(asked);
      WhenOpen<StatementCheckDialog>(use);
      asked.Buttons()->button(QDialogButtonBox::Ok)->click();
    });
  });
}

// The text of the PDF file `path`, laid out.
std::string PdfText(const std::string& path) {
  std::string out;
  if (FILE* p = popen(("pdftotext -layout '" + path + "' -").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

class LenderDialogs : public test::PrintingFixture {
 protected:
  LenderDialogs() : PrintingFixture({&LoanAmortXfer(), &moreXfer()}) {}
  void SetUp() override {
    PrintingFixture::SetUp();
    LoanLenderTerms() = {};
  }
  void TearDown() override {
    LoanLenderTerms() = {};
    SetStatementFileChooser({});
    PrintingFixture::TearDown();
  }
  // The loan accepted under `terms`, as the loan dialog's OK leaves it.
  static void Accept(const LenderTerms& terms, const Texts& texts = LoanTexts()) {
    LoanAmortXfer().SetAll(texts);
    LoanLenderTerms() = terms;
  }
};

TEST_F(LenderDialogs, TheTermsWindowRefusesAsTheEngineDoesNamingTheBox) {
  struct Case {
    TermKey key;
    std::string text;  // typed, or the word chosen
    std::string message;
  };
  const Case cases[] = {
      {TermKey::LoanDate, "2027-2-3", "Date of the loan: \"2027-2-3\" is not YYYY-MM-DD."},
      {TermKey::RateChange, "2030-01-01=5\n2031-01-01=5x", "Rate changes: line 2: the rate "},
      {TermKey::RateChange, "2031-01-01=5.5.5",
       "Rate changes: The rate \"5.5.5\" of the rate change on 2031-01-01 is not a decimal "
       "number."},
      {TermKey::LoanDate, "2027-02-30", "Date of the loan: "},
      {TermKey::FirstDate, "2027-03-15", "First payment: "},
      {TermKey::Skip, "2027-03-15\n2027-03-16", "Payment holidays: "},
      {TermKey::Lump, "2026-01-01=500", "Lump sums: "},
      {TermKey::Compounding, "semi-annual", "Compounding: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.clear();
    LenderTermsDialog d(nullptr, LoanTexts(), Terms({{TermKey::FirstDate, "2027-02-15"}}));
    if (c.key == TermKey::Compounding) Choose(d.Box(TermKey::Basis), "actual/365");
    if (qobject_cast<QComboBox*>(d.Box(c.key)))
      Choose(d.Box(c.key), c.text);
    else
      Type(d.Box(c.key), c.text);
    d.show();
    PressOk(d);
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, c.message.size()), c.message) << messages[0];
    // The engine's own sentence follows the box's name.
    if (c.message.back() == ' ') {
      EXPECT_GT(messages[0].size(), c.message.size() + 10);
    }
    EXPECT_TRUE(d.Box(c.key)->hasFocus() || !QApplication::focusWidget());
  }
  // Every term taken, OK closes with them.
  messages.clear();
  LenderTermsDialog d(nullptr, LoanTexts(), {});
  EXPECT_FALSE(d.Given()->isChecked());
  Type(d.Box(TermKey::LoanDate), "2027-01-15");
  EXPECT_TRUE(d.Given()->isChecked()) << "a term typed puts the loan under terms";
  Choose(d.Box(TermKey::Frequency), "biweekly");
  Choose(d.Box(TermKey::Basis), "actual/actual");
  Type(d.Box(TermKey::Lump), "2028-01-01=1000\n\n2029-01-01=2000.50");
  Type(d.Box(TermKey::RateChange), "2032-02-01=7");
  PressOk(d);
  EXPECT_EQ(d.result(), QDialog::Accepted) << (messages.empty() ? "" : messages[0]);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(LoanTermsFileText(d.Terms()),
            "loan-date=2027-01-15\nfrequency=biweekly\nbasis=actual/actual\ncompounding=period\n"
            "payment-rounding=cent\nrate-change=2032-02-01=7\non-rate-change=reamortize\n"
            "lump=2028-01-01=1000\nlump=2029-01-01=2000.50\n");
}

TEST_F(LenderDialogs, TheLoanDialogOpensTheTermsByItsMenuAndCtrlTAndKeepsThemBesideItsFile) {
  std::unique_ptr<Dialog> d = MakeLauncherDialog(103, nullptr);
  auto* loan = dynamic_cast<LoanAmort*>(d.get());
  ASSERT_NE(loan, nullptr);
  int opened = 0;
  ScriptModalRuns([&](Dialog& run) {
    for (const auto& [id, text] : kLoan) run.SetEditText(id, text);
    run.show();
    run.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&run));
    // The menu of a box, then the key: each opens the terms on the boxes.
    ChooseFromMenu(run.EditControl(104), kLenderTermsMenuText, [&] {
      WhenOpen<LenderTermsDialog>([&](LenderTermsDialog& w) {
        auto* t = &w;
        ++opened;
        Type(t->Box(TermKey::LoanDate), "2027-01-15");
        Type(t->Box(TermKey::FirstDate), "2027-02-15");
        t->Buttons()->button(QDialogButtonBox::Cancel)->click();
      });
    });
    EXPECT_FALSE(loan->Terms().given) << "Cancel keeps none";
    WhenOpen<LenderTermsDialog>([&](LenderTermsDialog& t) {
      ++opened;
      Type(t.Box(TermKey::LoanDate), "2027-01-15");
      Type(t.Box(TermKey::FirstDate), "2027-02-15");
      Choose(t.Box(TermKey::Basis), "actual/365");
      PressOk(t);
    });
    run.EditControl(103)->setFocus();
    QTest::keyClick(run.EditControl(103), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(run.EditText(103), "6") << "Ctrl+T types nothing";
    run.Command(kIdOk);
    return run.Result();
  });
  ASSERT_EQ(d->Execute(), kIdOk);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(messages.empty()) << messages[0];
  EXPECT_TRUE(LoanLenderTerms().given);
  EXPECT_EQ(FileText(kLoanTermsFile),
            "loan-date=2027-01-15\nfirst-date=2027-02-15\nfrequency=monthly\nbasis=actual/365\n"
            "compounding=period\npayment-rounding=cent\non-rate-change=reamortize\n");
  // "loandat.dll" keeps its fifteen lines, the same as without terms.
  EXPECT_EQ(FileText("loandat.dll"), StoredFileText(LoanAmortForm(), LoanTexts()));
  const std::string stored = FileText("loandat.dll");
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 15);

  // The next opening reads the file back; a line that is no term is passed over.
  WriteFile(kLoanTermsFile, "basis=30/360\nfrequency=weekly\ncolour=blue\nskip=2027-2-3\n");
  LoanLenderTerms() = {};
  LoanAmort again(nullptr, 3);
  again.Create();
  EXPECT_TRUE(again.Terms().given);
  EXPECT_EQ(again.Terms().basis, Basis::Thirty360);
  EXPECT_EQ(again.Terms().frequency, Frequency::Weekly);
  EXPECT_TRUE(again.Terms().skips.empty());
  // A file past its bound is none of ours: the record's terms stand.
  WriteFile(kLoanTermsFile, "basis=30/360\n" + std::string(kLoanTermsFileBound, '\n'));
  LoanAmort big(nullptr, 3);
  big.Create();
  EXPECT_FALSE(big.Terms().given);
}

TEST_F(LenderDialogs, UnderTermsCalculateAndOkFollowTheEngine) {
  LoanAmort d(nullptr, 3);
  d.Create();
  for (const auto& [id, text] : kLoan) d.SetEditText(id, text);
  d.SetEditText(106, "");
  ScriptModalRuns([](Dialog& run) { return run.Result(); });
  Later(0, [] {
    if (auto* t = Modal<LenderTermsDialog>()) {
      Type(t->Box(TermKey::LoanDate), "2027-01-15");
      Type(t->Box(TermKey::FirstDate), "2027-02-15");
      Choose(t->Box(TermKey::Basis), "actual/365");
      PressOk(*t);
    }
  });
  d.OpenLenderTerms();
  d.Command(LoanAmort::kCalculate);
  // The level payment of 100,000 at 6 % over 360 months: 599.55.
  EXPECT_EQ(d.EditText(106), "599.55");
  EXPECT_EQ(d.EditText(104), "100000");
  // The days box cannot stand beside the terms: OK refuses, no terms kept.
  d.SetEditText(117, "10");
  d.Command(kIdOk);
  EXPECT_EQ(d.Result(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("loan's date"), std::string::npos) << messages[0];
  EXPECT_FALSE(LoanLenderTerms().given);
}

TEST_F(LenderDialogs, TheScheduleAndTheComparisonShowWhatTheCommandLineWrites) {
  LenderTerms terms = Terms(kActual365);
  EXPECT_EQ(TakeTerm(terms, TermKey::Frequency, "biweekly"), "");
  EXPECT_EQ(TakeTerm(terms, TermKey::Lump, "2028-03-01=5000"), "");
  EXPECT_EQ(TakeTerm(terms, TermKey::Skip, "2027-03-29"), "");
  Accept(terms);
  const std::string flags = std::string(kLoanFlags) +
                            " --loan-date 2027-01-15 --first-date 2027-02-15 --basis actual/365"
                            " --frequency biweekly --lump 2028-03-01=5000 --skip 2027-03-29";
  AmortSchedule d(nullptr, 15);
  d.Create();
  d.show();
  QApplication::processEvents();
  Render(d, "lender_schedule.png");
  std::string shown = ScreenLine(100, d.windowTitle().toStdString());
  for (int id : {102, 101, 108, 106, 107})
    for (const std::string& item : d.ListBoxControl(id)->Items()) shown += ScreenLine(id, item);
  EXPECT_EQ(shown, Report(" amortization" + flags + " --as screen"));
  EXPECT_EQ(
      d.windowTitle().toStdString().rfind("Loan Amortization Schedule (actual/365, biweekly", 0),
      0u);
  // Rows by their dates: the first from the loan's date, 31 days at 6 %
  // over 365 on 100,000 is 509.59; the holiday pays nothing.
  const Texts rows = d.ListBoxControl(101)->Items();
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0].substr(0, 28), "2027-02-15\t599.55\t509.59\t89.");
  EXPECT_EQ(rows[3].substr(0, 16), "2027-03-29\t0.00\t");

  // Save writes the command line's save, byte for byte.
  ScriptModalRuns([](Dialog& run) {
    if (run.ResourceId() == 29) run.SetEditText(101, "loan.txt");
    run.Command(kIdOk);
    return run.Result();
  });
  d.Command(AmortSchedule::kSave);
  EXPECT_EQ(FileText("loan.txt"), Report(" amortization" + flags + " --as save"));

  // The comparison, under the same terms with the lump sum as the addition.
  std::string compared;
  ScriptModalRuns([&](Dialog& run) {
    for (int id : kComparisonBoxIds) compared += ScreenLine(id, run.EditText(id));
    run.Command(kIdOk);
    return run.Result();
  });
  d.Command(AmortSchedule::kMoreInfo);
  std::string cli;
  const std::string report = Report(" comparison" + flags + " --as screen");
  for (int id : kComparisonBoxIds) {
    const std::string head = std::to_string(id) + "\t";
    const std::size_t at = report.find("\n" + head) + 1;
    cli += report.substr(at, report.find('\n', at) + 1 - at);
  }
  EXPECT_EQ(compared, cli);
  EXPECT_TRUE(messages.empty());

  // Without terms the classic rows are back.
  LoanLenderTerms() = {};
  AmortSchedule classic(nullptr, 15);
  classic.Create();
  EXPECT_EQ(classic.ListBoxControl(101)->Items().front().substr(0, 7), "2/2027\t");
}

TEST_F(LenderDialogs, PayoffOnADateShowsTheAmountAndTheInterestPerDay) {
  Accept(Terms(kActual365));
  AmortSchedule d(nullptr, 15);
  d.Create();
  d.show();
  std::string first, refused;
  ChooseFromMenu(d.TableControl(101), kPayoffMenuText, [&] {
    WhenOpen<PayoffDialog>([&](PayoffDialog& w) {
      auto* p = &w;
      Type(p->DateBox(), "2027-02-11");
      QTest::keyClick(p->DateBox(), Qt::Key_Return);
      first = p->Result()->text().toStdString();
      Render(*p, "payoff.png");
      Type(p->DateBox(), "2027-01-14");
      p->WorkOut()->click();
      refused = p->Result()->text().toStdString();
      p->reject();
    });
  });
  // 27 days from the loan's date: 100,000 x 6 % x 27 / 365 = 443.84; a day
  // of it is 16.44.
  EXPECT_EQ(first, "Payoff on 2027-02-11: 100443.84\nInterest per day: 16.44");
  EXPECT_NE(refused.find("2027-01-14"), std::string::npos) << refused;
}

TEST_F(LenderDialogs, CheckAStatementSaysWhereItPartsFromTheSchedule) {
  Accept(Terms(kActual365));
  AmortSchedule d(nullptr, 15);
  d.Create();
  d.show();
  const std::string head = "Date,Payment,Interest,Principal,Balance\n";
  const std::string good = head +
                           "2027-02-15,599.55,509.59,89.96,99910.04\n"
                           "2027-03-15,\"$599.55\",459.86,139.69,\"99,770.35\"\n";
  const std::string wrong = head +
                            "2027-02-15,599.55,509.59,89.96,99910.04\n"
                            "2027-03-15,599.55,459.87,139.68,99770.36\n";
  // Under the monthly basis the first interest is half a year's twelfth.
  const std::string monthly = head + "2027-02-15,599.55,500.00,99.55,99900.45\n";
  WriteFile("good.csv", good);
  WriteFile("wrong.csv", wrong);
  WriteFile("monthly.csv", monthly);
  WriteFile("nul.csv", head + "2027-02-15,599.55," + std::string(1, '\0') + "\n");
  struct Case {
    const char* file;
    bool agrees;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"good.csv", true, {"Every row of the statement (2 rows) agrees"}},
      {"wrong.csv",
       false,
       {"line 3, 2027-03-15", "interest: 459.87 on the statement, 459.86 in the schedule (+0.01)",
        "balance: 99770.36", "No other basis"}},
      {"monthly.csv", false, {"line 2", "under the interest basis monthly"}},
      {"nul.csv", false, {"cannot be read: nul.csv, line 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SetStatementFileChooser([&c](QWidget*) { return QString::fromUtf8(c.file); });
    std::string verdict, text;
    CheckFromMenu(
        d, [](StatementOptionsDialog&) {},
        [&](StatementCheckDialog& s) {
          verdict = s.Verdict()->text().toStdString();
          text = s.Text()->toPlainText().toStdString();
          if (std::string(c.file) == "wrong.csv") Render(s, "statement_check.png");
          s.reject();
        });
    EXPECT_EQ(verdict.find("does not agree") == std::string::npos, c.agrees) << verdict;
    for (const std::string& words : c.says) EXPECT_NE(text.find(words), std::string::npos) << text;
  }
  // Cancel in the file's window checks nothing.
  SetStatementFileChooser([](QWidget*) { return QString(); });
  bool opened = false;
  Later(0, [&] {
    if (auto* s = Modal<StatementOptionsDialog>()) opened = true, s->reject();
    if (auto* s = Modal<StatementCheckDialog>()) opened = true, s->reject();
  });
  CheckStatementAsked(d);
  EXPECT_FALSE(opened);
}

TEST_F(LenderDialogs, TheStatementWindowTakesTheColumnsAndDatesThatTheFileCannotGive) {
  Accept(Terms(kActual365));
  AmortSchedule d(nullptr, 15);
  d.Create();
  d.show();
  // A bank's export whose titles name no column and whose dates are day first.
  WriteFile("bank.csv",
            "Datum;Rate;Zins;Tilgung;Restschuld\n"
            "15/02/2027;599.55;509.59;89.96;99910.04\n"
            "15/03/2027;599.55;459.86;139.69;99770.35\n");
  SetStatementFileChooser([](QWidget*) { return QStringLiteral("bank.csv"); });
  const std::string all = "date,payment,interest,principal,balance";
  struct Case {
    std::string columns;
    const char* dates;  // the choice of the date box; "" its first
    bool agrees;
    const char* says;
  };
  const Case cases[] = {
      {"", "", false, "cannot be read: bank.csv"},
      {all, "", false, "cannot be read: bank.csv, line 2"},
      {all, "DD/MM/YYYY", true, "Every row of the statement (2 rows) agrees"},
      {"date,,interest,,balance", "DD/MM/YYYY", true, "Every row of the statement (2 rows)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns + " " + c.dates);
    std::string verdict, text, head;
    CheckFromMenu(
        d,
        [&](StatementOptionsDialog& asked) {
          for (QLabel* label : asked.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Its first line")))
              head = label->text().toStdString();
          Type(asked.Columns(), c.columns);
          if (*c.dates) Choose(asked.DateFormat(), c.dates);
          if (*c.dates) Render(asked, "statement_options.png");
        },
        [&](StatementCheckDialog& s) {
          verdict = s.Verdict()->text().toStdString();
          text = s.Text()->toPlainText().toStdString();
          s.reject();
        });
    EXPECT_EQ(head, "Its first line: Datum;Rate;Zins;Tilgung;Restschuld");
    EXPECT_EQ(verdict.find("does not agree") == std::string::npos, c.agrees) << verdict;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
  }
  EXPECT_TRUE(messages.empty()) << messages[0];

  // Columns that the command line refuses are refused on OK, naming the box;
  // the window stays open and nothing is checked.
  bool open = false;
  ChooseFromMenu(&d, kCheckStatementMenuText, [&] {
    WhenOpen<StatementOptionsDialog>([&](StatementOptionsDialog& asked) {
      Type(asked.Columns(), "date,amount");
      asked.Buttons()->button(QDialogButtonBox::Ok)->click();
      open = asked.isVisible() && asked.Columns()->hasFocus();
      asked.reject();
    });
  });
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Columns: \"amount\" is not one of date, payment, interest, principal, balance.");
}

TEST_F(LenderDialogs, SaveAsPdfWritesTheScheduleUnderTheTermsAsTheCommandLineDoes) {
  LenderTerms terms = Terms(kActual365);
  EXPECT_EQ(TakeTerm(terms, TermKey::Lump, "2028-03-01=5000"), "");
  Accept(terms);
  AmortSchedule d(nullptr, 15);
  d.Create();
  d.show();
  ScriptModalRuns([](Dialog& run) {
    if (run.ResourceId() == SavePdfDial::kResource) run.SetEditText(SaveDial::kNameEdit, "lender");
    run.Command(kIdOk);
    return run.Result();
  });
  ChooseFromMenu(d.TableControl(101), kPdfMenuText, [] {});
  EXPECT_TRUE(messages.empty()) << messages[0];
  const std::string saved = PdfText("lender.pdf");
  Report(" amortization" + std::string(kLoanFlags) +
         " --loan-date 2027-01-15 --first-date 2027-02-15 --basis actual/365"
         " --lump 2028-03-01=5000 --as pdf");
  EXPECT_EQ(saved, PdfText("cli.txt"));
  EXPECT_NE(saved.find("2027-02-15"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Lump sums:"), std::string::npos) << saved;
}

TEST_F(LenderDialogs, TheTermsWindowLooksAsItShould) {
  LenderTermsDialog d(nullptr, LoanTexts(),
                      Terms({{TermKey::LoanDate, "2027-01-15"},
                             {TermKey::Frequency, "biweekly"},
                             {TermKey::Basis, "actual/365"},
                             {TermKey::Lump, "2028-03-01=5000"},
                             {TermKey::Skip, "2027-03-29"}}));
  d.show();
  EXPECT_TRUE(d.Given()->isChecked());
  // The defaults shown: the first payment's day from the boxes, the words' first.
  EXPECT_EQ(qobject_cast<QLineEdit*>(d.Box(TermKey::FirstDate))->placeholderText(), "2027-02-01");
  EXPECT_EQ(qobject_cast<QComboBox*>(d.Box(TermKey::Compounding))->currentText(),
            "period (default)");
  EXPECT_EQ(qobject_cast<QComboBox*>(d.Box(TermKey::Frequency))->currentText(), "biweekly");
  // Every term has its box and a line of its own on what it does.
  for (const TermSpec& named : TermSpecs()) {
    QWidget* box = d.Box(named.key);
    ASSERT_NE(box, nullptr) << named.name;
    EXPECT_TRUE(box->isVisible()) << named.name;
    EXPECT_FALSE(TermBoxName(named.key).empty());
  }
  EXPECT_GE(d.findChildren<QLabel*>().size(), 2 * TermSpecs().size());
  EXPECT_LE(d.width(), 1024);
  EXPECT_LE(d.height(), 768);
  Render(d, "lender_terms.png");
}

}  // namespace
}  // namespace tb
