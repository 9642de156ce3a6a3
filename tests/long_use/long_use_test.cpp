// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Long use: each dialog opened and closed a thousand times in one process,
// through the real widgets and the real modal run, the way a user opens a
// calculator and presses Escape. The memory the process holds after the last
// cycle stays within noise of what it held after the first hundred (the
// caches of fonts and pictures are full by then); the sanitizer build checks
// for leaks at the end of the process instead, as its own allocator holds on
// to freed memory.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "accounts/asset_allocation_dialog.h"
#include "app/launcher_commands.h"
#include "app/quenlo_tdlg_client.h"
#include "app/splash.h"
#include "loans/days_help_dialog.h"
#include "loans/max_help_dialog.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "platform/dialog.h"
#include "platform/seams.h"

#if defined(__SANITIZE_ADDRESS__)
#define TB_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TB_OWN_ALLOCATOR 1
#endif
#endif

namespace tb {
namespace {

constexpr int kCycles = 1000;
constexpr int kSettled = 100;
// What the process may gain per cycle after the hundredth: a window kept
// open, or one whose image or controls outlive it, holds 200 KB or more each
// time; what Qt's style keeps of a closed window (the launcher: about 4 KB)
// is noise beside that.
constexpr long kNoiseBytesPerCycle = 8 * 1024;

// What the process holds, once the allocator has given back the free memory
// it keeps for later.
long ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<Dialog>()> make;
};

// A case is named by its dialog in test names and messages.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

template <typename D>
DialogCase Of(const char* name, int resource) {
  return {name, [resource] { return std::make_unique<D>(nullptr, resource); }};
}

DialogCase FromLauncher(const char* name, int control) {
  return {name, [control] { return MakeLauncherDialog(control, nullptr); }};
}

// Every dialog of the program: what the launcher's buttons open, the launcher
// itself, and the dialogs that those open in turn.
const DialogCase kDialogs[] = {
    FromLauncher("DeferredCompensation", 101),
    FromLauncher("DeferredCompensationSchedule", 102),
    FromLauncher("Loan", 103),
    FromLauncher("AmortizationSchedule", 104),
    FromLauncher("MutualFund", 105),
    FromLauncher("MutualFundSchedule", 106),
    FromLauncher("Savings", 107),
    FromLauncher("SavingsSchedule", 108),
    FromLauncher("CertificateSchedule", 109),
    FromLauncher("Certificate", 110),
    FromLauncher("Help", 111),
    FromLauncher("About", 112),
    FromLauncher("Ira", 114),
    FromLauncher("IraSchedule", 115),
    FromLauncher("Account401k", 116),
    FromLauncher("PayOut", 117),
    FromLauncher("Account401kSchedule", 118),
    FromLauncher("PayOutSchedule", 119),
    FromLauncher("LoanQualifier", 123),
    Of<QuenloTDLGClient>("Launcher", 2000),
    Of<splash>("Splash", 13),
    Of<print>("PrintConfirmation", 27),
    Of<SaveDial>("FileName", 29),
    Of<term_help>("TermHelp", 17),
    Of<days_help>("DaysHelp", 18),
    Of<more>("Comparison", 12),
    Of<DCasset>("AssetAllocation", 20),
    Of<maxhelp>("QualifierHelp", 31),
};

// Opens the dialog through the real modal run and presses Escape, by a posted
// key event, in each window that comes up modally while it runs: the dialog
// itself and what its set-up opens (the launcher's splash). Returns what the
// run returned.
int OpenAndEscape(Dialog& d) {
  QTimer poll;
  poll.setInterval(0);
  QPointer<QWidget> escaped;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == escaped) return;
    escaped = modal;
    QCoreApplication::postEvent(modal,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  poll.start();
  return d.Execute();
}

class LongUse : public ::testing::TestWithParam<DialogCase> {
 protected:
  void SetUp() override {
    SetMessageSink([this](QWidget*, const std::string& text) { messages_.push_back(text); });
    SetDesktopSource([] { return QRect(0, 0, 1024, 768); });
  }
  void TearDown() override {
    SetMessageSink({});
    SetDesktopSource({});
  }
  std::vector<std::string> messages_;
};

TEST_P(LongUse, AThousandOpeningsHoldNoMoreMemoryThanAHundred) {
  long settled = 0;
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    std::unique_ptr<Dialog> d = GetParam().make();
    ASSERT_NE(d, nullptr);
    const int result = OpenAndEscape(*d);
    ASSERT_TRUE(result == kIdOk || result == kIdCancel) << "cycle " << cycle << ": " << result;
    d.reset();
    // Deferred deletions (the dialog's own children) happen here, as they
    // would between two of the user's openings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The style keeps what it drew for each window's colours in Qt's pixmap
    // cache, up to its limit of 10 MB, under keys that a closed window never
    // asks for again; emptied here, what the cycles measure is what the
    // program itself keeps.
    QPixmapCache::clear();
    if (cycle == kSettled) settled = ResidentBytes();
  }
  const long last = ResidentBytes();
  std::printf("%s: resident after %d cycles %ld KiB, after %d cycles %ld KiB\n", GetParam().name,
              kSettled, settled / 1024, kCycles, last / 1024);
  RecordProperty("resident_kib_after_100", std::to_string(settled / 1024));
  RecordProperty("resident_kib_after_1000", std::to_string(last / 1024));
  EXPECT_TRUE(messages_.empty()) << messages_.front();
#ifndef TB_OWN_ALLOCATOR
  EXPECT_LE(last - settled, kNoiseBytesPerCycle * (kCycles - kSettled))
      << "the memory grows with every opening";
#endif
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, LongUse, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tb
