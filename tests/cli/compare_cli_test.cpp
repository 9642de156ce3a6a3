// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `compare` as a user types it: each column's outcomes are what a single call
// of its scenario shows (the last balance of its table, in today's money
// too; the months of a loan's schedule), the differences are taken from the
// first scenario's figures, inputs are marked where they differ, and a bad
// file or too few files are usage errors that name the file.
#include <algorithm>
#include <sstream>
#include <utility>

#include "tests/cli/report_runner.h"

namespace tb {
namespace {

using test::Args;
using test::Result;

class Compare : public test::ReportRunner {
 protected:
  void SetUp() override {
    ReportRunner::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("tb-compare-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ReportRunner::TearDown();
  }
  // The scenario that `--as scenario` writes for `call`, kept as a file.
  std::string Kept(const Args& call, const std::string& name) {
    const Result written = Run(test::With(call, {"--as", "scenario", "--name", name}));
    EXPECT_EQ(written.status, 0) << written.err;
    const std::string path = (dir_ / (name + ".toml")).string();
    std::ofstream(path, std::ios::binary) << written.out;
    return path;
  }
  std::filesystem::path dir_;
};

std::vector<std::vector<std::string>> Csv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}

// The row of `rows` labelled `label`.
std::vector<std::string> Row(const std::vector<std::vector<std::string>>& rows,
                             const std::string& label) {
  for (const auto& row : rows)
    if (!row.empty() && row[0] == label) return row;
  ADD_FAILURE() << "no row " << label;
  return {};
}

TEST_F(Compare, EachColumnsOutcomesAreThoseOfASingleCallOfItsScenario) {
  const std::vector<Args> calls = {
      {"savings", "--balance", "25000", "--rate", "6.5", "--deposit", "500", "--tax", "28",
       "--years", "25"},
      {"savings", "--balance", "25000", "--rate", "6.5", "--deposit", "500", "--tax", "28",
       "--years", "30"},
      {"ira", "--balance", "25000", "--rate", "6.5", "--contribution", "6000", "--years", "25"},
      {"cd", "--balance", "25000", "--rate", "5", "--months", "30"},
      {"amortization", "--rate", "8", "--amount", "100000", "--month", "1", "--term", "360",
       "--year", "1995"},
  };
  std::vector<std::string> files;
  for (std::size_t i = 0; i < calls.size(); ++i)
    files.push_back(Kept(calls[i], "plan" + std::to_string(i)));
  Args compare = {"compare"};
  compare.insert(compare.end(), files.begin(), files.end());
  const Result table = Run(test::With(compare, {"--as", "csv", "--today-at", "2.5"}));
  ASSERT_EQ(table.status, 0) << table.err;
  const auto rows = Csv(table.out);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"", "plan0", "plan1", "plan2", "plan3", "plan4"}));

  const std::vector<std::string> balance = Row(rows, "Balance at the end");
  const std::vector<std::string> today = Row(rows, "Balance in today's money");
  const std::vector<std::string> months = Row(rows, "Months until it is paid off");
  ASSERT_EQ(balance.size(), 6u);
  ASSERT_EQ(today.size(), 6u);
  ASSERT_EQ(months.size(), 6u);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(calls[i][0]);
    // The single call of the same scenario file, as CSV.
    const Result single = Run({"--scenario", files[i], "--as", "csv"});
    const Result singleToday = Run({"--scenario", files[i], "--as", "csv", "--today-at", "2.5"});
    ASSERT_EQ(single.status, 0) << single.err;
    const auto own = Csv(single.out);
    const auto ownToday = Csv(singleToday.out);
    if (calls[i][0] == "amortization") {
      EXPECT_EQ(months[i + 1], std::to_string(own.size() - 1));
      EXPECT_EQ(balance[i + 1], "") << "a loan has no balance at the end of an account";
      EXPECT_EQ(today[i + 1], "");
      continue;
    }
    // Savings: balance is the third column; the others' the fourth.
    const std::size_t column = own[0].size() - 1;
    EXPECT_EQ(balance[i + 1], own.back()[column]);
    EXPECT_EQ(today[i + 1], ownToday.back().back());
    EXPECT_EQ(months[i + 1], "");
  }
  // The differences are those of the figures shown.
  const std::vector<std::string> differences = Row(rows, "Difference in balance at the end");
  ASSERT_EQ(differences.size(), 6u);
  EXPECT_EQ(differences[1], "");
  char expected[32];
  std::snprintf(expected, sizeof expected, "%+.2f", std::stod(balance[2]) - std::stod(balance[1]));
  EXPECT_EQ(differences[2], expected);

  // Inputs: a row for each box, empty where a calculator lacks it; plain
  // figures as the scenario holds them, with no mark.
  EXPECT_EQ(Row(rows, "Saving period (years)"),
            (std::vector<std::string>{"Saving period (years)", "25", "30", "", "", ""}));
  EXPECT_EQ(Row(rows, "Contribution period (years)"),
            (std::vector<std::string>{"Contribution period (years)", "", "", "25", "", ""}));
  EXPECT_EQ(Row(rows, "Initial balance")[2], "25000");
  // On the screen they are marked where they differ from the first's same
  // box, and read as figures do.
  const Result screen = Run(test::With(compare, {"--as", "screen"}));
  EXPECT_NE(screen.out.find("\nSaving period (years)\t25\t30 *\t\t\t\n"), std::string::npos)
      << screen.out;
  EXPECT_NE(screen.out.find("\nContribution period (years)\t\t\t25\t\t\n"), std::string::npos)
      << screen.out;
  EXPECT_NE(screen.out.find("\nInitial balance\t25,000.00\t25,000.00\t25,000.00\t25,000.00\t\n"),
            std::string::npos)
      << screen.out;
}

// After "--" every argument is a file's name, even one that starts with a
// dash; before it, such a name is taken for a flag.
TEST_F(Compare, DoubleDashEndsTheFlags) {
  const std::string good = Kept({"savings", "--years", "3"}, "good");
  std::filesystem::copy_file(good, dir_ / "--dashed.toml");
  const Args inDir = {"-C", dir_.string(), TB_REPORT_BINARY, "compare"};
  const Result ended =
      RunProgram("/usr/bin/env", test::With(inDir, {"--", "--dashed.toml", "good.toml"}));
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.out, Run({"compare", good, good}).out);
  const Result flag = RunProgram("/usr/bin/env", test::With(inDir, {"--dashed.toml", "good.toml"}));
  EXPECT_EQ(flag.status, 2);
  EXPECT_NE(flag.err.find("compare has no flag --dashed.toml"), std::string::npos) << flag.err;
}

TEST_F(Compare, ABadFileOrTooFewAreUsageErrorsAndNothingIsWritten) {
  const std::string good = Kept({"savings", "--years", "3"}, "good");
  const std::string bad = (dir_ / "bad.toml").string();
  std::ofstream(bad, std::ios::binary) << "calculator = \"savings\"\nname = \"x\"\nfoo = 1\n";
  const struct {
    Args args;
    const char* says;
  } cases[] = {
      {{"compare", good}, "two scenario files"},
      {{"compare", good, bad}, "bad.toml:3:"},
      {{"compare", good, (dir_ / "missing.toml").string()}, "missing.toml"},
      {{"compare", good, good, "--as", "scenario"}, "does not offer"},
      {{"compare", good, good, "--years", "3"}, "no flag --years"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST_F(Compare, FiguresThatTheCheckRefusesAreSaidAfterTheirFileAndNothingIsWritten) {
  const std::string good = Kept({"savings", "--balance", "1000", "--years", "3"}, "good");
  // A scenario is kept whatever its check says; a single call of it refuses it.
  const std::string big =
      Kept({"savings", "--balance", "10000000000000", "--rate", "5", "--years", "3"}, "big");
  const std::string two =
      Kept({"savings", "--balance", "10000000000000", "--rate", "500", "--years", "3"}, "two");
  // The single call's messages, each after its file's name.
  std::string said;
  for (const std::string& file : {big, two}) {
    const Result single = Run({"--scenario", file});
    ASSERT_EQ(single.status, 1);
    std::istringstream lines(single.err);
    for (std::string line; std::getline(lines, line);) said += file + ": " + line + "\n";
  }
  EXPECT_EQ(said.substr(0, said.find('\n') + 1),
            big + ": Initial balance cannot exceed $10 million!\n");
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
  for (const char* as : {"screen", "csv", "print", "save", "pdf"}) {
    SCOPED_TRACE(as);
    const Result r = Run({"compare", good, big, two, "--as", as, "--today-at", "3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, said);
  }
}

TEST_F(Compare, TheScreenShowsANameAsMessagesDoAndKeepsTheTablesShape) {
  const auto write = [this](const std::string& file, const std::string& tomlName) {
    const std::string path = (dir_ / file).string();
    std::ofstream(path, std::ios::binary)
        << "calculator = \"savings\"\nname = \"" << tomlName
        << "\"\n[inputs]\nbalance = \"1000\"\nrate = \"5\"\nyears = \"3\"\n";
    return path;
  };
  const std::string first = write("first.toml", "First");
  // Escape, BEL, NUL, a tab and a line end in the name; a backslash too.
  const std::string odd = write("odd.toml", "E\\u001b[31m B\\u0007 N\\u0000 T\\t L\\nX \\\\");
  const std::string plain = write("plain.toml", "Odd");
  const std::string shown = "E\\x1b[31m B\\x07 N\\x00 T\\x09 L\\x0aX \\\\";
  for (const Args& more : {Args{}, Args{"--with-inputs"}}) {
    SCOPED_TRACE(more.empty() ? "table" : "with its inputs");
    const Result r = Run(test::With({"compare", first, odd, "--as", "screen"}, more));
    const Result p = Run(test::With({"compare", first, plain, "--as", "screen"}, more));
    ASSERT_EQ(r.status, 0) << r.err;
    // Byte for byte the table of a plain name, the name shown in its place.
    std::string expected = p.out;
    for (std::size_t at = expected.find("Odd"); at != std::string::npos;
         at = expected.find("Odd", at + shown.size()))
      expected.replace(at, 3, shown);
    EXPECT_EQ(r.out, expected);
  }
}

TEST_F(Compare, WithInputsKeepsTheRuleOfTodaysMoneyAsASingleCallDoes) {
  const std::string low =
      Kept({"savings", "--balance", "1000", "--rate", "5", "--years", "3"}, "low");
  const std::string high =
      Kept({"savings", "--balance", "1000", "--rate", "6", "--years", "3"}, "high");
  // The block that a single call of each file appends.
  std::string blocks;
  for (const auto& [file, name] : {std::pair{low, "low"}, std::pair{high, "high"}}) {
    const Result plain = Run({"--scenario", file, "--today-at", "3"});
    const Result with = Run({"--scenario", file, "--today-at", "3", "--with-inputs"});
    ASSERT_EQ(with.out.substr(0, plain.out.size()), plain.out);
    blocks += std::string("\n") + name + with.out.substr(plain.out.size());
  }
  // Each scenario's block states the rule it was shown by.
  for (const char* name : {"\nlow\n", "\nhigh\n"}) {
    const std::size_t at = blocks.find(name);
    ASSERT_NE(at, std::string::npos) << blocks;
    EXPECT_NE(blocks.find("\nIn today's money at 3.00 % inflation a year.\nMade by", at),
              std::string::npos)
        << blocks;
  }
  for (const char* as : {"screen", "save", "print"}) {
    SCOPED_TRACE(as);
    const Result without = Run({"compare", low, high, "--as", as, "--today-at", "3"});
    const Result with = Run({"compare", low, high, "--as", as, "--today-at", "3", "--with-inputs"});
    ASSERT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(with.out, without.out + blocks);
  }
}

}  // namespace
}  // namespace tb
