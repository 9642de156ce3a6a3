// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The asset allocation and the three retirement calculators through the real
// widgets: Calculate and "aadat.dll", "Get Rate:" in every input dialog that
// has it, the inputs' checks and stored files, the schedules' list boxes,
// their limit messages, the pay-out's years box, and Print and Save.
#include <QTest>
#include <algorithm>

#include "accounts/acct401k.h"
#include "accounts/acct401k_input_dialog.h"
#include "accounts/acct401k_schedule_dialog.h"
#include "accounts/asset_allocation.h"
#include "accounts/asset_allocation_dialog.h"
#include "accounts/defcomp.h"
#include "accounts/defcomp_input_dialog.h"
#include "accounts/defcomp_schedule_dialog.h"
#include "accounts/ira.h"
#include "accounts/payout.h"
#include "accounts/payout_input_dialog.h"
#include "accounts/payout_schedule_dialog.h"
#include "app/launcher_commands.h"
#include "gui/test_support.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/printer_device.h"

namespace tb {
namespace {

using test::FileText;
using test::WriteFile;

// The base class takes the five transfer records behind these dialogs. Dialogs hand figures to
// each other through such records, so a test that goes through a further record needs it in this
// list too. The tests count on finding the records empty, as where the first one reads the overall
// rate as "".
class RetirementDialogs : public test::PrintingFixture {
 protected:
  RetirementDialogs()
      : PrintingFixture(
            {&DCassetXfer(), &acct401kXfer(), &payoutXfer(), &Defcmp_dataXfer(), &iraXfer()}) {}

  // Keys are sent one by one, so the box's own filter and length limit act on the text as they
  // would for a user; SetEditText is kept for setting a box directly. An empty `text` only clears
  // the box. A missing control ends this helper alone, and the calling test goes on.
  static void Type(Dialog& d, int id, const std::string& text) {
    Edit* e = d.EditControl(id);
    ASSERT_NE(e, nullptr) << id;
    e->clear();
    QTest::keyClicks(e, QString::fromStdString(text));
  }

  // The asset allocation as its bitmap button runs it: `fill` types and
  // presses its buttons; a run that nothing ended is cancelled.
  void ScriptAllocation(std::function<void(Dialog&)> fill) {
    // The script has to be set before the allocation button is pressed, since that press runs the
    // modal dialog to its end. A result of 0 means that no button closed the dialog, and it is
    // turned into Cancel so that the run ends.
    ScriptModalRuns([fill = std::move(fill)](Dialog& d) {
      EXPECT_EQ(d.ResourceId(), 20);
      EXPECT_NE(dynamic_cast<DCasset*>(&d), nullptr);
      fill(d);
      return d.Result() == 0 ? kIdCancel : d.Result();
    });
  }

  // Rates 8 and 4 at 60 and 40 percent: 6.40.
  static void TypeWorkedAllocation(Dialog& d) {
    // The ids do not follow the holdings: 106 and 108 are the first rate and share, 102 and 109
    // the second.
    Type(d, 106, "8");
    Type(d, 108, "60");
    Type(d, 102, "4");
    Type(d, 109, "40");
  }
};

// Each rate is weighted by its share and the products are added, so untyped holdings count as
// zero: 10 at 50 percent gives 5.00. The total may fall short of 100. In the thirds case 2.9997 +
// 1.9998 + 1.0002 = 5.9997, which is shown as 6.00, and the shares' sum must not be taken for more
// than 100.
TEST_F(RetirementDialogs, CalculateWritesTheRateAndTheStoredFileWhateverTheTotal) {
  const struct {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    const char* overall;
    std::vector<std::string> messages;
    // Ten lines, the rate and then the share of each of five holdings; an empty box is stored as
    // 0.00. The overall rate has no line here.
    const char* file;
  } cases[] = {
      {"one holding",
       {{106, "10"}, {108, "50"}},
       "5.00",
       {},
       "10.00\n50.00\n0.00\n0.00\n0.00\n0.00\n0.00\n0.00\n0.00\n0.00\n"},
      {"exactly 100",
       {{106, "8"}, {108, "60"}, {102, "4"}, {109, "40"}},
       "6.40",
       {},
       "8.00\n60.00\n4.00\n40.00\n0.00\n0.00\n0.00\n0.00\n0.00\n0.00\n"},
      {"thirds as typed",
       {{103, "9"}, {110, "33.33"}, {104, "6"}, {111, "33.33"}, {105, "3"}, {112, "33.34"}},
       "6.00",
       {},
       "0.00\n0.00\n0.00\n0.00\n9.00\n33.33\n6.00\n33.33\n3.00\n33.34\n"},
      {"100.01",
       {{106, "8"}, {108, "60"}, {102, "4"}, {109, "40.01"}},
       "",
       {"Total allocation exceeds 100%!"},
       "8.00\n60.00\n4.00\n40.01\n0.00\n0.00\n0.00\n0.00\n0.00\n0.00\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    DCasset d(nullptr, 20);
    d.Create();
    d.SetEditText(kOverallRateBox, "9.99");  // what an earlier Calculate left
    for (const auto& [id, text] : c.typed) Type(d, id, text);
    d.Command(kAllocationCalculate);
    // For the total of 100.01 the expected text is empty, so the 9.99 set above must be wiped and
    // not merely left alone.
    EXPECT_EQ(d.EditText(kOverallRateBox), c.overall);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(FileText("aadat.dll"), c.file);
    EXPECT_EQ(d.Result(), 0) << "Calculate keeps the dialog open";
    EXPECT_EQ(DCassetXfer().Text(asset_field::kOverall), "") << "only OK fills the record";
    // Create loads this file, so a leftover would fill boxes that the next case does not type. The
    // thirds case, for one, expects its first four lines to be 0.00.
    std::remove("aadat.dll");
  }
}

TEST_F(RetirementDialogs, TheAllocationOpensRightOfAndBelowTheCentreWithTheStoredInputs) {
  DCassetXfer().SetText(asset_field::kOverall, "6.40");
  // This 7 must lose to the file's first line, 1. The overall rate is not in the file, so its 6.40
  // can come only from the record.
  DCassetXfer().SetText(asset_field::kRate1, "7");
  WriteFile("aadat.dll", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  DCasset d(nullptr, 20);
  d.Create();
  const QRect r = d.WindowRect();
  // Both offsets are added to the centred position: 45 to the right and 40 down. The halves are
  // integer divisions, so an odd width or height must be rounded the same way in the dialog.
  EXPECT_EQ(r.left(), 512 - r.width() / 2 + 45);
  EXPECT_EQ(r.top(), 384 - r.height() / 2 + 40);
  std::vector<std::string> shown;
  for (int id : {106, 108, 102, 109, 103, 110, 104, 111, 105, 112, 101})
    shown.push_back(d.EditText(id));
  EXPECT_EQ(shown,
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "6.40"}));
  // OK has no check of its own: a total above 100 and a stale rate are kept.
  Type(d, 108, "200");
  // OK copies the boxes to the record as they stand, including those that came from the file. The
  // file keeps its second line, 2, while the record now has 200.
  d.Command(kIdOk);
  EXPECT_EQ(d.Result(), kIdOk);
  EXPECT_EQ(DCassetXfer().Text(asset_field::kShare1), "200");
  EXPECT_EQ(DCassetXfer().Text(asset_field::kOverall), "6.40");
  EXPECT_EQ(FileText("aadat.dll"), "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n") << "OK stores nothing";
  EXPECT_TRUE(messages.empty());

  // Without the file, the next opening shows the texts of that OK.
  std::remove("aadat.dll");
  DCasset again(nullptr, 20);
  again.Create();
  EXPECT_EQ(again.EditText(108), "200");
  // The record held 7 before. The 1 shown here was read from the file at the first opening and
  // reached the record through OK.
  EXPECT_EQ(again.EditText(106), "1");
  EXPECT_EQ(again.EditText(kOverallRateBox), "6.40");
}

// The four input dialogs that fetch the overall rate: launcher button,
// class, the allocation button, "Get Rate:" and the rate box.
struct RateInput {
  const char* name;
  int launcher;
  int resource;
  int allocationButton;
  int getRateButton;
  int rateBox;
};

// The ids differ from dialog to dialog, and the same number can mean different things: 108 is "Get
// Rate:" in the first two rows but a share box in the allocation. A further dialog with this
// button needs only a row here.
const RateInput kRateInputs[] = {
    {"401k", 116, 23, 109, 108, 105},
    {"payout", 117, 25, 104, 108, 101},
    {"defcomp", 101, 1, 106, 107, 101},
    {"ira", 114, 21, 102, 103, 101},
};

// The rate travels in two steps: OK in the allocation puts it in the allocation's record, and "Get
// Rate:" copies it from there to the rate box. Calculate alone changes the allocation's box and
// file, not the record, which is why the runs below end once in Cancel, once in OK and once more
// in Cancel.
TEST_F(RetirementDialogs, GetRateGivesTheRateOfTheAllocationsLastOk) {
  for (const RateInput& in : kRateInputs) {
    SCOPED_TRACE(in.name);
    // The previous round leaves 6.40 in the record and figures in the file. Without this reset the
    // first "Get Rate:" of the next dialog would give 6.40 instead of 0.00.
    DCassetXfer().Clear();
    std::remove("aadat.dll");
    std::unique_ptr<Dialog> d = MakeLauncherDialog(in.launcher, nullptr);
    ASSERT_NE(dynamic_cast<AccountInputDialog*>(d.get()), nullptr);
    d->Create();
    EXPECT_EQ(d->ResourceId(), in.resource);
    ASSERT_NE(d->OwnerDrawControl(in.allocationButton), nullptr);

    // Before any OK of the allocation: 0.00 replaces what was typed.
    Type(*d, in.rateBox, "7");
    d->Command(in.getRateButton);
    EXPECT_EQ(d->EditText(in.rateBox), "0.00");

    // Calculate, then Cancel: the file has the figures, the rate stays 0.00.
    ScriptAllocation([](Dialog& a) {
      TypeWorkedAllocation(a);
      a.Command(kAllocationCalculate);
      EXPECT_EQ(a.EditText(kOverallRateBox), "6.40");
      a.Command(kIdCancel);
    });
    d->Command(in.allocationButton);
    EXPECT_EQ(FileText("aadat.dll"),
              "8.00\n60.00\n4.00\n40.00\n0.00\n0.00\n0.00\n0.00\n0.00\n0.00\n");
    d->Command(in.getRateButton);
    EXPECT_EQ(d->EditText(in.rateBox), "0.00");

    // Calculate, then OK: the rate arrives; the input's record is untouched.
    ScriptAllocation([](Dialog& a) {
      // Calculate is needed before OK here: the record still has no overall rate and the file does
      // not hold one, so OK alone would copy an empty text.
      a.Command(kAllocationCalculate);  // the inputs come back from "aadat.dll"
      a.Command(kIdOk);
    });
    d->Command(in.allocationButton);
    d->Command(in.getRateButton);
    EXPECT_EQ(d->EditText(in.rateBox), "6.40");

    // A later Calculate and Cancel does not change what "Get Rate:" gives.
    ScriptAllocation([](Dialog& a) {
      Type(a, 108, "10");
      a.Command(kAllocationCalculate);
      // Only the first share changed, so 0.80 + 1.60 = 2.40. The file now belongs to this result
      // while the record still has 6.40.
      EXPECT_EQ(a.EditText(kOverallRateBox), "2.40");  // 8 x 10 + 4 x 40
      a.Command(kIdCancel);
    });
    d->Command(in.allocationButton);
    // The box already shows 6.40 from the step before. Emptying it proves that the next press
    // fetches the rate again.
    Type(*d, in.rateBox, "");
    d->Command(in.getRateButton);
    EXPECT_EQ(d->EditText(in.rateBox), "6.40");
    EXPECT_TRUE(messages.empty());
  }
  // No input dialog was closed with OK in the loop, so the fetched rate must have stayed in the
  // boxes.
  EXPECT_EQ(acct401kXfer().Text(acct401k_field::kRate), "");
  EXPECT_EQ(payoutXfer().Text(payout_field::kRate), "");
  EXPECT_EQ(Defcmp_dataXfer().Text(defcomp_field::kRate), "");
  EXPECT_EQ(iraXfer().Text(ira_field::kRate), "");
}

// The figures are stored whether or not the checks pass, and each failed check gives its own
// message instead of stopping at the first. Figures just past a limit are used, such as 1000001
// and 53.
TEST_F(RetirementDialogs, ARefusedOkStoresTheFiguresAndKeepsTheDialogOpen) {
  const struct {
    const char* name;
    int launcher;
    // Only boxes that matter are typed; the rest are stored as zero. The 401K's 50.9 years are cut
    // to 50 in the file and cause no message.
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::string> messages;
    const char* file;
    const char* contents;
  } cases[] = {
      {"401k",
       116,
       {{103, "1000001"}, {104, "53"}, {107, "10000001"}, {102, "50.9"}},
       {"Contributions cannot exceed $1 million!", "Can't have more than 52 pay periods per year!",
        "Initial balance cannot exceed $10 million!"},
       "kdat.dll",
       "1000001.00\n0.00\n0.00\n53\n0.00\n50\n10000001.00\n"},
      {"payout",
       117,
       {{105, "10000001"}, {101, "101"}},
       {"Initial balance cannot exceed $10 million!", "Rate of return cannot exceed 100%!"},
       "pdat.dll",
       "10000001.00\n0.00\n101.00\n0.00\n"},
      {"defcomp",
       101,
       {{104, "51"}, {105, "9999999.9"}},
       {"Years in system cannot exceed 50!"},
       "dfdat.dll",
       "9999999.90\n0.00\n0\n0.00\n51\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    std::unique_ptr<Dialog> d = MakeLauncherDialog(c.launcher, nullptr);
    d->Create();
    for (const auto& [id, text] : c.typed) Type(*d, id, text);
    d->Command(kIdOk);
    EXPECT_EQ(d->Result(), 0);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(FileText(c.file), c.contents);
  }
  EXPECT_EQ(acct401kXfer().Text(acct401k_field::kBalance), "") << "a refused OK copies nothing";
}

TEST_F(RetirementDialogs, TheDeferredCompensationsBoxesHoldTwentyFourCharacters) {
  std::unique_ptr<Dialog> d = MakeLauncherDialog(101, nullptr);
  d->Create();
  // Thirty ones are sent as keys and the box must drop the last six itself.
  Type(*d, 105, std::string(30, '1'));
  EXPECT_EQ(d->EditText(105), std::string(24, '1'));
  // The stored balance comes back whole and the other lines into their own boxes.
  WriteFile("dfdat.dll", "10000000.00\n200.00\n26\n10.00\n3\n");
  std::unique_ptr<Dialog> again = MakeLauncherDialog(101, nullptr);
  again->Create();
  std::vector<std::string> shown;
  // The ids are listed in the order of the file's lines: balance, contribution, pay periods, rate,
  // years. A line read into the wrong box would show up as a swapped text.
  for (int id : {105, 103, 102, 101, 104}) shown.push_back(again->EditText(id));
  EXPECT_EQ(shown, (std::vector<std::string>{"10000000.00", "200.00", "26", "10.00", "3"}));
}

// Follows one set of figures from the input's boxes through OK into the record, and from there to
// the getters and the schedule, which are separate objects and share nothing with the input dialog
// but that record.
TEST_F(RetirementDialogs, AnAcceptedOkReachesTheGettersAndTheSchedule) {
  std::unique_ptr<Dialog> input = MakeLauncherDialog(116, nullptr);
  input->Create();
  // Top to bottom: balance, years, contribution, pay periods, rate, match, limit.
  const std::pair<int, const char*> typed[] = {{107, "1000"}, {102, "3"}, {103, "100"},
                                               {104, "12.9"}, {105, "8"}, {101, "50"},
                                               {106, "150"}};
  for (const auto& [id, text] : typed) Type(*input, id, text);
  input->Command(kIdOk);
  EXPECT_EQ(input->Result(), kIdOk);
  // The file has its own order: contribution, rate, limit, pay periods, match, years, balance. The
  // typed 12.9 pay periods are written as 12, while the record keeps the text as typed.
  EXPECT_EQ(FileText("kdat.dll"), "100.00\n8.00\n150.00\n12\n50.00\n3\n1000.00\n");

  // This dialog gets no window, so its getters have no boxes to read and must take the record's
  // texts. That is how 12.9 can come back although the file says 12.
  acct401k reader(nullptr, 23);
  EXPECT_FLOAT_EQ(reader.GetPayPeriods(), 12.9f);
  EXPECT_EQ(reader.GetYears(), 3);
  EXPECT_FLOAT_EQ(reader.GetMatchLimit(), 150);
  EXPECT_FALSE(reader.Created());

  std::unique_ptr<Dialog> schedule = MakeLauncherDialog(118, nullptr);
  ASSERT_NE(dynamic_cast<schd401k*>(schedule.get()), nullptr);
  schedule->Create();
  EXPECT_EQ(schedule->ListBoxControl(101)->Items(),
            std::vector<std::string>{"3\t100.00\t50.00\t150.00\t8.00\t1000.00"});
  // Contributions and match are running totals, the fourth column is the year's interest and the
  // last the balance. Pay periods count as 12, so a year adds 1200 and a match of 600. Half of the
  // year's 1800 earns interest: 8 percent of 1000 + 900 is 152.00, and the balance is 2952.00. The
  // second year gives 8 percent of 3852, or 308.16.
  EXPECT_EQ(schedule->ListBoxControl(102)->Items(),
            (std::vector<std::string>{"1\t1200.00\t600.00\t152.00\t2952.00",
                                      "2\t2400.00\t1200.00\t308.16\t5060.16",
                                      "3\t3600.00\t1800.00\t476.81\t7336.97"}));
  // A row's first column needs no tab, so each list has one stop fewer than columns: five for six
  // and four for five.
  EXPECT_EQ(schedule->ListBoxControl(101)->TabStops(), (std::vector<int>{38, 99, 150, 188, 249}));
  EXPECT_EQ(schedule->ListBoxControl(102)->TabStops(), (std::vector<int>{40, 108, 188, 251}));
}

// The row count is taken at the moment of the message, because a count after Create could not tell
// a message that came before the rows from one that came after them.
TEST_F(RetirementDialogs, TheSchedulesShowTheLimitMessageOnceAfterTheRows) {
  const struct {
    const char* name;
    int launcher;
    std::function<void()> fill;
    int table;
    int rows;
    const char* message;
  } cases[] = {
      {"401k", 118,
       [] {
         // With 8 percent and no contributions, 10 million grows to about 93.2 million in 29 years
         // and to 100.6 million in the 30th. That year gets no row.
         acct401kXfer().SetAll({"", "8", "", "", "", "40", "10000000"});
       },
       102, 29, "Account has exceeded $100 million!"},
      {"defcomp", 102,
       [] {
         // At 6 percent 10 million reaches about 97.0 million after 39 years and 102.9 million in
         // the 40th, which is left out.
         Defcmp_dataXfer().SetAll({"10000000", "", "", "6", "50"});
       },
       101, 39, "Account balance has exceeded $100 million!"},
      // The pay-out shows the row of the limit's year before the message.
      {"payout", 119,
       [] {
         payoutXfer().SetAll({"10000000", "100", "", ""});
       },
       101, 1, "Account balance has exceeded $100 million!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    c.fill();
    std::unique_ptr<Dialog> schedule = MakeLauncherDialog(c.launcher, nullptr);
    std::vector<int> rowsAtMessage;
    // The sink refers to this round's dialog and counter, so each round must set its own, and do
    // so before Create, which fills the lists and sends the message.
    SetMessageSink([&](QWidget*, const std::string& text) {
      messages.push_back(text);
      rowsAtMessage.push_back(schedule->ListBoxControl(c.table)->GetCount());
    });
    schedule->Create();
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(rowsAtMessage, std::vector<int>{c.rows});
  }
}

TEST_F(RetirementDialogs, ThePayOutScheduleShowsTheYearsToZero) {
  std::unique_ptr<Dialog> empty = MakeLauncherDialog(119, nullptr);
  ASSERT_NE(dynamic_cast<payschd*>(empty.get()), nullptr);
  empty->Create();
  EXPECT_EQ(empty->ListBoxControl(102)->GetCount(), 0);
  EXPECT_EQ(empty->ListBoxControl(101)->GetCount(), 0);
  // With an empty record the years box still gets one item, a single blank, while the other two
  // lists stay empty.
  EXPECT_EQ(empty->ListBoxControl(103)->Items(), std::vector<std::string>{" "});

  payoutXfer().SetAll({"100000", "6", "10000", "3"});
  payschd schedule(nullptr, 26);
  schedule.Create();
  EXPECT_EQ(schedule.ListBoxControl(101)->GetCount(), 16);
  // Year 15 ends with 6896.13. The last year adds 6 percent, 413.77, and takes 10000, which leaves
  // -2690.10. The second column is the pay-out after 16 yearly losses of 3 percent: 10000 x
  // 0.97^16 = 6142.54.
  EXPECT_EQ(schedule.ListBoxControl(101)->Items().back(), "16\t6142.54\t413.77\t-2690.10");
  // The year in which the balance falls below zero has a row but is not counted, hence 15 for 16
  // rows.
  EXPECT_EQ(schedule.ListBoxControl(103)->Items(), std::vector<std::string>{"15"});
  EXPECT_EQ(schedule.ListBoxControl(102)->TabStops(), (std::vector<int>{73, 127, 185}));
  EXPECT_EQ(schedule.ListBoxControl(101)->TabStops(), (std::vector<int>{70, 151, 208}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(RetirementDialogs, PrintAndSaveWriteEachSchedulesOwnReport) {
  const struct {
    const char* name;
    int launcher;
    std::function<void()> fill;
    int saveButton;
    std::string (*report)(const TransferRecord&, ReportKind, const ReportOptions&);
    // A reference, so the report function sees what `fill` puts in the record later, after this
    // table has been built.
    TransferRecord& xfer;
  } cases[] = {
      {"401k", 118,
       [] {
         acct401kXfer().SetAll({"100", "8", "150", "12", "50", "3", "1000"});
       },
       103, Acct401kReport, acct401kXfer()},
      {"payout", 119,
       [] {
         payoutXfer().SetAll({"100000", "6", "10000", "3"});
       },
       104, PayoutReport, payoutXfer()},
      {"defcomp", 102,
       [] {
         Defcmp_dataXfer().SetAll({"1000", "200", "26", "10", "3"});
       },
       103, DefcompReport, Defcmp_dataXfer()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    printed.clear();
    c.fill();
    std::unique_ptr<Dialog> schedule = MakeLauncherDialog(c.launcher, nullptr);
    schedule->Create();
    ScriptModalRuns([](Dialog& d) {
      EXPECT_EQ(d.ResourceId(), 27);
      return kIdOk;
    });
    schedule->Command(109);
    EXPECT_EQ(printed, c.report(c.xfer, ReportKind::Print, {}));
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_NE(printed.find("Schedule\n\n"), std::string::npos);
    ScriptModalRuns([&](Dialog& d) {
      EXPECT_EQ(d.ResourceId(), 29);
      d.SetEditText(101, std::string(c.name) + ".txt");
      // The dialog handles OK itself here, so that it takes the file name from its box; the print
      // confirmation only needs the result.
      d.Command(kIdOk);
      return d.Result();
    });
    schedule->Command(c.saveButton);
    EXPECT_EQ(FileText(std::string(c.name) + ".txt"), c.report(c.xfer, ReportKind::Save, {}));
    // The same record must give different texts for the two kinds, so a Save that used the Print
    // layout would fail here.
    EXPECT_NE(FileText(std::string(c.name) + ".txt"), printed);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(RetirementDialogs, TheInputsStandWhereTheirPlacementPutsThem) {
  // The 401K's input stands 15 pixels above the centre, the others centred.
  const struct {
    int launcher;
    int dy;
  } cases[] = {{116, -15}, {117, 0}, {101, 0}};
  for (const auto& c : cases) {
    std::unique_ptr<Dialog> d = MakeLauncherDialog(c.launcher, nullptr);
    // The position is worked out from the window's own size, so a changed layout does not break
    // the test as long as the placement rule holds.
    d->Create();
    const QRect r = d->WindowRect();
    EXPECT_EQ(r.left(), 512 - r.width() / 2) << c.launcher;
    EXPECT_EQ(r.top(), 384 - r.height() / 2 + c.dy) << c.launcher;
  }
}

TEST_F(RetirementDialogs, EachScheduleClosesByItsOwnButton) {
  // The deferred compensation's schedule has no button 1: Exit is Cancel.
  const struct {
    int launcher;
    int close;
  } cases[] = {{118, kIdOk}, {119, kIdOk}, {102, kIdCancel}};
  for (const auto& c : cases) {
    std::unique_ptr<Dialog> schedule = MakeLauncherDialog(c.launcher, nullptr);
    // The checks sit inside the script because the window is first created by Execute. The result
    // set by the button must come back unchanged as Execute's return value.
    ScriptModalRuns([&](Dialog& d) {
      EXPECT_NE(d.OwnerDrawControl(c.close), nullptr);
      const QRect r = d.WindowRect();
      EXPECT_EQ(r.top(), 384 - r.height() / 2 - 15);
      d.Command(c.close);
      return d.Result();
    });
    EXPECT_EQ(schedule->Execute(), c.close) << c.launcher;
  }
}

}  // namespace
}  // namespace tb
