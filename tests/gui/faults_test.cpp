// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What every calculator does when its working folder, its disk, a file or
// the printer fails: one table of faults over every calculator's stored
// input file, every report it saves and every report it prints. A stored
// file that cannot be read or written is passed over in silence and the
// dialog closes as it would; a report that cannot be saved or printed is
// said, with what failed. Nothing is left half written, no file gets wider
// permission bits, and nothing waits on a FIFO or reads a device to its end.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "core/file_faults.h"
#include "gui/every_calculator.h"
#include "gui/test_support.h"
#include "output/report_dialogs.h"
#include "output/save_dialog.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::Calculator;
using test::Calculators;
using test::FileText;
using test::WriteFile;

constexpr uid_t kNobody = 65534;
constexpr char kReport[] = "report.txt";
const std::string kOld = "old figures\n";

// What the working folder holds under the written name when a case begins.
enum class Fault {
  ReadOnlyFolder,  // no file yet, and a folder that takes none
  FileSizeLimit,   // an old file, and writes that fail past 16 bytes
  FullDisk,        // an old file on a file system with no room left
  Folder,          // a folder under the name
  Fifo,            // a FIFO that no one writes to
  LinkToZero,      // a link to /dev/zero
  BigBinary,       // 10 MB of binary bytes
  PrivateFile,     // an old file of mode 0600
};

struct FaultCase {
  const char* what;
  Fault fault;
  // Expected after the write, for a stored file and for a saved report:
  const char* kind;  // what the name then is: "file", "folder", "fifo", "link", "missing"
  bool written;      // the file now holds the new bytes (else it is as it was)
  unsigned mode;     // the file's permission bits (0: not a file)
  bool reportSaid;   // Save says that it failed
};

const FaultCase kFaults[] = {
    {"read-only folder", Fault::ReadOnlyFolder, "missing", false, 0, true},
    {"write fails part way", Fault::FileSizeLimit, "file", false, 0644, true},
    {"full disk", Fault::FullDisk, "file", false, 0644, true},
    {"a folder", Fault::Folder, "folder", false, 0, true},
    {"a FIFO", Fault::Fifo, "fifo", false, 0, true},
    {"a link to /dev/zero", Fault::LinkToZero, "link", false, 0, true},
    {"10 MB of binary bytes", Fault::BigBinary, "file", true, 0644, false},
    {"a 0600 file", Fault::PrivateFile, "file", true, 0600, false},
};

std::string KindOf(const std::string& name) {
  struct stat st {};
  if (lstat(name.c_str(), &st) != 0) return "missing";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISREG(st.st_mode)) return "file";
  return "other";
}

unsigned ModeOf(const std::string& name) {
  struct stat st {};
  if (lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return st.st_mode & 07777;
}

std::vector<std::string> Listing() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::string BinaryBytes(std::size_t size) {
  std::mt19937 random(13);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

class Faults : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    top_ = fs::current_path();
    umask(022);
    ConfirmPrintAndName(kReport);
  }
  void TearDown() override {
    Leave();
    SetPrinterDeviceFactory({});
    SeamFixture::TearDown();
  }

  // Makes the case's folder with `fault` under `name` and enters it; false
  // (and a note) when the fault cannot be made here.
  bool Enter(const FaultCase& c, const std::string& name, int n) {
    const fs::path dir = top_ / std::to_string(n);
    fs::create_directories(dir);
    fs::current_path(dir);
    switch (c.fault) {
      case Fault::ReadOnlyFolder:
        // Root writes anywhere: the case runs as another user then.
        if (geteuid() == 0) {
          if (chown(".", kNobody, kNobody) != 0 || seteuid(kNobody) != 0) return Skip(c);
          asNobody_ = true;
        }
        chmod(".", 0555);
        break;
      case Fault::FileSizeLimit:
        WriteFile(name, kOld);
        if (!test::LimitFileSize(16)) return Skip(c);
        limited_ = true;
        break;
      case Fault::FullDisk:
        if (!test::MountSmallFileSystem(dir.string())) return Skip(c);
        mounted_ = dir;
        WriteFile(name, kOld);
        test::FillFileSystemUp();
        break;
      case Fault::Folder:
        fs::create_directory(name);
        break;
      case Fault::Fifo:
        mkfifo(name.c_str(), 0644);
        break;
      case Fault::LinkToZero:
        fs::create_symlink("/dev/zero", name);
        break;
      case Fault::BigBinary:
        WriteFile(name, BinaryBytes(10 * 1000 * 1000));
        break;
      case Fault::PrivateFile:
        WriteFile(name, kOld);
        chmod(name.c_str(), 0600);
        break;
    }
    before_ = Listing();
    return true;
  }

  bool Skip(const FaultCase& c) {
    skipped_ += std::string(c.what) + ": cannot be made here\n";
    Leave();
    return false;
  }

  // Undoes the case's fault and goes back to the test's folder.
  void Leave() {
    if (asNobody_) seteuid(0);
    asNobody_ = false;
    if (limited_) test::LiftFileSizeLimit();
    limited_ = false;
    fs::current_path(top_);
    if (!mounted_.empty()) umount2(mounted_.c_str(), MNT_DETACH);
    mounted_.clear();
  }

  // What the name holds after the case, checked against the row.
  void ExpectLeft(const FaultCase& c, const std::string& name, const std::string& newBytes) {
    EXPECT_EQ(KindOf(name), c.kind);
    if (std::string(c.kind) == "file") {
      EXPECT_EQ(FileText(name) == newBytes, c.written) << FileText(name).substr(0, 40);
      if (!c.written) {
        EXPECT_EQ(FileText(name), kOld) << "the old file stays whole";
      }
      EXPECT_EQ(ModeOf(name), c.mode) << std::oct << ModeOf(name);
    }
    EXPECT_EQ(Listing(), before_) << "no temporary file is left behind";
  }

  // The bytes that the calculator writes in a sound folder.
  template <typename F>
  std::string SoundBytes(const std::string& name, int n, F write) {
    const fs::path dir = top_ / ("sound-" + std::to_string(n));
    fs::create_directories(dir);
    fs::current_path(dir);
    write();
    std::string bytes = FileText(name);
    fs::current_path(top_);
    return bytes;
  }

  // Types the worked figures over whatever the boxes were given, and presses
  // OK (after Calculate where that stores them).
  static void TypeAndAccept(const Calculator& calc, Dialog& d) {
    d.Create();
    for (const FieldSpec& field : calc.form.fields) d.SetEditText(field.id, "");
    for (const auto& [id, text] : calc.typed) d.SetEditText(id, text);
    if (calc.calculateButton != 0) d.Command(calc.calculateButton);
    d.Command(kIdOk);
  }

  fs::path top_;
  fs::path mounted_;
  bool asNobody_ = false;
  bool limited_ = false;
  std::vector<std::string> before_;
  std::string skipped_;
};

TEST_F(Faults, AStoredFileThatCannotBeReadOrWrittenIsPassedOverInSilence) {
  int n = 0;
  for (const Calculator& calc : Calculators()) {
    const std::string name = calc.form.storedFile;
    const std::string stored = SoundBytes(name, n++, [&] { TypeAndAccept(calc, *calc.input()); });
    ASSERT_FALSE(stored.empty()) << calc.name;
    for (const FaultCase& c : kFaults) {
      SCOPED_TRACE(std::string(calc.name) + ", " + name + ": " + c.what);
      if (!Enter(c, name, n++)) continue;
      std::unique_ptr<Dialog> d = calc.input();
      TypeAndAccept(calc, *d);
      EXPECT_EQ(d->Result(), kIdOk) << "the dialog closes as it would";
      ExpectLeft(c, name, stored);
      Leave();
    }
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  if (!skipped_.empty()) std::printf("Skipped here:\n%s", skipped_.c_str());
}

TEST_F(Faults, AReportThatCannotBeSavedIsSaidAndLeavesWhatWasThere) {
  int n = 0;
  for (const Calculator& calc : Calculators()) {
    if (calc.saveButton == 0) continue;
    auto save = [&] {
      std::unique_ptr<Dialog> d = calc.schedule();
      d->Create();
      d->Command(calc.saveButton);
    };
    const std::string report = SoundBytes(kReport, n++, [&] {
      TypeAndAccept(calc, *calc.input());
      save();
    });
    ASSERT_FALSE(report.empty()) << calc.name;
    for (const FaultCase& c : kFaults) {
      SCOPED_TRACE(std::string(calc.name) + ": " + c.what);
      if (!Enter(c, kReport, n++)) continue;
      messages.clear();
      save();
      if (c.reportSaid) {
        ASSERT_EQ(messages.size(), 1u);
        const std::string said = "The schedule was not saved to the file \"report.txt\": ";
        EXPECT_EQ(messages[0].substr(0, said.size()), said);
        EXPECT_GT(messages[0].size(), said.size() + 1) << "it says why";
        EXPECT_EQ(messages[0].back(), '.');
      } else {
        EXPECT_TRUE(messages.empty()) << messages.front();
      }
      ExpectLeft(c, kReport, report);
      Leave();
    }
  }
  if (!skipped_.empty()) std::printf("Skipped here:\n%s", skipped_.c_str());
}

// A printer that cannot be reached, or whose server stops between the
// opening of the job and its closing.
class FailingPrinter : public PrinterDevice {
 public:
  FailingPrinter(bool opens, std::string& sent) : opens_(opens), sent_(sent) {}
  bool Open(std::string* why) override {
    if (!opens_) *why = "no default destination";
    return opens_;
  }
  void Write(std::string_view bytes) override { sent_ += bytes; }
  bool Close(std::string* why) override {
    *why = "the printer server stopped";
    return false;
  }

 private:
  bool opens_;
  std::string& sent_;
};

TEST_F(Faults, APrintJobThatFailsIsSaid) {
  const struct {
    const char* what;
    bool opens;
    const char* said;
  } printers[] = {
      {"no printer", false, kPrinterOffline},
      {"the server stops before the job is closed", true,
       "The schedule was not printed: the printer server stopped."},
  };
  for (const Calculator& calc : Calculators()) {
    if (calc.printButton == 0) continue;
    for (const auto& p : printers) {
      SCOPED_TRACE(std::string(calc.name) + ": " + p.what);
      std::string sent;
      SetPrinterDeviceFactory([&] { return std::make_unique<FailingPrinter>(p.opens, sent); });
      std::unique_ptr<Dialog> input = calc.input();
      TypeAndAccept(calc, *input);
      std::unique_ptr<Dialog> d = calc.schedule ? calc.schedule() : calc.input();
      d->Create();
      if (!calc.schedule) {
        for (const auto& [id, text] : calc.typed) d->SetEditText(id, text);
      }
      messages.clear();
      d->Command(calc.printButton);
      EXPECT_EQ(messages, std::vector<std::string>{p.said});
      EXPECT_EQ(sent.empty(), !p.opens) << "the report is made only for an open printer";
    }
  }
}

}  // namespace
}  // namespace tb
