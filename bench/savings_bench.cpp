// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The savings account's cost: the yearly table of the longest term the check
// admits, and a whole `tallybrook-report savings --as print` process from
// fork to exit (the way a script or `lp` pipe would run it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "accounts/savings.h"

namespace {

void BM_ComputeSavingsRows50Years(benchmark::State& state) {
  const tb::SavingsFigures figures{10000, 1000, 7.5f, 28, 50};
  for (auto _ : state) {
    tb::SavingsRows rows = tb::ComputeSavingsRows(figures);
    benchmark::DoNotOptimize(rows.rows.data());
  }
}
BENCHMARK(BM_ComputeSavingsRows50Years)->Unit(benchmark::kMicrosecond);

void BM_SavingsPrintReport50Years(benchmark::State& state) {
  tb::TransferRecord record(tb::SaveForm().BufferSizes());
  record.SetAll({"10000", "7.5", "1000", "28", "50"});
  for (auto _ : state) {
    std::string report = tb::SavingsReport(record, tb::ReportKind::Print);
    benchmark::DoNotOptimize(report.data());
  }
}
BENCHMARK(BM_SavingsPrintReport50Years)->Unit(benchmark::kMicrosecond);

// tallybrook-report beside this benchmark's folder, or TB_REPORT_BINARY.
std::string ReportBinary() {
  if (const char* given = std::getenv("TB_REPORT_BINARY")) return given;
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "tallybrook-report";
  std::string path(self, static_cast<std::size_t>(n));
  path = path.substr(0, path.rfind('/'));  // .../bench
  return path.substr(0, path.rfind('/')) + "/tallybrook-report";
}

void BM_ReportProcessSavingsPrint(benchmark::State& state) {
  const std::string binary = ReportBinary();
  const char* argv[] = {binary.c_str(), "savings",   "--balance", "10000", "--rate",
                        "7.5",          "--deposit", "1000",      "--tax", "28",
                        "--years",      "50",        "--as",      "print", nullptr};
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      execv(binary.c_str(), const_cast<char* const*>(argv));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError(("cannot run " + binary).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ReportProcessSavingsPrint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
