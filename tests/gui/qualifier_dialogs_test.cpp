// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The home loan qualifier through the real widgets: the launcher's button,
// the boxes and their order, Calculate and its messages, OK and
// "lonqual.dll", Print from the boxes as they stand, and the help window.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <functional>
#include <map>

#include "app/launcher_commands.h"
#include "controls/help_but.h"
#include "gui/test_support.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_input.h"
#include "loans/loan_qual_dialog.h"
#include "loans/loan_qualifier.h"
#include "loans/max_help_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/owner_draw_button.h"
#include "platform/printer_device.h"
#include "resources/bitmaps.h"

namespace tb {
namespace {

using Texts = std::vector<std::string>;
using Boxes = std::map<int, std::string>;  // control id, text

using test::FileText;
using test::WriteFile;

// The worked example: a month's income is 60000 / 12 = 5000, the ratio allows 5000 * .36 = 1800
// for debt, and the 300 already owed leaves 1500 for the new loan.
const Boxes kWorked = {{101, "60000"}, {102, "300"}, {103, ".36"}, {104, "8"}, {105, "30"}};
// Box 107 is the 1500 left for the full payment and box 106 is 1500 / 1.2 = 1250, its principal
// and interest. Box 108 is the loan that 1250 a month repays at 8% over 30 years, about 170354.4,
// shown rounded up. Boxes 109 and 110 are that loan divided by .95 and by .8.
const Boxes kWorkedResults = {
    {106, "1250"}, {107, "1500"}, {108, "170355"}, {109, "179321"}, {110, "212943"}};
constexpr int kResultIds[] = {106, 107, 108, 109, 110};

class QualifierDialogs : public test::PrintingFixture {
 protected:
  QualifierDialogs() : PrintingFixture({&loanqualXfer(), &LoanAmortXfer()}) {}

  // Types each text into its box as a user would (the filters apply).
  static void Type(Dialog& d, const Boxes& boxes) {
    // The map yields its boxes by ascending id, whatever order a caller lists them in. Each box is
    // emptied first, so the new text replaces the old one, and keys that a filter refuses are
    // simply missing from the result.
    for (const auto& [id, text] : boxes) {
      Edit* e = d.EditControl(id);
      e->clear();
      QTest::keyClicks(e, QString::fromStdString(text));
    }
  }

  // Compares only the boxes listed, so a test that cares about a box staying empty must name it
  // with an empty text.
  static void ExpectBoxes(const Dialog& d, const Boxes& boxes) {
    for (const auto& [id, text] : boxes) EXPECT_EQ(d.EditText(id), text) << "box " << id;
  }
};

TEST_F(QualifierDialogs, TheLauncherOpensItAndCalculateShowsTheWorkedValues) {
  std::unique_ptr<Dialog> d = MakeLauncherDialog(123, nullptr);
  ASSERT_NE(dynamic_cast<loanqual*>(d.get()), nullptr);
  d->Create();
  EXPECT_EQ(d->windowTitle().toStdString(), "Home Loan Qualifier");
  EXPECT_EQ(d->Template().font, DialogFont::MsSansSerif8);
  EXPECT_EQ(d->font().pointSize(), 8);
  Type(*d, kWorked);
  d->Command(loanqual::kCalculate);
  EXPECT_EQ(messages, Texts{});
  ExpectBoxes(*d, kWorked);
  ExpectBoxes(*d, kWorkedResults);
}

TEST_F(QualifierDialogs, TenBoxesInCreationOrderWithTheirFiltersAndLimit) {
  loanqual d(nullptr, 30);
  d.Create();
  std::vector<int> edits;
  for (const Edit* e : d.findChildren<Edit*>()) edits.push_back(e->Id());
  // This creation order is also the order of the texts in the transfer record: the lists given to
  // SetAll() below start with the debt (102), have the income (101) third and the ratio (103)
  // ninth. Moving a box in the template would shift those fields.
  EXPECT_EQ(edits, (std::vector<int>{102, 109, 101, 104, 105, 108, 106, 107, 103, 110}));
  // The input boxes drop the stray characters, so "6a0-000" becomes 60000, while result box 108
  // takes "1a-2" unchanged.
  Type(d, {{101, "6a0-000"}, {103, ".3%6"}, {105, "3 0"}, {108, "1a-2"}});
  ExpectBoxes(d, {{101, "60000"}, {103, ".36"}, {105, "30"}, {108, "1a-2"}});
  // The limit counts one more than the characters a box accepts: 255 admits 254.
  for (int id : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110})
    EXPECT_EQ(d.EditControl(id)->BufferSize(), 255) << id;
}

// A keyboard user types each figure and presses Tab: each lands in its own
// box, and Tab goes on down the screen and then to the buttons at the right.
TEST_F(QualifierDialogs, TabFollowsTheScreenFromTheIncome) {
  loanqual d(nullptr, 30);
  d.Create();
  d.show();
  // Focus exists only in the active window, so the test has to activate the dialog and wait before
  // it asks for the focus widget.
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  EXPECT_EQ(QApplication::focusWidget(), d.Control(101)) << "the dialog opens in the income";
  // The keys go to whichever widget has the focus, not to a box by id, so a wrong tab order would
  // put a figure in the wrong box and fail the comparison with kWorked.
  for (const char* figure : {"60000", "300", ".36", "8", "30"}) {
    QTest::keyClicks(QApplication::focusWidget(), figure);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ExpectBoxes(d, kWorked);
  ASSERT_EQ(QApplication::focusWidget(), d.Control(loanqual::kCalculate));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  ExpectBoxes(d, kWorkedResults);
  // Starts from the Calculate button, which keeps the focus after Space, and ends by wrapping
  // round from the last button, 113, to the income.
  for (int next : {106, 107, 108, 109, 110, kIdOk, 112, 113, 101}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.Control(next)) << "after Tab, control " << next;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), d.Control(113)) << "Shift+Tab goes back";
  d.Command(kIdOk);
  EXPECT_EQ(FileText("lonqual.dll"), "60000\n300\n.36\n8\n30\n") << "the stored file's order";
}

// A screen reader walking the window meets what Tab meets in the same
// order, each box right after the words beside it, though the template
// makes the texts first and the boxes in another order.
// So too on a screen too small for it, where it scrolls.
TEST_F(QualifierDialogs, AScreenReaderMeetsTheControlsAsTheScreenShowsThem) {
  for (const QRect& screen : {QRect(0, 0, 1024, 768), QRect(0, 0, 300, 200)}) {
    SCOPED_TRACE(screen.width());
    SetDesktopSource([screen] { return screen; });
    loanqual d(nullptr, 30);
    d.Create();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&d);
    ASSERT_EQ(window->role(), QAccessible::Dialog);
    // Once it scrolls, the controls stand on what scrolls.
    QWidget* surface = d.Control(101)->parentWidget();
    const int wide = d.DialogUnitsToPixels(0, 0, d.Template().w, 0).width();
    ASSERT_EQ(surface != &d, wide > screen.width()) << "it scrolls where it does not fit";
    if (surface != &d) window = QAccessible::queryAccessibleInterface(surface);
    std::vector<std::string> read;
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(window->indexOfChild(child), i);
      if (child->text(QAccessible::Name).isEmpty()) continue;  // the line between the parts
      const char* kind = child->role() == QAccessible::StaticText     ? "text"
                         : child->role() == QAccessible::EditableText ? "box"
                                                                      : "button";
      read.push_back(std::string(kind) + " " + child->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(read, (Texts{"text Enter annual gross income:",
                           "box Enter annual gross income:",
                           "text Enter monthly debt:",
                           "box Enter monthly debt:",
                           "text Enter debt ratio: (Ex: .36 is 36%)",
                           "box Enter debt ratio: (Ex: .36 is 36%)",
                           "text Enter loan interest rate: (Ex: 8 is 8%)",
                           "box Enter loan interest rate: (Ex: 8 is 8%)",
                           "text Enter term of loan in years:",
                           "box Enter term of loan in years:",
                           "button Calculate Max Payment:",
                           "box Calculate Max Payment:",
                           "text Maximum PITI payment:",
                           "box Maximum PITI payment:",
                           "text Maximum loan or mortgage amount:",
                           "box Maximum loan or mortgage amount:",
                           "text Max purchase price with 5% down:",
                           "box Max purchase price with 5% down:",
                           "text Max purchase price with 20% down:",
                           "box Max purchase price with 20% down:",
                           "button Exit",
                           "button Help",
                           "button Print"}));
    // Tab, as a screen reader walks it, and the widgets themselves keep the
    // template's order.
    EXPECT_EQ(d.findChildren<Edit*>().front()->Id(), 102);
  }
}

TEST_F(QualifierDialogs, RefusedFiguresShowTheirMessagesAndChangeNoBox) {
  loanqual d(nullptr, 30);
  d.Create();
  const Boxes results = {{106, "1"}, {107, "2"}, {108, "3"}, {109, "4"}, {110, "5"}};
  // Four inputs are out of range and only the debt passes. All the faults are reported in one
  // press, with the term's message ahead of the ratio's and the rate's, unlike the order on the
  // screen.
  Type(d, {{101, "750001"}, {102, "300"}, {103, "1.01"}, {104, "20.5"}, {105, "9"}});
  Type(d, results);
  d.Command(loanqual::kCalculate);
  EXPECT_EQ(messages,
            (Texts{"Income must not exceed $750,000", "Term must be 10 to 30 years",
                   "Ratio must be between 0 and 1", "Interest rate must be between 0% and 20%"}));
  ExpectBoxes(d, results);

  messages.clear();
  // The ratio allows 24000 / 12 * .5 = 1000 a month, so a debt of 1000.01 is a cent too much. The
  // term is now over its upper bound, where the first round was under the lower one.
  Type(d, {{101, "24000"}, {102, "1000.01"}, {103, ".5"}, {104, "8"}, {105, "31"}});
  d.Command(loanqual::kCalculate);
  EXPECT_EQ(messages,
            (Texts{"Debt must be less than ratio(income/12)", "Term must be 10 to 30 years"}));
  ExpectBoxes(d, results);
}

TEST_F(QualifierDialogs, NoPaymentEmptiesTheLoanAndThePrices) {
  loanqual d(nullptr, 30);
  d.Create();
  // The results are filled beforehand so that the empty texts expected below show that Calculate
  // cleared them.
  Type(d, {{106, "9"}, {107, "9"}, {108, "9"}, {109, "9"}, {110, "9"}});
  // The debt equals the 1000 that the ratio allows: this is accepted without a message and leaves
  // a payment of 0.
  Type(d, {{101, "24000"}, {102, "1000"}, {103, ".5"}, {104, "8"}, {105, "30"}});
  d.Command(loanqual::kCalculate);
  EXPECT_EQ(messages, Texts{});
  ExpectBoxes(d, {{106, "0"}, {107, "0"}, {108, ""}, {109, ""}, {110, ""}});
  // In decimals this is again an exact match, 2000 * .36 = 720, yet the loan and prices come out
  // as 1 and not empty. Unlike .5, .36 has no exact binary form, so a change to the order of the
  // arithmetic or to the rounding can alter this result.
  Type(d, {{103, ".36"}, {102, "720"}});
  d.Command(loanqual::kCalculate);
  ExpectBoxes(d, {{106, "0"}, {107, "0"}, {108, "1"}, {109, "1"}, {110, "1"}});
}

TEST_F(QualifierDialogs, OkStoresTheFiveInputsTestsNothingAndKeepsTheBoxesInTheRecord) {
  std::unique_ptr<Dialog> d = MakeLauncherDialog(123, nullptr);
  // The script runs in place of the modal loop while Execute() waits, and the value it returns is
  // what Execute() gives back.
  ScriptModalRuns([&](Dialog& run) {
    // Figures that Calculate would refuse: OK does not look at them.
    Type(run, {{101, "123456789012345"}, {102, "5"}, {103, "1.01"}, {104, "99"}, {105, "9"}});
    Type(run, {{108, "42"}});
    run.Command(kIdOk);
    return run.Result();
  });
  EXPECT_EQ(d->Execute(), kIdOk);
  EXPECT_EQ(messages, Texts{});
  // The file gets 14 of the income's 15 characters, while the record keeps all 15.
  EXPECT_EQ(FileText("lonqual.dll"), "12345678901234\n5\n1.01\n99\n9\n");
  EXPECT_EQ(loanqualXfer().Text(qual_field::kIncome), "123456789012345");
  EXPECT_EQ(loanqualXfer().Text(qual_field::kLoan), "42");

  // Reopened: the inputs from the file (the 14 characters kept), the results
  // from the record.
  loanqual again(nullptr, 30);
  // Create() fills the boxes from the record and the file's lines then take precedence, which is
  // why the income comes back with 14 characters although the record holds 15.
  again.Create();
  ExpectBoxes(again, {{101, "12345678901234"},
                      {102, "5"},
                      {103, "1.01"},
                      {104, "99"},
                      {105, "9"},
                      {108, "42"},
                      {106, ""}});
}

TEST_F(QualifierDialogs, EscapeStoresNothingAndCopiesNothing) {
  loanqual d(nullptr, 30);
  d.Create();
  // Escape must end the dialog with the cancel result even though no control carries that id.
  EXPECT_EQ(d.Control(kIdCancel), nullptr) << "no Cancel button";
  Type(d, kWorked);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_EQ(d.Result(), kIdCancel);
  EXPECT_EQ(FileText("lonqual.dll"), "");
  EXPECT_EQ(loanqualXfer().Text(qual_field::kIncome), "");
}

TEST_F(QualifierDialogs, AStoredFileThatCannotBeWrittenOrReadIsSkipped) {
  // A folder where the file would be: it can be neither opened for writing
  // nor read, and OK still closes.
  ASSERT_TRUE(QDir().mkdir("lonqual.dll"));
  // With no readable file, these record texts are what the boxes must show.
  loanqualXfer().SetAll({"300", "", "60000", "8", "30", "", "", "", ".36", ""});
  loanqual d(nullptr, 30);
  d.Create();
  ExpectBoxes(d, kWorked);
  d.Command(kIdOk);
  EXPECT_EQ(d.Result(), kIdOk);
  EXPECT_EQ(messages, Texts{});
  EXPECT_TRUE(QFileInfo("lonqual.dll").isDir());
}

TEST_F(QualifierDialogs, AFileWithFewerLinesFillsWhatItHas) {
  // Two lines, the last without a line end, replace the income and the debt. The ratio, rate and
  // term keep what the record gave them.
  WriteFile("lonqual.dll", "50000\n0");
  loanqualXfer().SetAll({"300", "", "60000", "8", "30", "", "", "", ".36", ""});
  loanqual d(nullptr, 30);
  d.Create();
  ExpectBoxes(d, {{101, "50000"}, {102, "0"}, {103, ".36"}, {104, "8"}, {105, "30"}});
}

TEST_F(QualifierDialogs, PrintWritesTheBoxesAsTheyStand) {
  loanqual d(nullptr, 30);
  d.Create();
  std::vector<int> confirmations;
  ScriptModalRuns([&](Dialog& run) {
    confirmations.push_back(run.ResourceId());
    // The first confirmation is cancelled and each later one accepted. The id is recorded before
    // the count is tested, so the count is 1 on the first run.
    return confirmations.size() == 1 ? kIdCancel : kIdOk;
  });
  Type(d, kWorked);
  d.Command(loanqual::kPrint);
  EXPECT_EQ(printed, "") << "a cancelled confirmation prints nothing";

  // Before Calculate the result boxes are empty and print as 0.
  d.Command(loanqual::kPrint);
  EXPECT_EQ(confirmations, (std::vector<int>{27, 27}));
  EXPECT_EQ(printed, QualifierPrintReport(d.EditTexts()));
  EXPECT_NE(printed.find("Maximum Loan Amount:                            0\n\n"),
            std::string::npos);
  EXPECT_NE(printed.find("Income:         60000.00\n\n"), std::string::npos);

  // Emptied so that the searches and the line count below see the second report alone.
  printed.clear();
  d.Command(loanqual::kCalculate);
  d.Command(loanqual::kPrint);
  // The report's last price is 212944 where the box shows 212943: dividing the whole-dollar loan
  // gives 170355 / .8 = 212943.75, while the unrounded loan gives just under 212943.
  EXPECT_NE(printed.find("Maximum Loan Amount:                       170355\n\n"
                         "Maximum Loan with 5 Percent Down:          179321\n\n"
                         "Maximum Loan with 20 Percent Down:         212944\n\n"),
            std::string::npos);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 60);
  EXPECT_EQ(d.EditText(110), "212943") << "printing changes no box";
}

TEST_F(QualifierDialogs, PrintToAPrinterThatIsNotThereSaysSo) {
  // A device that fails to open must lead to the message alone, so any write to it fails the test.
  SetPrinterDeviceFactory([] {
    struct Offline : PrinterDevice {
      bool Open(std::string*) override { return false; }
      void Write(std::string_view) override { ADD_FAILURE() << "written while closed"; }
      bool Close(std::string*) override { return true; }
    };
    return std::make_unique<Offline>();
  });
  ScriptModalRuns([](Dialog&) { return kIdOk; });
  loanqual d(nullptr, 30);
  d.Create();
  d.Command(loanqual::kPrint);
  EXPECT_EQ(messages, Texts{"Printer is not online or unavailable."});
}

// Returns the label texts in the order of the dialog's children, so the help test checks the order
// of the paragraphs as well as their wording.
std::vector<std::string> Labels(const Dialog& d) {
  std::vector<std::string> texts;
  for (const QLabel* l : d.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
  return texts;
}

TEST_F(QualifierDialogs, HelpOpensTheSevenParagraphs) {
  std::vector<int> opened;
  Texts shown;
  QPoint offset;
  // These checks run inside the Command() call below, while the help window exists. The texts are
  // copied out for comparison afterwards, and the test of `opened` proves that the script ran
  // exactly once.
  ScriptModalRuns([&](Dialog& d) {
    opened.push_back(d.ResourceId());
    shown = Labels(d);
    EXPECT_EQ(d.windowTitle().toStdString(), "Home Loan Qualifier Help");
    EXPECT_EQ(d.parentWidget()->windowTitle().toStdString(), "Home Loan Qualifier");
    EXPECT_EQ(d.font().pointSize(), 8);
    // Seven decorations, one for each paragraph, each of which needs a client attached to its
    // button.
    for (int id = 107; id <= 113; ++id) {
      const OwnerDrawButton* decoration = d.OwnerDrawControl(id);
      EXPECT_TRUE(decoration && decoration->Client()) << id;
    }
    // Where its template puts it, from its parent's corner.
    offset = d.pos() - d.parentWidget()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(offset, d.DialogUnitsToPixels(d.Template().x, d.Template().y, 0, 0).topLeft());
    d.Command(kIdOk);
    return d.Result();
  });
  loanqual d(nullptr, 30);
  d.Create();
  d.Command(loanqual::kHelp);
  ASSERT_EQ(opened, std::vector<int>{31});
  EXPECT_EQ(
      shown,
      (Texts{"Gross Income:  Enter your gross annual income.",
             "Monthly Debt:  Enter the total loan payments you make each month including home, "
             "auto, real estate, credit card, etc.",
             "Debt Ratio:  This is the total amount of monthly debt allowed by the lending "
             "institution and includes the new loan payment.  The ratio represents the percent of "
             "your income budgeted for loan payments. ",
             "Interest Rate:  Enter the interest rate for your loan.",
             "Term:  Enter the term of the loan in years.  10 to 30 is allowed.",
             "Pressing 'Calculate Max Loan' then displays the maximum principal and interest "
             "payment and the max PITI payment.  The PITI payment is 20% greater than the "
             "principal and interest payment.  This is only an estimate, your tax and insurance "
             "costs can vary greatly depending on several factors.",
             "The maximum mortgage you qualify for is also displayed along with the corresponding "
             "purchase price of a home based on 5% and 20% down."}));
}

TEST_F(QualifierDialogs, ItStandsCentredAndItsButtonsShowTheirPictures) {
  loanqual d(nullptr, 30);
  d.Create();
  const QRect r = d.WindowRect();
  // The window's middle must fall on (512, 384), the centre of a 1024 by 768 area. Halving the
  // size in whole numbers matters when a side is odd.
  EXPECT_EQ(r.left(), 512 - r.width() / 2);
  EXPECT_EQ(r.top(), 384 - r.height() / 2);
  struct Button {
    int id;
    // The first of three consecutive bitmap ids, one for each picture state: OK uses 10, 11 and
    // 12.
    int idle;
  };
  for (const Button& b : {Button{kIdOk, 10}, Button{111, 77}, Button{112, 1}, Button{113, 22}}) {
    SCOPED_TRACE(b.id);
    OwnerDrawButton* button = d.OwnerDrawControl(b.id);
    ASSERT_NE(button, nullptr);
    const auto* picture = dynamic_cast<const HelpBut*>(button->Client());
    ASSERT_NE(picture, nullptr);
    // The state's number serves as the offset from the idle bitmap, so the order of the Picture
    // values must match that of the bitmap ids.
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(picture->PictureOf(static_cast<Picture>(s)).toImage(),
                LoadBitmapResource(b.idle + s).toImage());
  }
}

// The qualifier's own menu (a right click beside the boxes), handed to
// `use` while it is open.
void WithMenu(QWidget& w, const std::function<void(QMenu&)>& use) {
  bool seen = false;
  test::Later(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    seen = true;
    use(*menu);
    menu->close();
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), w.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&w, &click);
  EXPECT_TRUE(seen) << "no menu opened";
}

// Noon on the 15th of `month` (1 to 12) of `year` on the local clock.
std::time_t LocalNoon(int month, int year) {
  std::tm t{};
  t.tm_mday = 15;
  t.tm_hour = 12;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// The loan's entries ask for a Calculate first until one has found a loan,
// in their words and their tips; a Calculate that finds none asks again.
TEST_F(QualifierDialogs, TheLoansEntriesSayThatCalculateComesFirst) {
  loanqual d(nullptr, 30);
  d.Create();
  d.show();
  const auto entries = [&] {
    std::vector<std::pair<std::string, bool>> out;
    WithMenu(d, [&](QMenu& menu) {
      for (QAction* a : menu.actions()) {
        const std::string text = a->text().toStdString();
        if (text.rfind(kOpenAsLoanText, 0) != 0 && text.rfind(kOpenLoanScheduleText, 0) != 0)
          continue;
        out.emplace_back(text, a->isEnabled());
        if (!a->isEnabled()) {
          EXPECT_TRUE(a->toolTip().startsWith("Calculate first")) << text;
        }
      }
    });
    return out;
  };
  const std::string first = kCalculateFirstText;
  using Entries = std::vector<std::pair<std::string, bool>>;
  const Entries waiting = {{kOpenAsLoanText + first, false},
                           {kOpenLoanScheduleText + first, false}};
  EXPECT_EQ(entries(), waiting);
  Type(d, kWorked);
  EXPECT_EQ(entries(), waiting) << "typed, not calculated";
  d.Command(loanqual::kCalculate);
  EXPECT_EQ(entries(), (Entries{{kOpenAsLoanText, true}, {kOpenLoanScheduleText, true}}));
  Type(d, {{105, "9"}});
  d.Command(loanqual::kCalculate);
  EXPECT_EQ(messages, Texts{"Term must be 10 to 30 years"});
  EXPECT_EQ(entries(), waiting) << "no loan found";
}

// "Open as a loan…" fills the loan's boxes over the stored loan's: the
// maximum loan, the rate, the term in months, the first payment in the
// month after the clock's, and the payment that the loan's Calculate finds
// (170,355 at 8 % over 360 months: 1,250.0046 by the annuity formula).
TEST_F(QualifierDialogs, OpenAsALoanStartsNextMonthWithTheCalculatedPayment) {
  const struct {
    int month, year;
    const char *nextMonth, *nextYear;
  } cases[] = {{12, 2026, "1", "2027"}, {3, 2027, "4", "2027"}, {1, 2030, "2", "2030"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    const std::time_t now = LocalNoon(c.month, c.year);
    SetClockSource([now] { return now; });
    loanqual d(nullptr, 30);
    d.Create();
    Type(d, kWorked);
    d.Command(loanqual::kCalculate);
    Boxes seen;
    int runs = 0;
    ScriptModalRuns([&](Dialog& loan) {
      ++runs;
      EXPECT_NE(dynamic_cast<LoanAmort*>(&loan), nullptr);
      for (int id : {104, 103, 102, 101, 105, 106, 108}) seen[id] = loan.EditText(id);
      return kIdCancel;
    });
    EXPECT_EQ(d.OpenAsLoan(), kIdCancel);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, (Boxes{{104, "170355"},
                           {103, "8"},
                           {102, "360"},
                           {101, c.nextMonth},
                           {105, c.nextYear},
                           {106, "1250.00"},
                           {108, ""}}));
    EXPECT_EQ(messages, Texts{});
    EXPECT_FALSE(QFileInfo::exists("loandat.dll")) << "Cancel stores nothing";
  }
}

// Figures typed since the last Calculate are calculated before the loan
// opens (60,000 of income become 50,000: a payment of 1,000, a loan of
// 136,283.49 by the annuity formula, 136,284 in its box, whose payment the
// loan's own search puts at 1,000.01, as `tallybrook-report loan` does, the
// formula at 1,000.0037); figures it refuses open nothing and say why.
TEST_F(QualifierDialogs, OpenAsALoanCalculatesAgainWhatChangedSinceCalculate) {
  SetClockSource([] { return LocalNoon(6, 2026); });
  loanqual d(nullptr, 30);
  d.Create();
  Type(d, kWorked);
  d.Command(loanqual::kCalculate);
  Type(d, {{101, "50000"}});
  Boxes seen;
  int runs = 0;
  ScriptModalRuns([&](Dialog& loan) {
    ++runs;
    for (int id : {104, 106}) seen[id] = loan.EditText(id);
    return kIdCancel;
  });
  d.OpenAsLoan();
  EXPECT_EQ(d.EditText(108), "136284");
  EXPECT_EQ(seen, (Boxes{{104, "136284"}, {106, "1000.01"}}));

  Type(d, {{105, "9"}});
  EXPECT_EQ(d.OpenAsLoan(), kIdCancel);
  EXPECT_EQ(runs, 1) << "nothing opened";
  EXPECT_EQ(messages, Texts{"Term must be 10 to 30 years"});
  EXPECT_FALSE(d.Calculated());
}

// "Open the loan's schedule…" shows the schedule of the same boxes at once,
// without the loan's input dialog, and stores nothing: the loan's record is
// its own again afterwards.
TEST_F(QualifierDialogs, TheLoansScheduleOpensStraightAwayAndStoresNothing) {
  SetClockSource([] { return LocalNoon(12, 2026); });
  LoanAmortXfer().SetText(loan_field::kAmount, "5000");
  const std::vector<std::string> before = RecordTexts(LoanAmortXfer(), loan_field::kCount);
  loanqual d(nullptr, 30);
  d.Create();
  d.show();
  Type(d, kWorked);
  d.Command(loanqual::kCalculate);
  std::vector<int> shown;
  std::string parameters, first, last;
  ScriptModalRuns([&](Dialog& run) {
    shown.push_back(run.ResourceId());
    if (ListBoxBase* row = run.ListBoxControl(102)) parameters = row->GetString(0);
    if (ListBoxBase* table = run.ListBoxControl(101); table && table->GetCount() > 0) {
      first = table->GetString(0);
      last = table->GetString(table->GetCount() - 1);
    }
    return kIdCancel;
  });
  WithMenu(d, [](QMenu& menu) {
    for (QAction* a : menu.actions())
      if (a->text() == kOpenLoanScheduleText) {
        menu.close();
        a->trigger();
      }
  });
  EXPECT_EQ(shown, std::vector<int>{15}) << "the schedule alone";
  EXPECT_EQ(parameters, "360\t8.000\t1250.00\t170355.00");
  EXPECT_EQ(first.substr(0, first.find('\t')), "1/2027");
  EXPECT_EQ(last.substr(0, last.find('\t')), "12/2056");
  EXPECT_EQ(RecordTexts(LoanAmortXfer(), loan_field::kCount), before);
  EXPECT_FALSE(QFileInfo::exists("loandat.dll"));
  EXPECT_EQ(messages, Texts{});
}

}  // namespace
}  // namespace tb
