// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The printer device against a real private CUPS server (the cups_server
// fixture): the bytes that reach the queue's file, and every way of not being
// online, each within its time bound.
#include "platform/cups_printer.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/cups_library.h"
#include "private_cups.h"

namespace tb {
namespace {

using namespace std::chrono_literals;
using cups_test::AddQueue;
using cups_test::OutputPath;
using cups_test::ReadFile;
using cups_test::RunFailed;
using cups_test::WaitForJob;
using Clock = std::chrono::steady_clock;

// Sets an environment variable for one scope. libcups keeps the server it
// has looked up, so a change of CUPS_SERVER is followed by cupsSetServer().
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
    cupsSetServer(nullptr);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
    cupsSetServer(nullptr);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class CupsPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = cups_test::ServerDir();
    ASSERT_FALSE(dir_.empty()) << "CUPS_SERVER must name DIR/cups.sock of the private server "
                                  "that the cups_server fixture starts (run these through ctest)";
  }
  std::string dir_;
};

std::string ScheduleReport(int rows, int fill_lines) {
  std::string report = "\t\tSAVINGS SCHEDULE\n\nMonth\tDeposit\t\tBalance\n";
  char line[80];
  for (int month = 1; month <= rows; ++month) {
    std::snprintf(line, sizeof line, "%5d\t%10.2f\t%12.2f\n", month, 100.0, 100.5 * month);
    report += line;
  }
  for (int i = 0; i < fill_lines; ++i) report += "\n";
  return report;
}

// Writes the report the way the print handlers do: one write per line.
void WriteLines(PrinterDevice& device, const std::string& report) {
  for (size_t start = 0; start < report.size();) {
    const size_t end = report.find('\n', start);
    const size_t next = end == std::string::npos ? report.size() : end + 1;
    device.Write(std::string_view(report).substr(start, next - start));
    start = next;
  }
}

TEST_F(CupsPrinterTest, ReportReachesTheDefaultQueueByteForByte) {
  const struct {
    const char* name;
    std::string report;
  } cases[] = {
      {"heading, tabs and fill lines", ScheduleReport(12, 42)},
      {"a lone fill line", "\n"},
      {"a long schedule", ScheduleReport(3000, 0)},
  };
  // LPDEST and PRINTER are unset, so the server default is the one chosen.
  const std::string output = OutputPath("tbprn");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(output.c_str());
    CupsPrinter printer;
    std::string why;
    ASSERT_TRUE(printer.Open(&why)) << why;
    EXPECT_EQ(printer.destination(), "tbprn");
    WriteLines(printer, c.report);
    ASSERT_TRUE(printer.Close(&why)) << why;
    ASSERT_GT(printer.job_id(), 0);
    ASSERT_EQ(WaitForJob(printer.job_id(), 10s), IPP_JSTATE_COMPLETED);
    std::string printed;
    ASSERT_TRUE(ReadFile(output, &printed));
    EXPECT_EQ(printed, c.report);
  }
}

TEST_F(CupsPrinterTest, EmptyReportPrintsNothingAndSucceeds) {
  CupsPrinter printer;
  std::string why;
  ASSERT_TRUE(printer.Open(&why)) << why;
  EXPECT_TRUE(printer.Close(&why)) << why;
  EXPECT_EQ(printer.job_id(), 0);
}

TEST_F(CupsPrinterTest, PrinterThatCannotTakeAJobIsNotOnline) {
  const struct {
    const char* name;
    const char* queue;  // a queue of this test, made first; nullptr for none
    const char* state_command;
    const char* lpdest;  // nullptr: the server default
    const char* server;  // relative to the server folder; nullptr: the real one
    const char* why_part;
  } cases[] = {
      {"no server", nullptr, nullptr, nullptr, "/missing.sock", "cannot be reached"},
      {"LPDEST names no printer", nullptr, nullptr, "tb_nosuch", nullptr, "no default printer"},
      {"stopped", "tb_stopped", "cupsdisable", "tb_stopped", nullptr, "is stopped"},
      {"rejecting jobs", "tb_rejecting", "cupsreject", "tb_rejecting", nullptr,
       "is not accepting jobs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.queue) {
      ASSERT_EQ(AddQueue(c.queue), "");
      ASSERT_EQ(RunFailed(std::string(c.state_command) + " " + c.queue), "");
    }
    std::optional<ScopedEnv> lpdest, server;
    if (c.lpdest) lpdest.emplace("LPDEST", c.lpdest);
    if (c.server) server.emplace("CUPS_SERVER", dir_ + c.server);

    CupsPrinter printer;
    std::string why;
    const auto start = Clock::now();
    EXPECT_FALSE(printer.Open(&why));
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_NE(why.find(c.why_part), std::string::npos) << why;
    EXPECT_FALSE(printer.Close(&why));
  }
}

TEST_F(CupsPrinterTest, QueueThatStopsAcceptingAfterOpenFailsAtClose) {
  ASSERT_EQ(AddQueue("tb_late"), "");
  ScopedEnv lpdest("LPDEST", "tb_late");
  CupsPrinter printer;
  std::string why;
  ASSERT_TRUE(printer.Open(&why)) << why;
  ASSERT_EQ(RunFailed("cupsreject tb_late"), "");
  printer.Write("Month\tBalance\n");
  EXPECT_FALSE(printer.Close(&why));
  EXPECT_NE(why.find("could not be created"), std::string::npos) << why;
  EXPECT_NE(why.find("not accepting jobs"), std::string::npos) << why;
  EXPECT_EQ(printer.job_id(), 0);
}

// The server refuses documents over its MaxRequestSize (4 MB), after the job
// was created: the job must not be left pending in the queue.
TEST_F(CupsPrinterTest, JobWhoseDocumentIsRefusedIsCancelled) {
  ASSERT_EQ(AddQueue("tb_big"), "");
  ScopedEnv lpdest("LPDEST", "tb_big");
  CupsPrinter printer;
  std::string why;
  ASSERT_TRUE(printer.Open(&why)) << why;
  const std::string line(79, 'x');
  for (int i = 0; i < 64 * 1024; ++i) printer.Write(line + "\n");
  const auto start = Clock::now();
  EXPECT_FALSE(printer.Close(&why));
  EXPECT_LT(Clock::now() - start, 10s);
  EXPECT_NE(why.find("could not be sent"), std::string::npos) << why;
  ASSERT_GT(printer.job_id(), 0);
  EXPECT_EQ(WaitForJob(printer.job_id(), 5s), IPP_JSTATE_CANCELED);
}

// A listener on loopback that never accepts: the kernel completes the TCP
// handshake, and then nothing ever answers.
TEST_F(CupsPrinterTest, SilentServerFailsWithinTheReadTimeout) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(listener, 8), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  {
    ScopedEnv server("CUPS_SERVER", "127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    CupsPrinter printer;
    std::string why;
    const auto start = Clock::now();
    EXPECT_FALSE(printer.Open(&why));
    EXPECT_LT(Clock::now() - start, 10s);
    EXPECT_NE(why.find("did not answer"), std::string::npos) << why;
  }
  close(listener);
}

// The real library, but for the status that the server's answer to Create-Job
// and to the document's end is read as: a success with a warning, or a
// failure (then the real call is not made).
ipp_status_t create_answer = IPP_STATUS_OK;
ipp_status_t finish_answer = IPP_STATUS_OK;
bool Success(ipp_status_t status) { return status >= 0 && status < 0x0100; }

CupsLibrary AnsweringLibrary() {
  std::string why;
  const CupsLibrary* real = CupsLibrary::Get(&why);
  EXPECT_NE(real, nullptr) << why;
  CupsLibrary answering = *real;
  answering.createDestJob = [](http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int* job_id,
                               const char* title, int num_options, cups_option_t* options) {
    if (!Success(create_answer)) return create_answer;
    ipp_status_t status = cupsCreateDestJob(http, dest, info, job_id, title, num_options, options);
    return status == IPP_STATUS_OK ? create_answer : status;
  };
  answering.finishDestDocument = [](http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    if (!Success(finish_answer)) return finish_answer;
    ipp_status_t status = cupsFinishDestDocument(http, dest, info);
    return status == IPP_STATUS_OK ? finish_answer : status;
  };
  return answering;
}

TEST_F(CupsPrinterTest, EverySuccessfulAnswerIsAPrintedJob) {
  const struct {
    const char* name;
    ipp_status_t create, finish;
    bool printed;
    int state;  // of the job afterwards; 0 when none was made
  } cases[] = {
      {"attributes ignored or substituted", IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, IPP_STATUS_OK,
       true, IPP_JSTATE_COMPLETED},
      {"attributes in conflict", IPP_STATUS_OK, IPP_STATUS_OK_CONFLICTING, true,
       IPP_JSTATE_COMPLETED},
      {"the last successful status", IPP_STATUS_OK_EVENTS_COMPLETE, IPP_STATUS_OK_EVENTS_COMPLETE,
       true, IPP_JSTATE_COMPLETED},
      {"a job refused", IPP_STATUS_ERROR_BAD_REQUEST, IPP_STATUS_OK, false, 0},
      {"a library failure", IPP_STATUS_CUPS_INVALID, IPP_STATUS_OK, false, 0},
      {"a document refused", IPP_STATUS_OK, IPP_STATUS_ERROR_INTERNAL, false, IPP_JSTATE_CANCELED},
  };
  // A queue of this test's own: each job replaces its queue's file, and the
  // tests run side by side.
  ASSERT_EQ(AddQueue("tb_answers"), "");
  ScopedEnv lpdest("LPDEST", "tb_answers");
  const CupsLibrary answering = AnsweringLibrary();
  const std::string output = OutputPath("tb_answers");
  const std::string report = ScheduleReport(3, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    create_answer = c.create;
    finish_answer = c.finish;
    std::remove(output.c_str());
    CupsPrinter printer(&answering);
    std::string why;
    ASSERT_TRUE(printer.Open(&why)) << why;
    WriteLines(printer, report);
    EXPECT_EQ(printer.Close(&why), c.printed) << why;
    if (c.state == 0) {
      EXPECT_EQ(printer.job_id(), 0);
      continue;
    }
    ASSERT_GT(printer.job_id(), 0);
    EXPECT_EQ(WaitForJob(printer.job_id(), 10s), c.state);
    if (c.printed) {
      std::string printed;
      ASSERT_TRUE(ReadFile(output, &printed));
      EXPECT_EQ(printed, report);
    }
  }
}

class FakeDevice : public PrinterDevice {
 public:
  bool Open(std::string*) override { return true; }
  void Write(std::string_view) override {}
  bool Close(std::string*) override { return true; }
};

TEST(PrinterDeviceFactory, TestDeviceReplacesCupsUntilRestored) {
  SetPrinterDeviceFactory([] { return std::make_unique<FakeDevice>(); });
  auto fake = MakePrinterDevice();
  SetPrinterDeviceFactory(nullptr);
  auto real = MakePrinterDevice();
  EXPECT_NE(dynamic_cast<FakeDevice*>(fake.get()), nullptr);
  EXPECT_NE(dynamic_cast<CupsPrinter*>(real.get()), nullptr);
}

}  // namespace
}  // namespace tb
