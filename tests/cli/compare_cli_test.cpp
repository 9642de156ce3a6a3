// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `compare` as a user types it: each column's outcomes are what a single call
// of its scenario shows (the last balance of its table, in today's money
// too; the months of a loan's schedule), the differences are taken from the
// first scenario's figures, inputs are marked where they differ, and a bad
// file or too few files are usage errors that name the file.
#include <algorithm>
#include <map>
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

// Whole months from one date to another (YYYY-MM-DD, no later day than the
// 28th): a month counts once its day is reached.
int MonthsBetween(const std::string& from, const std::string& to) {
  const auto part = [](const std::string& date, std::size_t at, std::size_t n) {
    return std::stoi(date.substr(at, n));
  };
  int months = (part(to, 0, 4) - part(from, 0, 4)) * 12 + part(to, 5, 2) - part(from, 5, 2);
  if (part(to, 8, 2) < part(from, 8, 2)) --months;
  return months;
}

// A column of whole cents summed, as "1234.56".
std::string SummedCents(const std::vector<std::vector<std::string>>& rows, std::size_t column) {
  long long cents = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    std::string figure = rows[r][column];
    figure.erase(figure.find('.'), 1);
    cents += std::stoll(figure);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
  return text;
}

// Scenarios under the lender's terms: each cell is what a single call of
// its scenario writes (the interest column of its CSV summed, its payments
// that are no holiday, its last row's payment, its --payoff-on line, the
// loan's payment box, the comparison's difference of interest), the months
// saved are counted by hand from the last dates of the CSVs, and a classic
// scenario shares the rows that mean the same. The terms are rows of the
// inputs, marked where they differ from the first scenario's.
TEST_F(Compare, AScenarioUnderTheTermsShowsWhatItsSingleCallShows) {
  const Args loan = {"--rate", "6",      "--amount", "200000", "--month",
                     "2",      "--term", "360",      "--year", "2027"};
  const Args monthly = test::With(loan, {"--first-date", "2027-02-01"});
  const Args extras = test::With(
      monthly, {"--lump", "2030-01-15=20000", "--lump", "2032-01-15=5000", "--skip", "2028-03-01"});
  const std::vector<std::pair<std::string, Args>> plans = {
      {"classic", test::With({"amortization"}, loan)},
      {"monthly", test::With({"amortization"}, monthly)},
      {"biweekly",
       test::With(test::With({"amortization"}, monthly), {"--frequency", "accelerated-biweekly"})},
      {"lump", test::With({"amortization"}, extras)},
      {"payoff", test::With(test::With({"amortization"}, extras), {"--payoff-on", "2035-06-30"})},
      {"loan", test::With({"loan"}, monthly)},
      {"added", test::With(test::With({"comparison"}, monthly), {"--monthly", "100"})},
  };
  Args compare = {"compare"};
  std::map<std::string, std::string> file;
  for (const auto& [name, call] : plans) compare.push_back(file[name] = Kept(call, name));
  const Result table = Run(test::With(compare, {"--as", "csv"}));
  ASSERT_EQ(table.status, 0) << table.err;
  const auto rows = Csv(table.out);
  // The cell of the last row so labelled: the payment's box and its outcome
  // share a label.
  const auto cell = [&](const std::string& label, const std::string& plan) {
    const auto row = std::find_if(rows.rbegin(), rows.rend(),
                                  [&](const auto& r) { return !r.empty() && r[0] == label; });
    for (std::size_t j = 0; j < plans.size(); ++j)
      if (plans[j].first == plan && row != rows.rend()) return row->at(j + 1);
    ADD_FAILURE() << "no row " << label << " or plan " << plan;
    return std::string();
  };
  const auto single = [&](const std::string& plan) {
    const Result r = Run({"--scenario", file[plan], "--as", "csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    return Csv(r.out);
  };

  // The months saved are counted against the loan paid monthly, without its
  // lump sums but with its holiday.
  const Result plain = Run(
      test::With(test::With({"amortization"}, monthly), {"--skip", "2028-03-01", "--as", "csv"}));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::map<std::string, std::string> paidOff = {{"monthly", single("monthly").back()[0]},
                                                      {"biweekly", single("monthly").back()[0]},
                                                      {"lump", Csv(plain.out).back()[0]}};
  for (const std::string plan : {"monthly", "biweekly", "lump"}) {
    SCOPED_TRACE(plan);
    const auto own = single(plan);
    ASSERT_EQ(own[0], (std::vector<std::string>{"Date", "Payment", "Interest", "Principal",
                                                "Lump sum", "Balance"}));
    EXPECT_EQ(cell("Total interest", plan), SummedCents(own, 2));
    const auto holidays =
        std::count_if(own.begin() + 1, own.end(), [](const auto& row) { return row[1] == "0.00"; });
    EXPECT_EQ(cell("Payments made", plan), std::to_string(own.size() - 1 - holidays));
    EXPECT_EQ(cell("Last payment", plan), own.back()[1]);
    EXPECT_EQ(cell("Months saved", plan),
              std::to_string(MonthsBetween(own.back()[0], paidOff.at(plan))));
    // The payment on each date, in the row of its frequency.
    const bool everyMonth = plan != "biweekly";
    EXPECT_EQ(cell("Monthly payment", plan), everyMonth ? own[1][1] : "");
    EXPECT_EQ(cell("Biweekly payment", plan), everyMonth ? "" : own[1][1]);
  }
  EXPECT_EQ(cell("Months saved", "biweekly"), "65") << "2051-07-03 to 2057-01-01";
  // The payoff on its own date, as its call writes it; the payoff date moves
  // nothing else.
  const Result payoff = Run({"--scenario", file["payoff"]});
  ASSERT_EQ(payoff.out.rfind("Payoff on 2035-06-30: ", 0), 0u) << payoff.out;
  EXPECT_EQ(cell("Payoff on 2035-06-30", "payoff"),
            payoff.out.substr(22, payoff.out.find('\n') - 22));
  EXPECT_EQ(cell("Payoff on 2035-06-30", "lump"), "");
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                          [](const auto& row) { return row[0].rfind("Payoff", 0) == 0; }),
            1)
      << "no payoff where no scenario has its date";
  for (const char* label : {"Total interest", "Payments made", "Last payment", "Months saved"})
    EXPECT_EQ(cell(label, "payoff"), cell(label, "lump")) << label;
  // The loan's payment box and the comparison's boxes.
  EXPECT_EQ(cell("Monthly payment", "loan"), single("loan").at(1).at(1));
  const auto added = single("added");
  EXPECT_EQ(added[0][6], "Total Interest Paid (DIFFERENCE)");
  EXPECT_EQ(cell("Interest saved", "added"), added[1][6]);
  EXPECT_EQ(added[0][4], "Total Interest Paid (WITH ADDED PRINCIPAL)");
  EXPECT_EQ(cell("Total interest", "added"), added[1][4]);
  // The classic schedule shares the total interest and keeps its own months.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                          [](const auto& row) { return row[0] == "Total interest"; }),
            1);
  EXPECT_NE(cell("Total interest", "classic"), "");
  EXPECT_EQ(cell("Months until it is paid off", "classic"),
            std::to_string(single("classic").size() - 1));
  EXPECT_EQ(cell("Months until it is paid off", "monthly"), "");

  // The terms as rows: plain in CSV, none for the classic scenario.
  EXPECT_EQ(Row(rows, "Payment frequency"),
            (std::vector<std::string>{"Payment frequency", "", "monthly", "accelerated-biweekly",
                                      "monthly", "monthly", "monthly", "monthly"}));
  EXPECT_EQ(Row(rows, "Payment holidays")[4], "2028-03-01");
  std::vector<std::string> lumps;
  for (const auto& row : rows)
    if (row[0] == "Lump sums") lumps.push_back(row.at(4));
  EXPECT_EQ(lumps, (std::vector<std::string>{"20000 on 2030-01-15", "5000 on 2032-01-15"}))
      << "one row for each lump sum";
  // On the screen each is marked where it differs from the first's terms.
  const Result screen =
      Run({"compare", file["monthly"], file["biweekly"], file["lump"], "--as", "screen"});
  ASSERT_EQ(screen.status, 0) << screen.err;
  for (const char* line : {"\nPayment frequency\tmonthly\taccelerated-biweekly *\tmonthly\n",
                           "\nLump sums\t\t\t20,000.00 on 2030-01-15 *\n",
                           "\nLump sums\t\t\t5,000.00 on 2032-01-15 *\n",
                           "\nInterest basis\tmonthly\tmonthly\tmonthly\n"})
    EXPECT_NE(screen.out.find(line), std::string::npos) << line << screen.out;
  // Saved, each line's cells end where the names above them end, the wide
  // lines of the terms too.
  const Result saved =
      Run({"compare", file["monthly"], file["biweekly"], file["lump"], "--as", "save"});
  std::istringstream lines(saved.out);
  std::string names;
  std::map<std::string, std::string> line;
  for (std::string text; std::getline(lines, text);) {
    if (names.empty() && text.find(" monthly ") != std::string::npos) names = text;
    line[text.substr(0, text.find("  "))] = text;
  }
  ASSERT_NE(names.find(" lump"), std::string::npos) << saved.out;
  for (const char* label : {"Payment frequency", "Lump sums", "Total interest"})
    EXPECT_EQ(line[label].size(), names.size()) << line[label];
  EXPECT_EQ(line["Payment frequency"].find("accelerated-biweekly *") + 22,
            names.find(" biweekly") + 9)
      << line["Payment frequency"];
}

// A scenario under the terms that its single call refuses is refused with
// the same messages, after its file's name; its inputs' block is the one
// that its single call appends.
TEST_F(Compare, AScenarioUnderTheTermsIsCheckedAsItsSingleCallChecksIt) {
  const Args loan = {
      "amortization", "--rate", "6",      "--amount", "200000", "--month",        "2",
      "--term",       "360",    "--year", "2027",     "--lump", "2028-01-15=5000"};
  const std::string good = Kept(loan, "good");
  const std::string holiday = Kept(test::With(loan, {"--skip", "2027-03-02"}), "holiday");
  const std::string early = Kept(test::With(loan, {"--rate-change", "2026-01-01=7"}), "early");
  // The comparison's loan without its lump sum is never paid off at 9 %
  // on the same payment, though the one with it is.
  const Args risen = {"--payment",     "1300",         "--on-rate-change", "keep-payment",
                      "--rate-change", "2030-01-01=9", "--lump",           "2028-01-15=80000"};
  const std::string original = Kept(
      test::With(test::With({"comparison"}, {loan.begin() + 1, loan.end()}), risen), "original");
  ASSERT_EQ(
      Run(test::With(test::With({"amortization"}, {loan.begin() + 1, loan.end()}), risen)).status,
      0);
  std::string said;
  for (const std::string& file : {holiday, early, original}) {
    const Result single = Run({"--scenario", file});
    ASSERT_EQ(single.status, 1);
    ASSERT_NE(single.err, "");
    std::istringstream lines(single.err);
    for (std::string line; std::getline(lines, line);) said += file + ": " + line + "\n";
  }
  for (const char* as : {"screen", "csv", "pdf"}) {
    SCOPED_TRACE(as);
    const Result r = Run({"compare", good, holiday, early, original, "--as", as});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, said);
  }
  const Result alone = Run({"--scenario", good});
  const Result with = Run({"--scenario", good, "--with-inputs"});
  ASSERT_EQ(with.out.substr(0, alone.out.size()), alone.out);
  const std::string block = with.out.substr(alone.out.size());
  EXPECT_NE(block.find("  Lump sums: 5,000.00 on 2028-01-15\n"), std::string::npos) << block;
  const Result both = Run({"compare", good, good, "--as", "save", "--with-inputs"});
  const Result table = Run({"compare", good, good, "--as", "save"});
  ASSERT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(both.out, table.out + "\ngood" + block + "\ngood" + block);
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
