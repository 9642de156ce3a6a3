// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Print and Save of a schedule through the real confirmation and file-name
// dialogs, with a printer that records what it is sent.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>
#include <fstream>
#include <sstream>

#include "gui/test_support.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "output/save_dialog.h"
#include "platform/edit.h"
#include "platform/printer_device.h"
#include "platform/resource.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

// Drives PrintReport and SaveReport from a bare dialog and checks what reaches the printer, the
// working folder and the list of messages. Both calls open a nested dialog and wait for it, so a
// test first hands its reply to Answer, then prints or saves, then looks at the results. The
// printer factory and the remembered file name outlive a single dialog, so the fixture sets or
// clears them around each test.
constexpr int kSchedule = 9003;
// Runs during static initialization, so the template is registered before a fixture builds its
// `schedule` from it.
const bool registered = RegisterDialogTemplate(
    {kSchedule, "Schedule", DialogFont::TimesNewRoman10, 0, 0, 100, 50, true, false, {}});

// Script and record in one: a test sets `opens` and `sends` beforehand, and the printer fills in
// the rest. It lives apart from the printer because the factory gives the device away, and the
// test still has to read the record afterwards.
struct Printed {
  bool opens = true;
  bool sends = true;
  bool opened = false;
  std::string bytes;
  bool closed = false;
};

class ScriptedPrinter : public PrinterDevice {
 public:
  explicit ScriptedPrinter(Printed& p) : p_(p) {}
  bool Open(std::string* why) override {
    if (!p_.opens) *why = "no default destination";
    return p_.opened = p_.opens;
  }
  // Appends, so a report sent in several pieces still compares as one string.
  void Write(std::string_view bytes) override { p_.bytes += bytes; }
  // Marks the job closed even when it fails, and gives a reason only then.
  bool Close(std::string* why) override {
    p_.closed = true;
    if (!p_.sends) *why = "the server refused the job";
    return p_.sends;
  }

 private:
  Printed& p_;
};

using test::FileText;

class ScheduleOutput : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    SaveDialXfer().Clear();
    SetPrinterDeviceFactory([this] { return std::make_unique<ScriptedPrinter>(printed); });
    schedule.Create();
  }
  void TearDown() override {
    // The factory captures this fixture, so it must be gone before the fixture is.
    SetPrinterDeviceFactory({});
    SaveDialXfer().Clear();
    SeamFixture::TearDown();
  }
  // The nested dialog of the next Print or Save: `answer` acts on it.
  void Answer(std::function<void(Dialog&)> answer) {
    // ExecuteModal does not return until the dialog ends, so the reply is queued first and runs
    // while the dialog is open. `answer` is captured by value because Answer has already returned
    // when the runner is called.
    SetModalRunner([answer](Dialog& d) {
      test::Later(20, [&d, answer] { answer(d); });
      return d.ExecuteModal();
    });
  }
  void Save(const std::string& report) {
    SaveReport(schedule, [&] { return report; });
  }

  Printed printed;
  Dialog schedule{nullptr, kSchedule};
};

TEST_F(ScheduleOutput, PrintSendsTheReportAfterTheConfirmation) {
  int confirmations = 0;
  Answer([&](Dialog& d) {
    ++confirmations;
    EXPECT_EQ(d.ResourceId(), 27);
    EXPECT_EQ(d.windowTitle(), "Print");
    QTest::mouseClick(d.Control(1), Qt::LeftButton);
  });
  // The tab and the trailing blank lines must arrive unchanged; a report that was trimmed on its
  // way would fail the comparison below.
  PrintReport(schedule, [] { return std::string("heading\n1\t2\n\n\n"); });
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(printed.bytes, "heading\n1\t2\n\n\n");
  EXPECT_TRUE(printed.closed);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScheduleOutput, CancelledConfirmationPrintsNothing) {
  // Shows that the report is not even built when the user cancels, besides the printer staying
  // unopened.
  bool asked = false;
  Answer([](Dialog& d) { QTest::mouseClick(d.Control(2), Qt::LeftButton); });
  PrintReport(schedule, [&] {
    asked = true;
    return std::string("x");
  });
  EXPECT_FALSE(printed.opened);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(printed.bytes.empty());
}

TEST_F(ScheduleOutput, APrinterThatCannotBeReachedIsReportedAndGetsNothing) {
  printed.opens = false;
  Answer([](Dialog& d) { d.Command(kIdOk); });
  PrintReport(schedule, [] { return std::string("x"); });
  // The message is a fixed one: the printer's own reason, "no default destination", does not
  // appear in it.
  EXPECT_EQ(messages, std::vector<std::string>{"Printer is not online or unavailable."});
  EXPECT_TRUE(printed.bytes.empty());
}

TEST_F(ScheduleOutput, AJobThatFailsAfterOpeningIsReportedNotPassedOver) {
  // Open and Write succeed here and only Close fails, so its result has to be checked and its
  // reason passed on to the user.
  printed.sends = false;
  Answer([](Dialog& d) { d.Command(kIdOk); });
  PrintReport(schedule, [] { return std::string("x"); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("not printed"), std::string::npos);
  EXPECT_NE(messages[0].find("the server refused the job"), std::string::npos);
}

TEST_F(ScheduleOutput, TheFileNameTakesOnlyLettersDigitsAndThePoint) {
  Answer([](Dialog& d) {
    EXPECT_EQ(d.ResourceId(), 29);
    EXPECT_EQ(d.windowTitle(), "Save Schedule to File");
    Edit* name = d.EditControl(SaveDial::kNameEdit);
    // Typed characters are filtered one at a time: the slash, the space and the underscore drop
    // out, and the rest stays.
    QTest::keyClicks(name, "../my report_1.txt");
    EXPECT_EQ(name->Text(), "..myreport1.txt");
    name->clear();
    // A paste is refused whole, not filtered: "/tmp/x" leaves the box empty rather than holding
    // "tmpx".
    QApplication::clipboard()->setText("/tmp/x");
    name->paste();
    EXPECT_EQ(name->Text(), "") << "a pasted path is refused";
    QApplication::clipboard()->setText("plan.txt");
    name->paste();
    d.Command(kIdOk);
  });
  Save("report\n");
  EXPECT_EQ(FileText("plan.txt"), "report\n");
  EXPECT_EQ(SaveDial::GetFileName(), "plan.txt");
}

TEST_F(ScheduleOutput, TheLastAcceptedNameIsShownAgainAndASecondSaveReplacesTheFirst) {
  Answer([](Dialog& d) {
    d.SetEditText(SaveDial::kNameEdit, "savings.txt");
    d.Command(kIdOk);
  });
  // The longer text comes first, so that overwriting without truncating would leave its tail
  // behind "second" and show.
  Save("first report, longer than the second\n");
  std::string shown;
  Answer([&](Dialog& d) {
    shown = d.EditText(SaveDial::kNameEdit);
    d.Command(kIdOk);
  });
  Save("second\n");
  EXPECT_EQ(shown, "savings.txt");
  EXPECT_EQ(FileText("savings.txt"), "second\n");
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"savings.txt"})
      << "no temporary file is left behind";
}

// The file-name dialogs of Save and of Save as PDF open with the last name
// selected, so that a name typed replaces it.
TEST_F(ScheduleOutput, TheLastNameStandsSelectedSoThatTypingReplacesIt) {
  const struct {
    const char* what;
    std::function<std::unique_ptr<Dialog>()> make;
    // A reference, so the loop fills the shared record that the dialog reads. `make` is called
    // only after that.
    TransferRecord& record;
  } dialogs[] = {
      {"Save", [] { return std::make_unique<SaveDial>(nullptr, 29); }, SaveDialXfer()},
      {"Save as PDF", [] { return std::make_unique<SavePdfDial>(nullptr, SavePdfDial::kResource); },
       SavePdfDialXfer()},
  };
  for (const auto& c : dialogs) {
    SCOPED_TRACE(c.what);
    c.record.SetText(0, "savings.txt");
    std::unique_ptr<Dialog> d = c.make();
    d->Create();
    d->show();
    // Qt reports a focus widget only for the active window, hence the activation and the wait
    // before the focus is checked.
    QApplication::setActiveWindow(d.get());
    Edit* name = d->EditControl(SaveDial::kNameEdit);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->selectedText(), "savings.txt");
    // The keys go to whatever has the focus, as a user's would. Were the old name not selected,
    // the box would hold both names instead of "plan".
    QTest::keyClicks(QApplication::focusWidget(), "plan");
    EXPECT_EQ(name->Text(), "plan");
    // The fixture clears only the record of Save, so the one of Save as PDF has to be cleared
    // here.
    c.record.Clear();
  }
}

TEST_F(ScheduleOutput, CancelOrAnEmptyNameWritesNothing) {
  Answer([](Dialog& d) {
    d.SetEditText(SaveDial::kNameEdit, "kept.txt");
    d.Command(kIdOk);
  });
  Save("kept\n");
  Answer([](Dialog& d) {
    d.SetEditText(SaveDial::kNameEdit, "other.txt");
    // Escape comes after the name was changed, so the edited text must be neither used nor
    // remembered.
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  Save("lost\n");
  EXPECT_EQ(FileText("kept.txt"), "kept\n");
  EXPECT_FALSE(QFile::exists("other.txt"));
  EXPECT_EQ(SaveDial::GetFileName(), "kept.txt") << "Cancel keeps the last accepted name";

  // An empty name is accepted with OK, yet it writes no file and raises no message.
  Answer([](Dialog& d) {
    d.SetEditText(SaveDial::kNameEdit, "");
    d.Command(kIdOk);
  });
  Save("lost\n");
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScheduleOutput, ANameThatIsNoRegularFileIsReportedAndLeftAsItIs) {
  const std::string folder = "cannot create the file: it is a folder.";
  const std::string special = "cannot create the file: it is not a regular file.";
  const struct {
    std::string name;
    std::function<void()> prepare;
    std::string why;
    // The cases share one folder and build on each other, so each list includes what earlier cases
    // made: "fifo" also expects "taken". Reordering the cases means changing the lists.
    QStringList files;  // what the folder holds afterwards
  } cases[] = {
      {".", [] {}, folder, {}},
      {"..", [] {}, folder, {}},
      {"taken", [] { QDir().mkdir("taken"); }, folder, {"taken"}},
      {"fifo", [] { mkfifo("fifo", 0600); }, special, {"fifo", "taken"}},
      {"zero", [] { symlink("/dev/zero", "zero"); }, special, {"fifo", "taken", "zero"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    c.prepare();
    const std::string name = c.name;
    Answer([name](Dialog& d) {
      d.SetEditText(SaveDial::kNameEdit, name);
      d.Command(kIdOk);
    });
    Save("report\n");
    EXPECT_EQ(messages, std::vector<std::string>{"The schedule was not saved to the file \"" +
                                                 c.name + "\": " + c.why});
    // QDir::System is needed for the fifo and the link to a device to be listed, and sorting by
    // name matches the order in the table.
    EXPECT_EQ(
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::Name),
        c.files);
  }
}

TEST_F(ScheduleOutput, AFileTheUserCannotWriteIsKept) {
  test::WriteFile("plan.txt", "old\n");
  // Replacing a file by renaming another over it needs rights on the folder only, so it would get
  // past this mode; the old text must survive even so.
  chmod("plan.txt", 0444);
  Answer([](Dialog& d) {
    d.SetEditText(SaveDial::kNameEdit, "plan.txt");
    d.Command(kIdOk);
  });
  Save("report\n");
  if (geteuid() == 0) {
    // Root may open a 0444 file for writing, so the report replaces it.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FileText("plan.txt"), "report\n");
  } else {
    EXPECT_EQ(messages, std::vector<std::string>{"The schedule was not saved to the file "
                                                 "\"plan.txt\": cannot write the file: "
                                                 "Permission denied."});
    EXPECT_EQ(FileText("plan.txt"), "old\n");
  }
  struct stat st {};
  ASSERT_EQ(stat("plan.txt", &st), 0);
  // The mask drops the file type bits. The mode must still be 0444 in both branches, so root's
  // save may not reset it either.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"plan.txt"});
}

TEST_F(ScheduleOutput, AWorkingFolderThatTakesNoFilesIsReported) {
  // Nobody, root included, can create files in /proc.
  Answer([](Dialog& d) {
    d.SetEditText(SaveDial::kNameEdit, "report.txt");
    d.Command(kIdOk);
  });
  const QString here = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent("/proc"));
  Save("report\n");
  // Goes back before the checks, so that a failing one does not leave the process in /proc.
  QDir::setCurrent(here);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("report.txt"), std::string::npos) << messages[0];
}

}  // namespace
}  // namespace tb
