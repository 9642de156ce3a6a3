// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// --grid run as from a shell where the system gives no thread (a limit on
// memory, on processes): the same cells as where it gives every one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;
using GridCli = tb::test::ReportRunner;

std::string Shell(const std::string& command) {
  std::string out;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

// How many of eight threads a small Python program starts under the
// command prefix `prefix`; none where the prefix does not run here.
std::optional<int> ThreadsStartedUnder(const Args& prefix) {
  std::string command;
  for (const std::string& a : prefix) command += "'" + a + "' ";
  command +=
      "python3 -c 'import threading\n"
      "done, n = threading.Event(), 0\n"
      "try:\n"
      "  for _ in range(8): threading.Thread(target=done.wait).start(); n += 1\n"
      "except RuntimeError: pass\n"
      "done.set(); print(n)' 2>/dev/null";
  const std::string out = Shell(command);
  if (out.empty() || out.back() != '\n') return std::nullopt;
  return std::atoi(out.c_str());
}

// Where the system gives fewer threads than the grid asks for, or none at
// all, the grid is computed on those it gives, down to the calling thread,
// and its cells are the same bytes. The limit on memory (each thread's
// stack larger than all the memory the process may have) holds for every
// user; the limit on processes only for a user other than root, so root
// runs the program as nobody (who runs nothing else).
TEST_F(GridCli, TheCellsAreTheSameWhereThreadsCannotStart) {
  const Args grid = {"loan",   "--amount",    "100000", "--month",      "1",    "--year", "2025",
                     "--grid", "rate=1:20:1", "--grid", "term=1:360:1", "--as", "csv"};
  const Result free = Run(grid);
  ASSERT_EQ(free.status, 0) << free.err;
  const bool root = geteuid() == 0;
  const Args user =
      root ? Args{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} : Args{};
  struct {
    const char* what;
    Args prefix;
  } const limits[] = {
      {"no thread for want of memory", {"prlimit", "--stack=1073741824", "--as=536870912"}},
      {"no thread for want of processes", With(user, {"prlimit", "--nproc=1"})},
      {"a few threads, then none", With(user, {"prlimit", "--nproc=4"})},
  };
  int effective = 0;
  for (const auto& limit : limits) {
    SCOPED_TRACE(limit.what);
    const std::optional<int> started = ThreadsStartedUnder(limit.prefix);
    // The program runs under the limit at all (a sanitizer's runtime does
    // not under the limit on memory), and the limit stops a thread here.
    const Result runs =
        RunProgram("/usr/bin/env", With(limit.prefix, {TB_REPORT_BINARY, "--version"}));
    if (!started || *started == 8 || runs.status != 0) {
      std::printf("[ note ] %s: not to be had here\n", limit.what);
      continue;
    }
    ++effective;
    const Result limited =
        RunProgram("/usr/bin/env", With(With(limit.prefix, {TB_REPORT_BINARY}), grid));
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(limited.err, "");
    EXPECT_TRUE(limited.out == free.out) << limited.out.substr(0, 200);
  }
  EXPECT_GT(effective, 0) << "no limit stopped a thread";
}

}  // namespace
