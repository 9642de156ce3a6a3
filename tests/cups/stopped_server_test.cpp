// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Printing to a private CUPS server of these tests' own (the
// cups_stopping_server fixture) that stops answering: the server is stopped
// (SIGSTOP) at each step of sending a job and let go on later. The user is
// told that the report was not printed and why, never "Success"; a job whose
// document did not arrive whole is cancelled, or named when it cannot be; no
// job is left waiting when the server was back in time.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gui/every_calculator.h"
#include "gui/test_support.h"
#include "platform/cups_library.h"
#include "platform/cups_printer.h"
#include "private_cups.h"

namespace tb {
namespace {

using namespace std::chrono_literals;
using cups_test::JobsNotEnded;
using Clock = std::chrono::steady_clock;

// Short, so that each wait for an answer that never comes is quick.
constexpr std::chrono::milliseconds kAnswerTimeout = 300ms;

enum class Stop { kBeforeClose, kBeforeDocument, kBeforeDocumentEnd };

// What the server does while a job is sent; the library below reads it.
struct Fault {
  Stop stop = Stop::kBeforeClose;
  bool back_for_cancel = false;         // let go when the printer cancels
  bool job_ends_before_cancel = false;  // and the job printed before that
};
Fault fault;
int cupsd = 0;
int stopped_job = 0;

void StopServer() { ASSERT_EQ(kill(cupsd, SIGSTOP), 0); }
void ResumeServer() { ASSERT_EQ(kill(cupsd, SIGCONT), 0); }

// The real library, but the server stops at the step the fault names and
// comes back when the job is cancelled, if the fault says so.
CupsLibrary StoppingLibrary() {
  std::string why;
  const CupsLibrary* real = CupsLibrary::Get(&why);
  EXPECT_NE(real, nullptr) << why;
  CupsLibrary stopping = *real;
  stopping.startDestDocument = [](http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int job_id,
                                  const char* docname, const char* format, int num_options,
                                  cups_option_t* options, int last_document) {
    stopped_job = job_id;
    if (fault.stop == Stop::kBeforeDocument) StopServer();
    return cupsStartDestDocument(http, dest, info, job_id, docname, format, num_options, options,
                                 last_document);
  };
  stopping.finishDestDocument = [](http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    if (fault.stop == Stop::kBeforeDocumentEnd) StopServer();
    return cupsFinishDestDocument(http, dest, info);
  };
  stopping.cancelDestJob = [](http_t* http, cups_dest_t* dest, int job_id) {
    if (fault.back_for_cancel) {
      ResumeServer();
      if (fault.job_ends_before_cancel) cups_test::WaitForJob(job_id, 5s);
    }
    return cupsCancelDestJob(http, dest, job_id);
  };
  return stopping;
}

class StoppedServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(cups_test::ServerDir().empty())
        << "CUPS_SERVER must name DIR/cups.sock of the private server that the "
           "cups_stopping_server fixture starts (run these through ctest)";
    cupsd = cups_test::ServerPid();
    ASSERT_GT(cupsd, 0);
    fault = {};
    stopped_job = 0;
  }
  // The server goes on whatever a test did to it.
  void TearDown() override {
    if (cupsd > 0) kill(cupsd, SIGCONT);
    unsetenv("LPDEST");
  }
  // A queue of the case's own, the one printed to.
  void UseQueue(const std::string& queue) {
    ASSERT_EQ(cups_test::AddQueue(queue), "");
    setenv("LPDEST", queue.c_str(), 1);
  }
};

constexpr char kReport[] = "\t\tSAVINGS SCHEDULE\n\nYear\tBalance\n    1\t  1050.00\n\n\n";

TEST_F(StoppedServer, JobIsNeverLostInSilence) {
  const struct {
    const char* name;
    Fault fault;
    bool printed;
    const char* why;  // the start of what Close() says; nullptr when printed
    bool job_left;    // Close() names the job that could not be cancelled
    int state;        // the job's end; 0 when no job was made
  } cases[] = {
      {"stopped at the job's creation",
       {Stop::kBeforeClose},
       false,
       "the print job could not be created: the print server stopped answering",
       false,
       0},
      {"stopped before the document, back for the cancel",
       {Stop::kBeforeDocument, true},
       false,
       "the print job could not be sent: the print server stopped answering",
       false,
       IPP_JSTATE_CANCELED},
      {"stopped before the document, gone for good",
       {Stop::kBeforeDocument},
       false,
       "the print job could not be sent: the print server stopped answering",
       true,
       0},
      {"stopped after the document, gone for good",
       {Stop::kBeforeDocumentEnd},
       false,
       "the print job could not be sent: the print server stopped answering",
       true,
       IPP_JSTATE_COMPLETED},
      {"stopped after the document, back once the job printed",
       {Stop::kBeforeDocumentEnd, true, true},
       true,
       nullptr,
       false,
       IPP_JSTATE_COMPLETED},
  };
  const CupsLibrary stopping = StoppingLibrary();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string queue = "tb_stop" + std::to_string(++n);
    UseQueue(queue);
    fault = c.fault;
    stopped_job = 0;
    CupsPrinter printer(&stopping, kAnswerTimeout);
    std::string why;
    ASSERT_TRUE(printer.Open(&why)) << why;
    printer.Write(kReport);
    if (c.fault.stop == Stop::kBeforeClose) StopServer();
    const auto start = Clock::now();
    const bool printed = printer.Close(&why);
    const auto took = Clock::now() - start;
    ResumeServer();

    EXPECT_LT(took, 3s);
    EXPECT_EQ(printed, c.printed) << why;
    if (!c.printed) {
      EXPECT_EQ(why.substr(0, std::string(c.why).size()), c.why) << why;
      EXPECT_NE(why.find("(Connection timed out)"), std::string::npos) << why;
      EXPECT_EQ(why.find("Success"), std::string::npos) << why;
      EXPECT_EQ(why.find("successful"), std::string::npos) << why;
      const std::string left =
          "the job " + queue + "-" + std::to_string(stopped_job) + " could not be cancelled";
      EXPECT_EQ(why.find(left) != std::string::npos, c.job_left) << why;
    }
    if (c.state != 0) {
      ASSERT_GT(stopped_job, 0);
      EXPECT_EQ(cups_test::WaitForJob(stopped_job, 5s), c.state);
    }
    if (c.job_left && c.state == 0) {
      // Whether the server still takes the cancel that reached it while it
      // was stopped is its own affair; the message named the job.
      ASSERT_EQ(cups_test::RunFailed("cancel -a " + queue), "");
    }
    EXPECT_EQ(JobsNotEnded(queue), std::vector<int>{});
    if (c.printed) {
      std::string bytes;
      ASSERT_TRUE(cups_test::ReadFile(cups_test::OutputPath(queue), &bytes));
      EXPECT_EQ(bytes, kReport);
    }
  }
}

// Print of a schedule, through the real dialogs, when the server stops
// answering once it has the whole report: the user is told.
class StoppedServerDialogs : public test::SeamFixture {
 protected:
  void SetUp() override {
    if (qApp == nullptr) {
      // The dialogs need an application; this program has no other.
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      static int argc = 1;
      static char name[] = "cups_stopping_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
    ASSERT_FALSE(cups_test::ServerDir().empty()) << "run through ctest, with the private server";
    cupsd = cups_test::ServerPid();
    ASSERT_GT(cupsd, 0);
    SeamFixture::SetUp();
    ASSERT_EQ(cups_test::AddQueue("tb_stop_dialog"), "");
    setenv("LPDEST", "tb_stop_dialog", 1);
    fault = {Stop::kBeforeDocumentEnd};
    ScriptModalRuns([](Dialog&) { return kIdOk; });  // the print confirmation: Print
    static const CupsLibrary stopping = StoppingLibrary();
    SetPrinterDeviceFactory(
        [] { return std::make_unique<CupsPrinter>(&stopping, kAnswerTimeout); });
  }
  void TearDown() override {
    if (cupsd > 0) kill(cupsd, SIGCONT);
    SetPrinterDeviceFactory({});
    unsetenv("LPDEST");
    SeamFixture::TearDown();
  }
};

TEST_F(StoppedServerDialogs, ScheduleSaysItWasNotPrinted) {
  const test::Calculator& calc = test::Calculators().front();
  ASSERT_TRUE(calc.schedule);
  std::unique_ptr<Dialog> input = calc.input();
  input->Create();
  for (const auto& [id, text] : calc.typed) input->SetEditText(id, text);
  input->Command(kIdOk);
  std::unique_ptr<Dialog> schedule = calc.schedule();
  schedule->Create();
  messages.clear();
  schedule->Command(calc.printButton);
  ResumeServer();
  ASSERT_EQ(messages.size(), 1u);
  const std::string said =
      "The schedule was not printed: the print job could not be sent: the print server stopped "
      "answering (Connection timed out), and the job tb_stop_dialog-";
  EXPECT_EQ(messages[0].substr(0, said.size()), said) << messages[0];
}

}  // namespace
}  // namespace tb
