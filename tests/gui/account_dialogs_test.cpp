// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The certificate of deposit, the mutual fund and the IRA through the real
// widgets, one table of the three where they behave alike: the launcher opens
// each dialog, a refused OK stores its figures and shows its messages in the
// check's order, an accepted OK gives the schedule the whole texts, a stored
// file alone gives the schedule nothing, and each schedule places itself,
// closes with its own button, prints and saves. Then what is the
// certificate's own: its digits-only term and its balance limit in month 29.
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "accounts/asset_allocation.h"
#include "accounts/cd.h"
#include "accounts/cd_input_dialog.h"
#include "accounts/cd_schedule_dialog.h"
#include "accounts/fund.h"
#include "accounts/fund_input_dialog.h"
#include "accounts/fund_schedule_dialog.h"
#include "accounts/ira.h"
#include "accounts/ira_input_dialog.h"
#include "accounts/ira_schedule_dialog.h"
#include "app/launcher_commands.h"
#include "gui/test_support.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/printer_device.h"

namespace tb {
namespace {

using test::FileText;
using test::WriteFile;
using Typed = std::map<int, std::string>;  // edit id -> text typed
using Items = std::vector<std::string>;

// One calculator's dialogs as the launcher opens them.
struct Calculator {
  const char* name;
  // A reference, so the form, record and list boxes that the tests read through it are the
  // calculator's own and not a copy made for the table.
  const AccountCalculator& declaration;
  int inputButton;  // launcher buttons
  int scheduleButton;
  int inputResource;  // the dialogs they open
  int scheduleResource;
  // Plain function pointers let one table check three unrelated pairs of dialog classes; Is<T>
  // below supplies them.
  bool (*isInput)(Dialog*);
  bool (*isSchedule)(Dialog*);
};

// A null pointer casts to null, so a launcher button that opens nothing gives false here instead
// of undefined behaviour.
template <typename T>
bool Is(Dialog* d) {
  return dynamic_cast<T*>(d) != nullptr;
}

// The static is built on the first call, so it doesn't depend on the order in which globals of
// other source files are set up. The initialisers go by position: button 110 opens resource 10,
// the input, and 109 opens 11, the schedule. Here the input has the higher button number; the fund
// and the IRA have it the other way round.
const Calculator& CdCalc() {
  static const Calculator c{"CD", CDCalculator(), 110, 109, 10, 11, Is<CD>, Is<CDSchedule>};
  return c;
}
const Calculator& FundCalc() {
  static const Calculator c{"fund", FundCalculator(), 105, 106, 5, 6, Is<fund>, Is<fundschedule>};
  return c;
}
const Calculator& IraCalc() {
  static const Calculator c{"IRA", IraCalculator(), 114, 115, 21, 22, Is<ira>, Is<iraschedule>};
  return c;
}

class AccountDialogs : public test::PrintingFixture {
 protected:
  // These are the records through which an input dialog hands its texts to its schedule. They
  // outlive the dialogs, and several tests below count on finding them empty at the start.
  AccountDialogs() : PrintingFixture({&CDXfer(), &fundXfer(), &iraXfer()}) {}

  // Runs the input dialog from its launcher button; `fill` types and presses.
  int RunInput(const Calculator& c, const std::function<void(Dialog&)>& fill) {
    // The script has to be in place before Execute, which hands it the running dialog. What the
    // script returns becomes the result of the run.
    std::unique_ptr<Dialog> d = MakeLauncherDialog(c.inputButton, nullptr);
    EXPECT_TRUE(c.isInput(d.get()));
    ScriptModalRuns([&](Dialog& run) {
      fill(run);
      // A result of 0 means that no button has closed the dialog. Turning it into Cancel ends the
      // run even when `fill` presses nothing that closes it.
      return run.Result() == 0 ? kIdCancel : run.Result();
    });
    return d->Execute();
  }

  static void Type(Dialog& d, const Typed& typed) {
    // The map goes by ascending id, so the boxes are typed in that order however a case lists
    // them. Real key events are sent, so that an edit's own key filter takes part, and the box is
    // cleared first because it may already show stored figures. The ASSERT leaves Type only; the
    // calling test goes on.
    for (const auto& [id, text] : typed) {
      Edit* e = d.EditControl(id);
      ASSERT_NE(e, nullptr) << id;
      e->clear();
      QTest::keyClicks(e, QString::fromStdString(text));
    }
  }

  // The schedule from its launcher button, created as its run would be.
  std::unique_ptr<Dialog> OpenSchedule(const Calculator& c) {
    std::unique_ptr<Dialog> d = MakeLauncherDialog(c.scheduleButton, nullptr);
    EXPECT_TRUE(c.isSchedule(d.get()));
    // Create fills the list boxes without a modal run, so a test can read them straight away and
    // call Execute later if it needs the run.
    d->Create();
    return d;
  }

  // Confirms the print (27), or accepts `name` in the file-name dialog (29).
  static int AcceptPrintOrName(Dialog& d, const char* name) { return PrintOrName(d, name); }

  static Items Box(Dialog& d, int id) { return d.ListBoxControl(id)->Items(); }
};

TEST_F(AccountDialogs, TheLauncherOpensTheRealDialogsWithTheirResources) {
  for (const Calculator* c : {&CdCalc(), &FundCalc(), &IraCalc()}) {
    SCOPED_TRACE(c->name);
    std::unique_ptr<Dialog> input = MakeLauncherDialog(c->inputButton, nullptr);
    std::unique_ptr<Dialog> schedule = MakeLauncherDialog(c->scheduleButton, nullptr);
    EXPECT_TRUE(c->isInput(input.get()));
    EXPECT_TRUE(c->isSchedule(schedule.get()));
    EXPECT_EQ(input->ResourceId(), c->inputResource);
    EXPECT_EQ(schedule->ResourceId(), c->scheduleResource);
  }
}

TEST_F(AccountDialogs, EveryLauncherCommandOpensItsOwnDialog) {
  int count = 0;
  // The call writes the length of the array into `count`, which bounds the loop below.
  const int* controls = LauncherCommands(&count);
  ASSERT_EQ(count, 19);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(controls[i]);
    std::unique_ptr<Dialog> d = MakeLauncherDialog(controls[i], nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ResourceId(), LauncherDialogResource(controls[i]));
  }
  EXPECT_EQ(MakeLauncherDialog(1, nullptr), nullptr) << "Exit opens no dialog";
}

// One refused OK. A box that the case leaves out of `typed` stays empty and is stored as 0.00, as
// the fund's 104 and 105 show.
struct RefusedCase {
  const Calculator& calculator;
  Typed typed;
  Items messages;    // in the order of the check, not of the screen
  std::string file;  // the stored file after the refused OK
  Typed shown;       // what the boxes show when the dialog opens again
};

TEST_F(AccountDialogs, ARefusedOkStoresTheFiguresAndShowsThemAgainAfterCancel) {
  // The figures lie just past their limits: 61 months against 60, or 10000001 against 10 million.
  // The fund's rate of 7 is valid, so that case has two messages and not three. The IRA's 51.5
  // years are stored as 51, which is still over 50. The files list the fields in the order of the
  // record, not by edit id.
  const RefusedCase cases[] = {
      {CdCalc(),
       {{101, "10000001"}, {102, "61"}, {103, "101"}},
       {"Interest cannot exceed 100%!", "Term cannot exceed 60 months!",
        "Initial balance cannot exceed $10 million!"},
       "101.00\n61\n10000001.00\n",
       {{103, "101.00"}, {102, "61"}, {101, "10000001.00"}}},
      {FundCalc(),
       {{101, "51"}, {102, "100001"}, {103, "7"}},
       {"Monthly deposits cannot exceed $100,000!", "Term cannot exceed 50 years!"},
       "100001.00\n0.00\n7.00\n0.00\n51\n",
       {{102, "100001.00"}, {105, "0.00"}, {103, "7.00"}, {104, "0.00"}, {101, "51"}}},
      {IraCalc(),
       {{104, "51.5"}, {105, "1000001"}, {101, "100.5"}},
       {"Annual deposits cannot exceed $1 million!", "Interest rate cannot exceed 100%!",
        "Term cannot exceed 50 years!"},
       "1000001.00\n0.00\n100.50\n51\n",
       {{105, "1000001.00"}, {107, "0.00"}, {101, "100.50"}, {104, "51"}}},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.calculator.name);
    // The cases share one fixture, so the messages of the case before would otherwise be counted
    // again.
    messages.clear();
    const int result = RunInput(c.calculator, [&](Dialog& d) {
      Type(d, c.typed);
      d.Command(kIdOk);
      EXPECT_EQ(d.Result(), 0) << "the dialog stays open";
      d.Command(kIdCancel);
    });
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(FileText(c.calculator.declaration.form.storedFile), c.file);
    for (std::size_t i = 0; i < c.calculator.declaration.xfer.Size(); ++i)
      EXPECT_EQ(c.calculator.declaration.xfer.Text(i), "") << "a refused OK copies nothing";

    // This is a new dialog and the record is still empty, so the figures shown can only come from
    // the stored file. Reading just the ids the case names lets the two maps be compared whole.
    Typed shown;
    RunInput(c.calculator, [&](Dialog& d) {
      for (const auto& [id, text] : c.shown) shown[id] = d.EditText(id);
      d.Command(kIdCancel);
    });
    EXPECT_EQ(shown, c.shown);
  }
}

// `firstRows` holds the start of the table and `rows` its full length, so the IRA's 50 years need
// only three rows written out.
struct AcceptedCase {
  const Calculator& calculator;
  Typed typed;
  std::string file;
  Items parameters;
  Items firstRows;
  std::size_t rows;
};

// The certificate earns a twelfth of its rate each month: 10000.00 at 6 % gives 50.00, then
// 10050.00 gives 50.25, for 100.25 in all and a balance of 10100.25.
TEST_F(AccountDialogs, AnAcceptedOkGivesTheScheduleTheWholeTexts) {
  // The fund and the IRA earn interest on the opening balance plus half the year's deposits. For
  // the fund, 15 % tax leaves 8.5 of the 10 %: (1000 + 600) * 0.085 = 136.00, and 1000 + 1200 +
  // 136 = 2336.00. For the IRA, (1000 + 1000) * 0.08 = 160.00, and 1000 + 2000 + 160 = 3160.00.
  // The second column is the total paid in, without interest.
  const AcceptedCase cases[] = {
      {CdCalc(),
       {{101, "10000"}, {102, "3"}, {103, "6"}},
       "6.00\n3\n10000.00\n",
       {"10000.00\t3\t6.00"},
       {"1\t50.00\t50.00\t10050.00", "2\t50.25\t100.25\t10100.25", "3\t50.50\t150.75\t10150.75"},
       3},
      {FundCalc(),
       {{101, "3"}, {102, "100"}, {103, "10"}, {104, "15"}, {105, "1000"}},
       "100.00\n1000.00\n10.00\n15.00\n3\n",
       {"3\t100.00\t10.00\t15.00\t1000.00"},
       {"1\t2200.00\t136.00\t2336.00", "2\t3400.00\t249.56\t3785.56",
        "3\t4600.00\t372.77\t5358.33"},
       3},
      // 50.9 years pass the check as 50; the schedule takes the leading digits.
      {IraCalc(),
       {{104, "50.9"}, {105, "2000"}, {101, "8"}, {107, "1000"}},
       "2000.00\n1000.00\n8.00\n50\n",
       {"50\t2000.00\t8.00\t1000.00"},
       {"1\t3000.00\t160.00\t3160.00", "2\t5000.00\t332.80\t5492.80",
        "3\t7000.00\t519.42\t8012.22"},
       50},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.calculator.name);
    messages.clear();
    const int result = RunInput(c.calculator, [&](Dialog& d) {
      Type(d, c.typed);
      d.Command(kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FileText(c.calculator.declaration.form.storedFile), c.file);

    // The input dialog has finished its run, so the schedule gets its figures from the record that
    // the accepted OK filled.
    std::unique_ptr<Dialog> schedule = OpenSchedule(c.calculator);
    // The order of the declaration matters here: the first box holds the parameter line and the
    // second the table.
    const std::vector<ScheduleListBox>& boxes = c.calculator.declaration.listBoxes;
    EXPECT_EQ(Box(*schedule, boxes[0].id), c.parameters);
    const Items rows = Box(*schedule, boxes[1].id);
    // This must stop the test on a mismatch, because std::equal below reads as many rows as
    // `firstRows` has without checking where `rows` ends.
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_TRUE(std::equal(c.firstRows.begin(), c.firstRows.end(), rows.begin()));
    for (const ScheduleListBox& box : boxes)
      EXPECT_EQ(schedule->ListBoxControl(box.id)->TabStops(), box.tabStops);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(AccountDialogs, GettersReadTheRecordWithoutAWindowInTheirConversions) {
  // SetAll takes the texts in record order, here rate, term, balance. The leading zeros of the
  // term must not make it octal, which would give 20 instead of 24.
  CDXfer().SetAll({"6.5", "0000000024", "10000000.01"});
  CD cd(nullptr, 10);
  EXPECT_FLOAT_EQ(cd.GetInterestRate(), 6.5f);
  EXPECT_EQ(cd.GetMonths(), 24);
  // A float near ten million has steps of 1, so the cent is lost on both sides of the comparison.
  EXPECT_FLOAT_EQ(cd.GetBalance(), 10000000.01f);
  EXPECT_FALSE(cd.Created());

  fundXfer().SetAll({"100", "1000", "7", "15", "12.9"});
  fund f(nullptr, 5);
  EXPECT_FLOAT_EQ(f.GetMonthlyDeposit(), 100);
  EXPECT_FLOAT_EQ(f.GetBalance(), 1000);
  EXPECT_FLOAT_EQ(f.GetInterestRate(), 7);
  EXPECT_FLOAT_EQ(f.GetTaxRate(), 15);
  // The whole years are taken and the fraction dropped, not rounded: 12.9 gives 12, as 50.9 gives
  // 50 below.
  EXPECT_EQ(f.GetYears(), 12);

  iraXfer().SetAll({"2000", "1000", "8", "50.9"});
  ira i(nullptr, 21);
  EXPECT_FLOAT_EQ(i.GetContribution(), 2000);
  EXPECT_FLOAT_EQ(i.GetBalance(), 1000);
  EXPECT_FLOAT_EQ(i.GetInterestRate(), 8);
  EXPECT_EQ(i.GetYears(), 50);
}

TEST_F(AccountDialogs, AStoredFileAloneGivesTheScheduleNothing) {
  // The files hold valid figures, so an empty schedule shows that it reads the record and not the
  // file.
  WriteFile("cddat.dll", "6.00\n3\n10000.00\n");
  WriteFile("funddat.dll", "100.00\n1000.00\n10.00\n15.00\n3\n");
  WriteFile("iradat.dll", "2000.00\n1000.00\n8.00\n3\n");
  for (const Calculator* c : {&CdCalc(), &FundCalc(), &IraCalc()}) {
    SCOPED_TRACE(c->name);
    std::unique_ptr<Dialog> schedule = OpenSchedule(*c);
    for (const ScheduleListBox& box : c->declaration.listBoxes)
      EXPECT_EQ(schedule->ListBoxControl(box.id)->GetCount(), 0);
    // Print still has its heading block and a page of fill; Save writes an
    // empty file.
    ScriptModalRuns([](Dialog& d) { return AcceptPrintOrName(d, "empty.txt"); });
    printed.clear();
    schedule->Command(109);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 6 + 54);
    // The old text proves that Save really replaced the file; a file that was never written could
    // read as empty too.
    WriteFile("empty.txt", "old");
    schedule->Command(103);
    EXPECT_EQ(FileText("empty.txt"), "");
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(AccountDialogs, SchedulesStandAboveTheCentreAndCloseWithTheirOwnButton) {
  for (const Calculator* c : {&CdCalc(), &FundCalc(), &IraCalc()}) {
    SCOPED_TRACE(c->name);
    std::unique_ptr<Dialog> schedule = OpenSchedule(*c);
    const QRect r = schedule->WindowRect();
    // The centre is (512, 384), and the halves are integer divisions: a width of 401 gives 512 -
    // 200 = 312. A schedule stands 15 pixels above the centred place, an input dialog exactly on
    // it.
    EXPECT_EQ(r.left(), 512 - r.width() / 2);
    EXPECT_EQ(r.top(), 384 - r.height() / 2 - 15);
    const int close = c->declaration.closeButton;
    ScriptModalRuns([close](Dialog& d) {
      d.Command(close);
      return d.Result();
    });
    // The run ends with the id of the close button itself, which differs between calculators, and
    // not with a common OK or Cancel.
    EXPECT_EQ(schedule->Execute(), close);

    std::unique_ptr<Dialog> input = MakeLauncherDialog(c->inputButton, nullptr);
    input->Create();
    const QRect i = input->WindowRect();
    EXPECT_EQ(i.left(), 512 - i.width() / 2);
    EXPECT_EQ(i.top(), 384 - i.height() / 2);
  }
}

TEST_F(AccountDialogs, PrintAndSaveComputeAfreshWithTheirOwnColumnTitles) {
  fundXfer().SetAll({"100", "1000", "10", "15", "3"});
  std::unique_ptr<Dialog> schedule = OpenSchedule(FundCalc());
  // With the table on the screen emptied, the rows found in the reports below must have been
  // computed again from the record.
  schedule->ListBoxControl(102)->ClearList();

  ScriptModalRuns([](Dialog& d) { return d.ResourceId() == 27 ? kIdCancel : kIdOk; });
  schedule->Command(109);
  EXPECT_EQ(printed, "") << "a cancelled confirmation prints nothing";
  ScriptModalRuns([](Dialog&) { return kIdOk; });
  schedule->Command(109);
  ScriptModalRuns([](Dialog& d) {
    EXPECT_EQ(d.ResourceId(), 29);
    d.SetEditText(101, "fund.txt");
    d.Command(kIdOk);
    return d.Result();
  });
  schedule->Command(103);
  const std::string saved = FileText("fund.txt");

  // The sums are gap plus padding, with the figures right-aligned in ten columns: 136.00 has six
  // characters and so takes 4 spaces after a gap of 10, and 2336.00 has seven and takes 3 after a
  // gap of 11.
  const std::string rows = "  1      " + std::string(3, ' ') + "2200.00" +
                           std::string(10 + 4, ' ') + "136.00" + std::string(11 + 3, ' ') +
                           "2336.00\n";
  // The two titles are equally long; only "Taxrate:" stands one column further right in the saved
  // report. Sharing one title line between them would fail here.
  EXPECT_NE(printed.find("Interest:      Taxrate:    Int balance:\n"), std::string::npos);
  EXPECT_NE(saved.find("Interest:       Taxrate:   Int balance:\n"), std::string::npos);
  EXPECT_NE(printed.find(rows), std::string::npos);
  EXPECT_NE(saved.find(rows), std::string::npos);
  EXPECT_EQ(printed, FundReport(fundXfer(), ReportKind::Print));
  EXPECT_EQ(saved, FundReport(fundXfer(), ReportKind::Save));
  // The first newline ends the last row. The other 51 are the fill: 54 lines less the 3 years of
  // the term.
  EXPECT_EQ(printed.substr(printed.size() - 52), "\n" + std::string(51, '\n'));
  EXPECT_EQ(saved.back(), '\n');
  EXPECT_NE(saved[saved.size() - 2], '\n') << "a saved report has no fill";
}

TEST_F(AccountDialogs, TheCertificatesTermTakesDigitsOnly) {
  RunInput(CdCalc(), [&](Dialog& d) {
    Type(d, {{102, "2.4"}, {103, "5.5"}, {101, "1000.50"}});
    // The filter drops the point but keeps the digit after it, so 2.4 becomes 24 and not 2. The
    // rate and balance boxes accept the point.
    EXPECT_EQ(d.EditText(102), "24");
    EXPECT_EQ(d.EditText(103), "5.5");
    EXPECT_EQ(d.EditText(101), "1000.50");
    d.Command(kIdCancel);
  });
}

TEST_F(AccountDialogs, TheCertificateReachesTheLimitInMonth29AndShows28Rows) {
  // 10 million at 100 % for 60 months: 94 million after 28 months.
  CDXfer().SetAll({"100", "60", "10000000"});
  // Built directly and not through OpenSchedule, because the message comes during Create and the
  // sink needs the schedule by then to count its rows.
  CDSchedule schedule(nullptr, 11);
  std::vector<int> rowsAtMessage;
  SetMessageSink([&](QWidget*, const std::string& text) {
    messages.push_back(text);
    rowsAtMessage.push_back(schedule.ListBoxControl(101)->GetCount());
  });
  schedule.Create();
  // A month multiplies the balance by 13/12. From 94045704.00 in month 28 that gives about 101.9
  // million in month 29, which brings the message and gets no row.
  EXPECT_EQ(messages, Items{"Account balance has exceeded $100 million!"});
  EXPECT_EQ(rowsAtMessage, std::vector<int>{28});
  EXPECT_EQ(Box(schedule, 101).back(), "28\t7234284.50\t84045704.00\t94045704.00");

  // Print and Save end the table at the same place, without the message; a
  // term of 60 leaves no fill.
  messages.clear();
  ScriptModalRuns([](Dialog& d) { return AcceptPrintOrName(d, "cd.txt"); });
  schedule.Command(109);
  schedule.Command(103);
  EXPECT_TRUE(messages.empty());
  // The fill goes by the term and not by the rows printed: 28 rows alone would leave 26 lines of
  // fill, but a term of 60 is already past 54.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 6 + 28);
  EXPECT_EQ(FileText("cd.txt"), printed);
}

TEST_F(AccountDialogs, TheIrasGetRateReplacesTheRateBoxAndItsButtonOpensTheAllocation) {
  // The allocation's record is not among those given to the fixture, so this test clears it before
  // and after its own use.
  DCassetXfer().Clear();
  std::vector<int> opened;
  std::string shownAtGetRate;
  std::unique_ptr<Dialog> input = MakeLauncherDialog(114, nullptr);
  // One script for the IRA's run and the allocation's run inside it.
  ScriptModalRuns([&](Dialog& d) {
    // The inner run calls this same script again, so the resource id tells which dialog it was
    // given.
    if (d.ResourceId() == 20) {
      // The allocation runs over the IRA's dialog; its result is not used.
      opened.push_back(d.ResourceId());
      EXPECT_EQ(d.parentWidget(), input.get());
      return kIdOk;
    }
    Type(d, {{104, "3"}, {105, "2000"}, {101, "8"}, {107, "1000"}});
    // Before any accepted allocation in this run the rate is 0.00.
    d.Command(103);
    shownAtGetRate = d.EditText(101);
    // The inner run ends before this returns. Its script presses nothing in the allocation, so the
    // overall rate has to be put into the record by hand afterwards.
    d.Command(102);
    // The overall rate of the allocation's last accepted OK, whole.
    DCassetXfer().SetText(asset_field::kOverall, "6.4");
    d.Command(103);
    // Get rate overwrites what the box held and formats the text with two decimals: 6.4 becomes
    // 6.40.
    EXPECT_EQ(d.EditText(101), "6.40");
    EXPECT_EQ(iraXfer().Text(ira_field::kRate), "") << "nothing reaches the record before OK";
    EXPECT_EQ(FileText("iradat.dll"), "") << "nor the stored file";
    d.Command(kIdOk);
    return d.Result();
  });
  const int result = input->Execute();
  DCassetXfer().Clear();
  EXPECT_EQ(shownAtGetRate, "0.00");
  EXPECT_EQ(opened, std::vector<int>{20});
  EXPECT_EQ(result, kIdOk);
  EXPECT_EQ(iraXfer().Text(ira_field::kRate), "6.40");
  // The stored file takes the rate from the box, 6.40, and not the 8 that was typed first.
  EXPECT_EQ(FileText("iradat.dll"), "2000.00\n1000.00\n6.40\n3\n");
}

}  // namespace
}  // namespace tb
