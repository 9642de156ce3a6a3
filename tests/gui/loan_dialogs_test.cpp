// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan amortization's dialogs through the real widgets: Calculate and its
// messages, the close check and "loandat.dll", the help windows, the
// schedule's list boxes, its Print and Save, and the comparison.
#include <QLabel>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>

#include "app/launcher_commands.h"
#include "gui/test_support.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/amortization_report.h"
#include "loans/comparison.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_input.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/printer_device.h"

namespace tb {
namespace {

using Texts = std::vector<std::string>;
using Boxes = std::map<int, std::string>;  // control id, text

using test::FileText;
using test::WriteFile;

// The sixteen record texts with `boxes` filled in, the rest empty.
Texts RecordTexts(const Boxes& boxes) {
  // Record texts are ordered by field position, not by control id, so each id is translated
  // through the form first. at() throws on an index outside the record instead of writing past its
  // end.
  Texts texts(loan_field::kCount);
  for (const auto& [id, text] : boxes) texts.at(LoanAmortForm().FieldIndex(id)) = text;
  return texts;
}

// Box 103 is the yearly rate in percent, 104 the amount, 102 the term in months, 101 and 105 the
// month and year of the first payment. The figures expected below (733.77, 360 rows, 1/1995 to
// 12/2024) follow from these five.
const Boxes kWorkedLoan = {{103, "8"}, {104, "100000"}, {102, "360"}, {101, "1"}, {105, "1995"}};

class LoanDialogs : public test::PrintingFixture {
 protected:
  // Accepted texts pass from one dialog to the next through these two records, which outlive the
  // dialogs: the loan's figures and the comparison's boxes.
  LoanDialogs() : PrintingFixture({&LoanAmortXfer(), &moreXfer()}) {}

  // Types each text into its box as a user would (the filters apply).
  static void Type(Dialog& d, const Boxes& boxes) {
    // A map runs in ascending id order, so boxes are typed by id, whatever order the test lists
    // them in.
    for (const auto& [id, text] : boxes) {
      Edit* e = d.EditControl(id);
      // A created dialog may already show texts from the stored file or the record; without
      // clearing, the keys would be added to them.
      e->clear();
      QTest::keyClicks(e, QString::fromStdString(text));
    }
  }

  // The worked loan typed, calculated and accepted through the launcher's
  // "Loan Amortization", with `more` typed before OK.
  void AcceptLoan(const Boxes& more = {}) {
    // 103 is the launcher's command number here, not the rate box that has the same number. A
    // failed ASSERT in this helper leaves only the helper, so the calling test goes on.
    std::unique_ptr<Dialog> d = MakeLauncherDialog(103, nullptr);
    ASSERT_NE(dynamic_cast<LoanAmort*>(d.get()), nullptr);
    // The order matters. `more` comes after the worked loan, so it wins where both name a box, and
    // Calculate must fill in the payment before OK, which refuses a zero payment.
    ScriptModalRuns([&](Dialog& run) {
      Type(run, kWorkedLoan);
      Type(run, more);
      run.Command(LoanAmort::kCalculate);
      run.Command(kIdOk);
      return run.Result();
    });
    ASSERT_EQ(d->Execute(), kIdOk);
    // The script refers to the caller's `more`, so it must not stay installed after this call.
    SetModalRunner({});
  }
};

// Calculate writes to two boxes: the payment in 106 and, when days of interim interest are given,
// the increased amount in 104. For thirty days at 8% that is 100000 x 0.08 x 30 / 365 = 657.53,
// hence 100657.53.
TEST_F(LoanDialogs, CalculateWritesThePaymentAndTheRevisedAmount) {
  struct Case {
    const char* what;
    Boxes typed;
    std::string amount;
    // Empty means that any payment will do, not that the box should be empty.
    std::string payment;
  };
  const Case cases[] = {
      {"the worked loan, one cent above the annuity", kWorkedLoan, "100000", "733.77"},
      {"thirty days of interim interest",
       {{103, "8"}, {104, "100000"}, {102, "360"}, {117, "30"}},
       "100657.53",
       "738.59"},
      {"every box empty: no search pass", {}, "", "0.00"},
      {"rate 20 and term 360 are accepted",
       {{103, "20"}, {104, "100000"}, {102, "360"}},
       "100000",
       ""},
      {"term 179 with 5000 is no 15-year loan",
       {{103, "8"}, {104, "5000"}, {102, "179"}},
       "5000",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up over the whole test, so each case starts from an empty list.
    messages.clear();
    LoanAmort d(nullptr, 3);
    d.Create();
    Type(d, c.typed);
    d.Command(LoanAmort::kCalculate);
    EXPECT_EQ(messages, Texts{});
    EXPECT_EQ(d.EditText(104), c.amount);
    if (c.payment.empty()) {
      EXPECT_NE(d.EditText(106), "") << "a payment was found";
    } else {
      EXPECT_EQ(d.EditText(106), c.payment);
    }
  }
}

// Calculate takes its amount from the box it writes the result to, so a second press charges the
// interim interest on an amount that already includes it. The days help window tells the user to
// re-enter the balance for this reason.
TEST_F(LoanDialogs, ASecondCalculateAddsTheDaysOnceMore) {
  LoanAmort d(nullptr, 3);
  d.Create();
  Type(d, {{103, "8"}, {104, "100000"}, {102, "360"}, {117, "30"}});
  d.Command(LoanAmort::kCalculate);
  EXPECT_EQ(d.EditText(104), "100657.53");
  // 100657.53 + (30 / 365) x 0.08 x 100657.53 = 101319.39
  d.Command(LoanAmort::kCalculate);
  EXPECT_EQ(d.EditText(104), "101319.39");
  EXPECT_NE(d.EditText(106), "738.59");
  EXPECT_TRUE(messages.empty());
}

// The checks do not stop at the first failure: each broken limit adds its message, in a fixed
// order. The last case breaks four at once, with month 13, year 3001 and 367 days each one past
// its limit.
TEST_F(LoanDialogs, RefusedLoanFiguresShowEveryMessageInOrderAndEmptyThePayment) {
  struct Case {
    Boxes typed;
    Texts expected;
  };
  const Case cases[] = {
      {{{102, "400"}, {103, "25"}, {104, "100000"}},
       {"Term cannot exceed 360 months!", "Interest cannot exceed 20%!"}},
      {{{102, "180"}, {103, "8"}, {104, "9999"}},
       {"15 and 30 year loans cannot be for less than $10,000."}},
      {{{102, "360"}, {103, "8"}, {104, "20000000"}, {101, "13"}, {105, "3001"}, {117, "367"}},
       {"Loans cannot exceed $10 million!", "You can't have a month greater than 12!",
        "Year cannot exceed 3000.", "Number of days cannot exceed 366."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.front());
    messages.clear();
    LoanAmort d(nullptr, 3);
    d.Create();
    Type(d, c.typed);
    // A payment left from earlier is put in first, so the empty box afterwards shows that a
    // refused Calculate removes it.
    d.SetEditText(106, "733.77");
    d.Command(LoanAmort::kCalculate);
    EXPECT_EQ(messages, c.expected);
    EXPECT_EQ(d.EditText(106), "");
    // Each case has to type box 104, because at() throws for an id that is not in the map.
    EXPECT_EQ(d.EditText(104), c.typed.at(104)) << "nothing was computed";
  }
}

// The term and days boxes drop the point as well as letters, so "3.0" typed as days becomes 30,
// not 3. The rate and box 113 keep theirs.
TEST_F(LoanDialogs, TheBoxesTakeTheirCharactersAndLimits) {
  LoanAmort d(nullptr, 3);
  d.Create();
  Type(d, {{102, "3.6a0"}, {103, "8.5%"}, {113, "1.5"}, {117, "3.0"}});
  EXPECT_EQ(d.EditText(102), "360");
  EXPECT_EQ(d.EditText(103), "8.5");
  EXPECT_EQ(d.EditText(113), "1.5");
  EXPECT_EQ(d.EditText(117), "30");
  // This list and the next together cover all sixteen boxes of the form.
  const int shortBoxes[] = {103, 104, 101, 102, 105};
  for (int id : shortBoxes) EXPECT_EQ(d.EditControl(id)->BufferSize(), 25) << id;
  for (int id : {108, 110, 109, 113, 114, 111, 112, 115, 116, 106, 117})
    EXPECT_EQ(d.EditControl(id)->BufferSize(), 255) << id;
}

TEST_F(LoanDialogs, ARefusedOkStoresTheBoxesAndStaysOpen) {
  LoanAmort d(nullptr, 3);
  d.Create();
  // With every box empty the payment comes out as 0.00, and this zero is what OK refuses below.
  d.Command(LoanAmort::kCalculate);
  ASSERT_EQ(d.EditText(106), "0.00");
  d.Command(kIdOk);
  EXPECT_EQ(messages, Texts{"Payment must be non-zero before schedule can be generated."});
  EXPECT_EQ(d.Result(), 0) << "the dialog stays open";
  // The file is written even though OK is refused. It has fifteen lines: three additional amounts
  // as 0.00, six months and years as 0, then the term, rate, amount, month, year and days as
  // typed, here six empty lines. The payment is not stored.
  EXPECT_EQ(FileText("loandat.dll"), "0.00\n0.00\n0.00\n0\n0\n0\n0\n0\n0\n\n\n\n\n\n\n");
  EXPECT_EQ(LoanAmortXfer().Text(loan_field::kPayment), "") << "a refused OK copies nothing";
}

// The three amounts are each one dollar over their limit. The loan runs from 1/1995 to 12/2024, so
// 2026 lies beyond its term in all three year boxes.
TEST_F(LoanDialogs, EveryAdditionalPrincipalCheckRefusesInOrder) {
  LoanAmort d(nullptr, 3);
  d.Create();
  Type(d, kWorkedLoan);
  // The payment is typed in rather than calculated, so the message about a zero payment stays out
  // of the list.
  Type(d, {{109, "500001"},
           {108, "100001"},
           {110, "1000001"},
           {113, "13"},
           {114, "2026"},
           {111, "13"},
           {112, "2026"},
           {115, "13"},
           {116, "2026"},
           {106, "733.77"}});
  d.Command(kIdOk);
  const char* const month = "Month cannot exceed 12!";
  const char* const year = "Year of additional principal cannot exceed term of loan!";
  // The outer parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(messages, (Texts{"Annual principal addition cannot exceed $500,000!",
                             "Monthly principal addition cannot exceed $100,000!",
                             "One-time principal addition cannot exceed 1 million!", month, year,
                             month, year, month, year}));
  EXPECT_EQ(d.Result(), 0);
  // Refused figures are stored too. Additional amounts are written with two decimals, while the
  // loan's own figures stay as typed ("8", not "8.00").
  EXPECT_EQ(FileText("loandat.dll"),
            "500001.00\n100001.00\n1000001.00\n13\n2026\n13\n2026\n13\n2026\n"
            "360\n8\n100000\n1\n1995\n\n");
}

TEST_F(LoanDialogs, TheStoredFileFillsFifteenBoxesAndCancelKeepsFileAndRecord) {
  const std::string stored =
      "1200.00\n100.00\n5000.00\n6\n1996\n2\n1997\n3\n1998\n360\n8\n100000\n1\n1995\n30\n";
  WriteFile("loandat.dll", stored);
  // Rate, amount and monthly addition differ from those in the file, so the boxes show which
  // source wins: the file does. Only the payment, which the file lacks, comes from the record.
  const Texts record = RecordTexts({{103, "9"}, {104, "5"}, {106, "733.77"}, {108, "7"}});
  LoanAmortXfer().SetAll(record);

  LoanAmort d(nullptr, 3);
  d.Create();
  const Boxes expected = {{109, "1200.00"}, {108, "100.00"}, {110, "5000.00"}, {113, "6"},
                          {114, "1996"},    {111, "2"},      {112, "1997"},    {115, "3"},
                          {116, "1998"},    {102, "360"},    {103, "8"},       {104, "100000"},
                          {101, "1"},       {105, "1995"},   {117, "30"},      {106, "733.77"}};
  for (const auto& [id, text] : expected) EXPECT_EQ(d.EditText(id), text) << id;

  // These edits must reach neither the file nor the record, since Cancel follows.
  Type(d, {{104, "250000"}, {106, "1.00"}});
  d.Command(kIdCancel);
  EXPECT_EQ(d.Result(), kIdCancel);
  EXPECT_EQ(FileText("loandat.dll"), stored);
  for (std::size_t i = 0; i < record.size(); ++i) EXPECT_EQ(LoanAmortXfer().Text(i), record[i]);
}

// The texts come in the order findChildren gives, and the help window test compares them in that
// order.
std::vector<std::string> Labels(const Dialog& d) {
  std::vector<std::string> texts;
  for (const QLabel* l : d.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
  return texts;
}

TEST_F(LoanDialogs, TheHelpButtonsOpenTheirWindows) {
  std::vector<int> opened;
  std::vector<std::vector<std::string>> shown;
  ScriptModalRuns([&](Dialog& d) {
    opened.push_back(d.ResourceId());
    shown.push_back(Labels(d));
    // Each help window must have the loan input as its parent, recognised here by its title.
    EXPECT_EQ(d.parentWidget()->windowTitle().toStdString(), "Data Input for Loan Amortization");
    d.Command(kIdOk);
    return d.Result();
  });
  LoanAmort d(nullptr, 3);
  d.Create();
  d.Command(LoanAmort::kTermHelp);
  d.Command(LoanAmort::kDaysHelp);
  // An ASSERT, because shown[0] and shown[1] are read next and need two windows to have opened.
  ASSERT_EQ(opened, (std::vector<int>{17, 18}));
  EXPECT_EQ(shown[0],
            (std::vector<std::string>{"360 months   >>>   30 years", "300 months   >>>   25 years",
                                      "240 months   >>>   20 years", "180 months   >>>   15 years",
                                      "120 months   >>>   10 years", "72 months    >>>    6 years",
                                      "60 months    >>>    5 years", "48 months    >>>    4 years",
                                      "36 months    >>>    3 years"}));
  EXPECT_EQ(
      shown[1],
      (std::vector<std::string>{
          "Interest accrues during the period after the loan has been secured and before the "
          "first payment is made.  How this interest is paid is handled differently depending on "
          "the type of the loan.",
          "Home loans typically require payment of this interest as a closing cost.  Auto loans "
          "usually spread the interest over the life of the loan.  Determine what applies to "
          "your loan situation and enter the appropriate data.  If a number is entered (other "
          "than zero), then the interest accrued during that period is added to the payment and "
          "spread over the term of the loan.  ",
          "IMPORTANT:  If you enter a number in this field and then decide to change it, it is "
          "necessary to re-enter the original loan balance.  If you don't, Tallybrook will use "
          "the revised loan balance from the first time you calculated.  You'll also notice the "
          "balance change when you calculate the payment, don't worry it's supposed to."}));
}

TEST_F(LoanDialogs, EachDialogStandsWhereItBelongs) {
  struct Case {
    int resource;
    int dy;
    std::function<std::unique_ptr<Dialog>()> make;
  };
  const Case cases[] = {
      {3, -15, [] { return std::make_unique<LoanAmort>(nullptr, 3); }},
      {15, -11, [] { return std::make_unique<AmortSchedule>(nullptr, 15); }},
      {12, 0, [] { return std::make_unique<more>(nullptr, 12); }},
      {17, 0, [] { return std::make_unique<term_help>(nullptr, 17); }},
      {18, 0, [] { return std::make_unique<days_help>(nullptr, 18); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    std::unique_ptr<Dialog> d = c.make();
    d->Create();
    const QRect r = d->WindowRect();
    // (512, 384) is the centre of a 1024x768 screen. A dialog 400 wide has its left edge at 512 -
    // 200 = 312, and a dy of -15 raises it 15 pixels above the centred position.
    EXPECT_EQ(r.left(), 512 - r.width() / 2);
    EXPECT_EQ(r.top(), 384 - r.height() / 2 + c.dy);
  }
}

// The loan is accepted in one dialog and shown by another, so the figures must travel through the
// record.
TEST_F(LoanDialogs, TheScheduleShowsTheAcceptedLoan) {
  AcceptLoan();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(LoanAmortXfer().Text(loan_field::kPayment), "733.77");

  std::unique_ptr<Dialog> d = MakeLauncherDialog(104, nullptr);
  ASSERT_NE(dynamic_cast<AmortSchedule*>(d.get()), nullptr);
  d->Create();
  EXPECT_EQ(d->ListBoxControl(102)->Items(), Texts{"360\t8.000\t733.77\t100000.00"});
  const Texts rows = d->ListBoxControl(101)->Items();
  ASSERT_EQ(rows.size(), 360u);
  // Columns are date, principal, interest, interest so far, balance and principal so far. The
  // first month's interest is 100000 x 0.08 / 12 = 666.67, which leaves 733.77 - 666.67 = 67.10 to
  // repay and a balance of 99932.90.
  EXPECT_EQ(rows.front(), "1/1995\t67.10\t666.67\t666.67\t99932.90\t67.10");
  EXPECT_EQ(rows.back().substr(0, 8), "12/2024\t");
  // The last row must end with nothing owed and the full amount repaid. The 15 characters are the
  // length of the expected ending, tabs included.
  EXPECT_EQ(rows.back().substr(rows.back().size() - 15), "\t0.00\t100000.00");
  EXPECT_EQ(d->ListBoxControl(106)->Items(), Texts{"360"});
  for (int id : {104, 103, 105}) EXPECT_EQ(d->ListBoxControl(id)->Items(), Texts{"0.00"});
  EXPECT_EQ(d->ListBoxControl(108)->GetCount(), 1);
  EXPECT_EQ(d->ListBoxControl(107)->GetCount(), 1);
  // There is one stop for each tab in a row: three for the four loan figures, five for the six
  // schedule columns.
  EXPECT_EQ(d->ListBoxControl(102)->TabStops(), (std::vector<int>{80, 155, 214}));
  EXPECT_EQ(d->ListBoxControl(101)->TabStops(), (std::vector<int>{45, 95, 155, 220, 280}));
}

TEST_F(LoanDialogs, BeforeAnAcceptedOkTheScheduleAndTheSavedFileAreEmpty) {
  // The stored file holds a complete loan while the record is still empty, so the empty lists show
  // that the schedule reads the record and not the file.
  WriteFile("loandat.dll", "0.00\n0.00\n0.00\n0\n0\n0\n0\n0\n0\n360\n8\n100000\n1\n1995\n\n");
  AmortSchedule d(nullptr, 15);
  d.Create();
  for (int id : {102, 101, 108, 104, 103, 105, 106, 107})
    EXPECT_EQ(d.ListBoxControl(id)->GetCount(), 0) << id;

  ScriptModalRuns([](Dialog& run) {
    // Dialog 29 asks for the file name; the print confirmation, 27, needs only OK.
    if (run.ResourceId() == 29) run.SetEditText(101, "loan.txt");
    run.Command(kIdOk);
    return run.Result();
  });
  d.Command(AmortSchedule::kSave);
  EXPECT_TRUE(std::ifstream("loan.txt").good()) << "the file is created";
  EXPECT_EQ(FileText("loan.txt"), "");
  d.Command(AmortSchedule::kPrint);
  EXPECT_EQ(printed, AmortPrintReport(LoanFigures{})) << "the printout ignores the guard";
  // Without this, two empty texts would also pass the comparison above.
  EXPECT_NE(printed, "");
}

TEST_F(LoanDialogs, PrintAndSaveWriteTheReportsOfTheRecord) {
  AcceptLoan({{108, "100"}, {111, "1"}, {112, "1995"}});
  AmortSchedule d(nullptr, 15);
  d.Create();
  // 100 a month from the first payment repays the loan in payment 242.
  EXPECT_EQ(d.ListBoxControl(106)->Items(), Texts{"242"});
  EXPECT_EQ(d.ListBoxControl(101)->GetCount(), 242);
  // The rows are cleared before printing and saving, so a report built from the list box instead
  // of the record would come out wrong.
  d.ListBoxControl(101)->ClearList();

  std::vector<int> opened;
  ScriptModalRuns([&](Dialog& run) {
    opened.push_back(run.ResourceId());
    if (run.ResourceId() == 29) run.SetEditText(101, "loan.txt");
    run.Command(kIdOk);
    return run.Result();
  });
  d.Command(AmortSchedule::kPrint);
  d.Command(AmortSchedule::kSave);
  EXPECT_EQ(opened, (std::vector<int>{27, 29}));
  const LoanFigures figures = ReadLoanFigures();
  EXPECT_EQ(figures.monthly, 100);
  EXPECT_EQ(printed, AmortPrintReport(figures));
  EXPECT_EQ(FileText("loan.txt"), AmortSaveReport(figures));
  EXPECT_NE(printed, FileText("loan.txt"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(LoanDialogs, MoreInfoComparesTheLoanWithAndWithoutItsAdditions) {
  AcceptLoan({{108, "100"}, {111, "1"}, {112, "1995"}});
  AmortSchedule d(nullptr, 15);
  d.Create();
  Boxes shown;
  ScriptModalRuns([&](Dialog& run) {
    EXPECT_NE(dynamic_cast<more*>(&run), nullptr);
    EXPECT_EQ(run.parentWidget(), &d);
    // The boxes are read while the dialog is running, before OK ends it.
    for (int id : kComparisonBoxIds) shown[id] = run.EditText(id);
    run.Command(kIdOk);
    return run.Result();
  });
  d.Command(AmortSchedule::kMoreInfo);
  // Interest is 164149.30 without the additions and 101693.05 with them, a saving of 62456.25. The
  // terms are 360 / 12 = 30.00 and 242 / 12 = 20.17 years, a difference of 9.83. The totals paid
  // are the interest plus the 100000 borrowed.
  const Boxes expected = {{102, "30.00"},     {103, "164149.30"}, {104, "264149.30"},
                          {101, "100000.00"}, {105, "20.17"},     {107, "101693.05"},
                          {108, "201693.05"}, {106, "9.83"},      {111, "62456.25"},
                          {112, "62456.25"}};
  EXPECT_EQ(shown, expected);
  // OK keeps the texts in moreXfer (in the order of creation).
  EXPECT_EQ(moreXfer().Text(0), "101693.05");
  EXPECT_EQ(moreXfer().Text(9), "30.00");
}

TEST_F(LoanDialogs, WithNothingToCompareTheBoxesShowTheLastAcceptedTexts) {
  // Letters cannot be mistaken for computed figures, so finding them in the boxes shows that
  // nothing was calculated.
  const Texts last = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  moreXfer().SetAll(last);
  LoanAmortXfer().SetAll(RecordTexts({{103, "8"}, {104, "100000"}, {102, "360"}}));  // no payment
  more d(nullptr, 12);
  d.Create();
  EXPECT_EQ(d.EditTexts(), last);
}

}  // namespace
}  // namespace tb
