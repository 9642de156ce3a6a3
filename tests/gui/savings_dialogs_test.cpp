// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The savings account's two dialogs through the real widgets: the close check
// and "savedat.dll", the record that reaches the schedule, the schedule's list
// boxes and its limit message, and its Print and Save.
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "accounts/savings.h"
#include "accounts/savings_input_dialog.h"
#include "accounts/savings_schedule_dialog.h"
#include "app/launcher_commands.h"
#include "gui/test_support.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/printer_device.h"

namespace tb {
namespace {

using test::FileText;
using test::WriteFile;

// Only the savings record is handed to the base class, because both dialogs meet in it: the
// input's OK fills it and the schedule reads it.
class SavingsDialogs : public test::PrintingFixture {
 protected:
  SavingsDialogs() : PrintingFixture({&SaveXfer()}) {}

  // The launcher's "Simple Savings Account": the input dialog runs, `fill`
  // types into it and presses its buttons; returns the run's result.
  int RunInput(const std::function<void(Dialog&)>& fill) {
    // Each call builds a new dialog, so whatever a second run shows has come from the stored file
    // or the record and not from the earlier boxes. The type is tested with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::unique_ptr<Dialog> d = MakeLauncherDialog(107, nullptr);
    EXPECT_NE(dynamic_cast<Save*>(d.get()), nullptr);
    ScriptModalRuns([&](Dialog& run) {
      fill(run);
      return run.Result() == 0 ? kIdCancel : run.Result();
    });
    return d->Execute();
  }

  // Types `texts` (years, deposit, rate, tax, balance: top to bottom) and presses OK.
  static void Type(Dialog& d, const std::vector<std::string>& topToBottom) {
    // The ids in screen order, which is neither their numeric order nor the order of the file. At
    // most five texts may be passed; with fewer, the remaining boxes keep their content, and an
    // empty text clears its box. Callers send kIdOk themselves.
    const int ids[] = {105, 102, 103, 104, 101};
    for (std::size_t i = 0; i < topToBottom.size(); ++i) {
      Edit* e = d.EditControl(ids[i]);
      e->clear();
      QTest::keyClicks(e, QString::fromStdString(topToBottom[i]));
    }
  }
};

TEST_F(SavingsDialogs, ARefusedOkStoresTheFiguresAndShowsThemAgainAfterCancel) {
  const int result = RunInput([&](Dialog& d) {
    Type(d, {"99", "100", "5", "", "1000"});
    d.Command(kIdOk);
    EXPECT_EQ(d.Result(), 0) << "the dialog stays open";
    d.Command(kIdCancel);
  });
  EXPECT_EQ(result, kIdCancel);
  EXPECT_EQ(messages, std::vector<std::string>{"Term cannot exceed 50 years!"});
  // Stored as balance, rate, deposit, tax, years. The empty tax box becomes 0.00, and the 99 that
  // was refused is written all the same.
  EXPECT_EQ(FileText("savedat.dll"), "1000.00\n5.00\n100.00\n0.00\n99\n");
  EXPECT_EQ(SaveXfer().Text(save_field::kYears), "") << "a refused OK copies nothing";

  std::vector<std::string> shown;
  RunInput([&](Dialog& d) {
    // The ids follow the file's lines. The record is still empty at this point, so the texts can
    // only have come from the file.
    for (int id : {101, 103, 102, 104, 105}) shown.push_back(d.EditText(id));
    d.Command(kIdCancel);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"1000.00", "5.00", "100.00", "0.00", "99"}));
}

TEST_F(SavingsDialogs, TwoRefusedFiguresGiveTwoMessagesInTheCheckOrder) {
  RunInput([&](Dialog& d) {
    // The deposit is typed before the balance, yet the balance's message comes first: the order
    // belongs to the checks and not to the boxes. Each figure is over its limit by 1.
    Type(d, {"", "1000001", "", "", "10000001"});
    d.Command(kIdOk);
    d.Command(kIdCancel);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"Initial balance cannot exceed $10 million!",
                                                "Monthly deposits cannot exceed $1 million!"}));
}

TEST_F(SavingsDialogs, AFolderThatTakesNoFilesChangesNothingButTheStoredFile) {
  // Nobody, root included, can create files in /proc: the stored file is
  // skipped without a message and the dialog does what the check decided.
  const QString here = QDir::currentPath();
  // The stored file has a relative name, so changing the current folder is enough to send it to
  // /proc.
  ASSERT_TRUE(QDir::setCurrent("/proc"));
  const int refused = RunInput([&](Dialog& d) {
    Type(d, {"51", "", "", "", ""});
    d.Command(kIdOk);
    EXPECT_EQ(d.Result(), 0) << "the refused check keeps the dialog open";
    d.Command(kIdCancel);
  });
  const int accepted = RunInput([&](Dialog& d) {
    Type(d, {"10", "100", "5", "", "1000"});
    d.Command(kIdOk);
  });
  // The folder is a setting of the whole process. It is put back before the checks below, so later
  // tests find their files where they expect them.
  QDir::setCurrent(here);
  EXPECT_EQ(refused, kIdCancel);
  EXPECT_EQ(accepted, kIdOk);
  // The one message comes from the refused run; the accepted run adds none although its file could
  // not be written.
  EXPECT_EQ(messages, std::vector<std::string>{"Term cannot exceed 50 years!"});
  EXPECT_EQ(SaveXfer().Text(save_field::kYears), "10");
}

TEST_F(SavingsDialogs, TheBoxesTakeDigitsAndThePointOnly) {
  RunInput([&](Dialog& d) {
    // A refused key is dropped and the typing goes on, so the characters around it join up: "1-0"
    // becomes "10", and the comma vanishes from the balance.
    Type(d, {"1-0", "", "4%", "", "$1,000.50"});
    EXPECT_EQ(d.EditText(105), "10");
    EXPECT_EQ(d.EditText(103), "4");
    EXPECT_EQ(d.EditText(101), "1000.50");
    d.Command(kIdCancel);
  });
}

TEST_F(SavingsDialogs, AnAcceptedOkGivesTheScheduleTheWholeTexts) {
  const int result = RunInput([&](Dialog& d) {
    // The check reads "000000000" of the years; the record keeps all ten characters.
    Type(d, {"0000000003", "100", "5", "28", "1000"});
    d.Command(kIdOk);
  });
  EXPECT_EQ(result, kIdOk);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(SaveXfer().Text(save_field::kYears), "0000000003");

  Save reader(nullptr, 8);  // no window: the getters read the record
  // Nine characters would read as 0 years, so the 3 shows that the getter uses the whole text.
  EXPECT_EQ(reader.GetYears(), 3);
  EXPECT_FLOAT_EQ(reader.GetBalance(), 1000);
  EXPECT_FLOAT_EQ(reader.GetTaxRate(), 28);
  EXPECT_FLOAT_EQ(reader.GetMonthlyDeposit(), 100);
  EXPECT_FLOAT_EQ(reader.GetInterestRate(), 5);
  EXPECT_FALSE(reader.Created());

  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  // The row gives balance, deposit, rate and tax; the years are not part of it.
  EXPECT_EQ(schedule.ListBoxControl(102)->Items(),
            std::vector<std::string>{"1000.00\t100.00\t5.00\t28.00"});
  // A year's deposits of 1200 earn interest on half their sum: 5 percent of 1000 + 600 is 80.00.
  // The interest column is before tax, but the balance gets only what 28 percent tax leaves: 1000
  // + 1200 + 57.60 = 2257.60. The second year earns 5 percent of 2857.60, or 142.88.
  EXPECT_EQ(
      schedule.ListBoxControl(101)->Items(),
      (std::vector<std::string>{"1\t80.00\t2257.60", "2\t142.88\t3560.47", "3\t208.02\t4910.25"}));
  EXPECT_EQ(schedule.ListBoxControl(102)->TabStops(), (std::vector<int>{61, 128, 187}));
  EXPECT_EQ(schedule.ListBoxControl(101)->TabStops(), (std::vector<int>{60, 131}));
}

// The file is read by the input dialog alone. If the schedule took it as well, its ten years would
// give ten rows here.
TEST_F(SavingsDialogs, TheScheduleShowsNothingBeforeAnAcceptedOkEvenWithAStoredFile) {
  WriteFile("savedat.dll", "1000.00\n5.00\n100.00\n0.00\n10\n");
  std::unique_ptr<Dialog> schedule = MakeLauncherDialog(108, nullptr);
  ASSERT_NE(dynamic_cast<SaveSchedule*>(schedule.get()), nullptr);
  schedule->Create();
  EXPECT_EQ(schedule->ListBoxControl(102)->GetCount(), 0);
  EXPECT_EQ(schedule->ListBoxControl(101)->GetCount(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SavingsDialogs, ZeroFiguresLeaveTheParameterRowEmpty) {
  // The record's order is balance, rate, deposit, tax, years. "0", "0.00" and an empty text all
  // count as zero, which drops the parameter row, but the 3 years still give three rows.
  SaveXfer().SetAll({"0", "", "0.00", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  EXPECT_EQ(schedule.ListBoxControl(102)->GetCount(), 0);
  EXPECT_EQ(schedule.ListBoxControl(101)->Items(),
            (std::vector<std::string>{"1\t0.00\t0.00", "2\t0.00\t0.00", "3\t0.00\t0.00"}));
}

TEST_F(SavingsDialogs, TheBalanceLimitIsShownOnceAfterTheRows) {
  // 10 million at 40 % passes 100 million in the seventh of 20 years.
  SaveXfer().SetAll({"10000000", "40", "", "", "20"});
  SaveSchedule schedule(nullptr, 9);
  std::vector<int> rowsAtMessage;
  // The row count is noted while the message is being shown, which proves that the rows were
  // already in the list. The sink must be in place before Create fills it.
  SetMessageSink([&](QWidget*, const std::string& text) {
    messages.push_back(text);
    rowsAtMessage.push_back(schedule.ListBoxControl(101)->GetCount());
  });
  schedule.Create();
  EXPECT_EQ(messages, std::vector<std::string>{"Account balance has exceeded $100 million!"});
  // Six years at 40 percent give about 75.3 million and the seventh 105.4 million, so the seventh
  // gets no row.
  EXPECT_EQ(rowsAtMessage, std::vector<int>{6});
  EXPECT_EQ(schedule.ListBoxControl(101)->GetCount(), 6);

  // Print ends the table at the same place, without the message.
  messages.clear();
  ScriptModalRuns([](Dialog& d) {
    EXPECT_EQ(d.ResourceId(), 27);
    return kIdOk;
  });
  schedule.Command(109);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(printed, SavingsReport(SaveXfer(), ReportKind::Print));
  // Six line ends in the heading, six rows, and 34 to fill the page. The filling fits 54 less the
  // 20 years asked for, not less the 6 rows printed.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 6 + 6 + 34);
}

TEST_F(SavingsDialogs, PrintAndSaveComputeAfreshFromTheRecordNotFromTheListBoxes) {
  SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  // With the list emptied, a report that copied its rows from the list box would come out without
  // any.
  schedule.ListBoxControl(101)->ClearList();

  // The row line: "%3.0d", 13 blanks, "%10.2f", 12 blanks, "%11.2f".
  const std::string rows =
      "  1" + std::string(13 + 5, ' ') + "80.00" + std::string(12 + 4, ' ') + "2280.00\n" + "  2" +
      std::string(13 + 4, ' ') + "144.00" + std::string(12 + 4, ' ') + "3624.00\n" + "  3" +
      std::string(13 + 4, ' ') + "211.20" + std::string(12 + 4, ' ') + "5035.20\n";
  const std::string heading =
      "                 Savings Account Schedule\n\n"
      "Initial Balance:    Monthly Deposit:     Interest(%):   Taxrate(%):\n"
      "   1000.00              100.00              5.00            0.00\n\n"
      "Year:         Interest for year:      Account Balance:\n";

  ScriptModalRuns([](Dialog& d) { return d.ResourceId() == 27 ? kIdCancel : kIdOk; });
  schedule.Command(109);
  EXPECT_EQ(printed, "") << "a cancelled confirmation prints nothing";
  ScriptModalRuns([](Dialog&) { return kIdOk; });
  schedule.Command(109);
  // The printed text ends with 51 further line ends, 54 less the three years; the saved file below
  // has the same heading and rows without them.
  EXPECT_EQ(printed, heading + rows + std::string(51, '\n'));

  ScriptModalRuns([](Dialog& d) {
    EXPECT_EQ(d.ResourceId(), 29);
    d.SetEditText(101, "savings.txt");
    d.Command(kIdOk);
    return d.Result();
  });
  schedule.Command(103);
  EXPECT_EQ(FileText("savings.txt"), heading + rows);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SavingsDialogs, ExitClosesTheScheduleFifteenPixelsAboveTheCentre) {
  SaveSchedule schedule(nullptr, 9);
  schedule.Create();
  // Measured before Execute, on the window that Create has already made.
  const QRect r = schedule.WindowRect();
  EXPECT_EQ(r.left(), 512 - r.width() / 2);
  EXPECT_EQ(r.top(), 384 - r.height() / 2 - 15);
  ScriptModalRuns([](Dialog& d) {
    d.Command(kIdOk);
    return d.Result();
  });
  EXPECT_EQ(schedule.Execute(), kIdOk);

  Save input(nullptr, 8);
  input.Create();
  const QRect i = input.WindowRect();
  EXPECT_EQ(i.left(), 512 - i.width() / 2);
  EXPECT_EQ(i.top(), 384 - i.height() / 2);
}

}  // namespace
}  // namespace tb
