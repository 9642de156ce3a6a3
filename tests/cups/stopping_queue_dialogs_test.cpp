// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every calculator's Print through the real dialogs and the real CUPS device
// of the private server, with a queue that stops taking jobs between the
// opening of the printer and the closing of the job: the user is told that
// the report was not printed, and why.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "gui/every_calculator.h"
#include "gui/test_support.h"
#include "platform/printer_device.h"
#include "private_cups.h"

namespace tb {
namespace {

constexpr char kQueue[] = "tb_stopping";

// The real device, whose queue stops accepting jobs once it is open.
class StoppingQueue : public PrinterDevice {
 public:
  bool Open(std::string* why) override {
    if (!real_->Open(why)) return false;
    stopped_ = cups_test::RunFailed(std::string("cupsreject ") + kQueue);
    return true;
  }
  void Write(std::string_view bytes) override { real_->Write(bytes); }
  bool Close(std::string* why) override { return real_->Close(why); }
  static inline std::string stopped_;

 private:
  std::unique_ptr<PrinterDevice> real_ = MakeCupsPrinterDevice();
};

class StoppingQueueDialogs : public test::SeamFixture {
 protected:
  void SetUp() override {
    if (qApp == nullptr) {
      // The dialogs need an application; this program has no other.
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      static int argc = 1;
      static char name[] = "cups_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
    ASSERT_FALSE(cups_test::ServerDir().empty()) << "run through ctest, with the private server";
    SeamFixture::SetUp();
    setenv("LPDEST", kQueue, 1);
    ScriptModalRuns([](Dialog&) { return kIdOk; });  // the print confirmation: Print
    SetPrinterDeviceFactory([] { return std::make_unique<StoppingQueue>(); });
  }
  void TearDown() override {
    SetPrinterDeviceFactory({});
    unsetenv("LPDEST");
    SeamFixture::TearDown();
  }
};

TEST_F(StoppingQueueDialogs, EveryCalculatorSaysItsReportWasNotPrinted) {
  for (const test::Calculator& calc : test::Calculators()) {
    if (calc.printButton == 0) continue;
    SCOPED_TRACE(calc.name);
    ASSERT_EQ(cups_test::AddQueue(kQueue), "");  // accepting jobs again
    std::unique_ptr<Dialog> input = calc.input();
    input->Create();
    for (const auto& [id, text] : calc.typed) input->SetEditText(id, text);
    std::unique_ptr<Dialog> d;
    if (calc.schedule) {
      input->Command(kIdOk);
      d = calc.schedule();
      d->Create();
    }
    messages.clear();
    (d ? *d : *input).Command(calc.printButton);
    EXPECT_EQ(StoppingQueue::stopped_, "");
    ASSERT_EQ(messages.size(), 1u);
    const std::string said = "The schedule was not printed: the print job could not be created: ";
    EXPECT_EQ(messages[0].substr(0, said.size()), said) << messages[0];
    EXPECT_NE(messages[0].find("not accepting jobs"), std::string::npos) << messages[0];
  }
}

}  // namespace
}  // namespace tb
