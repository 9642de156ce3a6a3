// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the GUI tests share: a fixture that records the messages shown and
// lets a test decide what nested modal dialogs do, restoring the real
// behaviour afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/printer_device.h"
#include "platform/seams.h"
#include "storage/transfer_record.h"

namespace tb::test {

class SeamFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageSink([this](QWidget*, const std::string& text) { messages.push_back(text); });
    SetDesktopSource([] { return QRect(0, 0, 1024, 768); });
    SetBeepSink([this](QWidget*) { ++beeps; });
  }
  void TearDown() override {
    SetBeepSink({});
    SetMessageSink({});
    SetModalRunner({});
    SetClockSource({});
    SetDesktopSource({});
  }

  // Nested dialogs run through `script`: it gets the created dialog and
  // returns the result of the run (it may press buttons with Command()).
  void ScriptModalRuns(std::function<int(Dialog&)> script) {
    SetModalRunner([script = std::move(script)](Dialog& d) {
      d.Create();
      return script(d);
    });
  }

  // Nested dialogs confirm a print and give the file-name dialog (29) the
  // name `name`, as a user who prints and saves does.
  void ConfirmPrintAndName(std::string name) {
    ScriptModalRuns([name = std::move(name)](Dialog& d) { return PrintOrName(d, name); });
  }
  static int PrintOrName(Dialog& d, const std::string& name) {
    if (d.ResourceId() != kFileNameDialog) return kIdOk;  // the print confirmation: Print
    d.SetEditText(kFileNameEdit, name);
    d.Command(kIdOk);
    return d.Result();
  }
  static constexpr int kFileNameDialog = 29;
  static constexpr int kFileNameEdit = 101;

  std::vector<std::string> messages;
  int beeps = 0;  // the desktop's beeps for refused keystrokes and pastes
};

// The bytes of a file in the working directory ("" when there is none).
inline std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// A printer that is always online and keeps every byte it is sent.
class RecordingPrinter : public PrinterDevice {
 public:
  explicit RecordingPrinter(std::string& bytes) : bytes_(bytes) {}
  bool Open(std::string*) override { return true; }
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  bool Close(std::string*) override { return true; }

 private:
  std::string& bytes_;
};

// The seams, a printer that records the bytes of each job in `printed`, and
// the input records a suite uses emptied before and after each test.
class PrintingFixture : public SeamFixture {
 protected:
  explicit PrintingFixture(std::vector<TransferRecord*> records = {})
      : records_(std::move(records)) {}
  void SetUp() override {
    SeamFixture::SetUp();
    ClearRecords();
    SetPrinterDeviceFactory([this] { return std::make_unique<RecordingPrinter>(printed); });
  }
  void TearDown() override {
    SetPrinterDeviceFactory({});
    ClearRecords();
    SeamFixture::TearDown();
  }

  std::string printed;

 private:
  void ClearRecords() {
    for (TransferRecord* r : records_) r->Clear();
  }
  std::vector<TransferRecord*> records_;
};

// Runs `action` once the event loop is running (inside a modal run).
inline void Later(int ms, std::function<void()> action) {
  QTimer::singleShot(ms, qApp, std::move(action));
}

}  // namespace tb::test
