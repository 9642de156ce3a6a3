// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// --grid at its edges, run as from a shell: FROM and TO held to what the
// box's check admits, a range too long to count, the grid of exactly the
// most cells and of one row, the PDF's words for the rows and the columns,
// and the same cells where the system gives no thread (a limit on memory,
// on processes) as where it gives every one.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;
using GridCli = tb::test::ReportRunner;

const Args kLoan = {"loan", "--rate", "8",   "--amount", "100000", "--month",
                    "1",    "--term", "360", "--year",   "1995"};

std::string Shell(const std::string& command) {
  std::string out;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

// A figure beyond either end of what the box's check admits, or a range
// that cannot be counted, is a usage fault that names its flag; nothing is
// written.
TEST_F(GridCli, HoldsItsRangesToWhatTheBoxAdmits) {
  const std::string endless(308, '9');  // a double, but no count of cents
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      // A single run says "Interest cannot exceed 20%!".
      {{"loan", "--amount", "1000", "--month", "1", "--term", "12", "--year", "2025", "--grid",
        "rate=100000000000000000:100000000000000000:1", "--as", "csv"},
       "--grid rate: FROM 100000000000000000 is above 20.00, the most that the box \"Interest "
       "rate: (10 is 10%)\" takes"},
      {With(kLoan, {"--grid", "rate=8:8:1", "--grid", "term=0:12:1"}),
       "--grid term: FROM 0 is below 1, the least that the box \"Term of loan in months:\" takes"},
      {With(kLoan, {"--grid", "term=300:361:1"}),
       "--grid term: TO 361 is above 360, the most that the box \"Term of loan in months:\" "
       "takes"},
      // A bound of the form: "Term cannot exceed 50 years!".
      {{"savings", "--rate", "5", "--grid", "years=48:51:1"},
       "--grid years: TO 51 is above 50, the most that the box \"Number of years saving:\" takes"},
      {{"qualifier", "--income", "60000", "--rate", "8", "--term", "30", "--grid",
        "ratio=0.9:1.1:0.1"},
       "--grid ratio: TO 1.1 is above 1.000, the most that the box \"Enter debt ratio:  (Ex: .36 "
       "is 36%)\" takes"},
      {With(kLoan, {"--grid", "rate=0:" + endless + ":0.01"}),
       "--grid: too many cells, more than 10000"},
      {With(kLoan, {"--grid", "rate=0:1:0.01", "--grid", "amount=0:" + endless + ":1"}),
       "--grid: too many cells, more than 10000"},
      {With(kLoan, {"--grid", "amount=0:99999999:0.01"}),
       "--grid: 9999999901 cells, more than 10000"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_EQ(r.err, "tallybrook-report: " + c.message + "\n");
  }
}

// The most cells a grid may have are computed, over one box and over two;
// one more is refused. Each cell is what a single call gives.
TEST_F(GridCli, ComputesAGridOfExactlyTheMostCells) {
  const Args savings = {"savings", "--balance", "1000", "--years", "2", "--as", "csv"};
  const Result one = Run(With(savings, {"--grid", "deposit=0:99.99:0.01"}));
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 10001);
  EXPECT_EQ(one.out.find(",-\r\n"), std::string::npos);
  const Result last = Run(With(savings, {"--deposit", "99.99"}));
  const std::string lastBalance = last.out.substr(last.out.rfind(',', last.out.size() - 3));
  EXPECT_EQ(one.out.substr(one.out.size() - lastBalance.size() - 5), "99.99" + lastBalance);

  const Result two = Run(With(savings, {"--grid", "rate=0:99:1", "--grid", "deposit=0:990:10"}));
  ASSERT_EQ(two.status, 0) << two.err;
  std::istringstream lines(two.out);
  std::size_t rows = 0;
  for (std::string line; std::getline(lines, line); ++rows)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 100) << line;
  EXPECT_EQ(rows, 101u);
  const Result corner = Run(With(savings, {"--rate", "99", "--deposit", "990"}));
  const std::string cornerBalance = corner.out.substr(corner.out.rfind(',', corner.out.size() - 3));
  EXPECT_EQ(two.out.substr(two.out.size() - cornerBalance.size()), cornerBalance);

  for (const Args& more : {Args{"--grid", "deposit=0:100:0.01"},
                           Args{"--grid", "rate=0:72:1", "--grid", "deposit=0:1360:10"}}) {
    const Result r = Run(With(savings, more));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tallybrook-report: --grid: 10001 cells, more than 10000\n");
  }
}

// FROM = TO is a grid of one row, its one value.
TEST_F(GridCli, AGridFromAFigureToItselfIsOneRow) {
  const Result r = Run(With(kLoan, {"--grid", "rate=8:8:0.5"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Loan payment: monthly payment by interest rate\n\nAmount of loan: 100,000.00\n"
            "First payment: January 1995\nTerm: 360 months\n\nInterest rate  Monthly payment\n"
            "8.00 %                  733.77\n");
}

// The PDF names the box of the rows first and the box of the columns
// second, whatever their order in the form (the term comes after the rate
// there), and the rows hold the first box's figures.
TEST_F(GridCli, ThePdfSaysWhichBoxVariesDownTheRowsAndWhichAcross) {
  const Result pdf = Run({"loan", "--amount", "200000", "--month", "1", "--year", "2027", "--grid",
                          "term=180:360:60", "--grid", "rate=6:9:0.5", "--as", "pdf"});
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  char name[] = "/tmp/tb-grid-pdf-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, pdf.out.data(), pdf.out.size()), static_cast<ssize_t>(pdf.out.size()));
  close(fd);
  std::string text = Shell(std::string("pdftotext -layout '") + name + "' -");
  unlink(name);
  // One blank between words, as the columns of the inputs are laid out.
  std::string spaced;
  for (char c : text)
    if (c != ' ' || (!spaced.empty() && spaced.back() != ' ')) spaced += c;
  // The title and the table's corner name the rows' box first, and the rows
  // are the terms: 180 months at 6 % pays 1,687.72.
  EXPECT_NE(spaced.find("monthly payment by term and interest rate\n"), std::string::npos)
      << spaced;
  EXPECT_NE(spaced.find(" Term (months) \\ Interest"), std::string::npos) << spaced;
  EXPECT_NE(spaced.find(" 180 1,687.72 1,742.24"), std::string::npos) << spaced;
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
