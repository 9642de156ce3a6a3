// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenario files on the command line: the scenario that --as scenario
// writes runs as the call that wrote it, the flags after --scenario override
// the file's texts, and a bad file says where it is bad.
#include <filesystem>
#include <fstream>

#include "tests/cli/report_runner.h"

namespace tb::test {
namespace {

// Checks scenario files by running pairs of calls, one through --scenario and one with the same
// figures typed as flags, and demanding the same status, output and errors. The fixture's Scenario
// method writes the file and hands its path to Run, and ExpectSame compares the two results. The
// argument lists here are shared by the tests and never changed, as With extends a copy.
const Args kLoan = {"--rate", "8",      "--amount", "100000", "--month",
                    "1",      "--term", "360",      "--year", "1995"};
// Kept apart from kLoan because only the amortization and comparison calls below add it. Both must
// stay above kCalls, which copies them while the file's globals are initialised in order of
// definition.
const Args kExtra = {"--monthly", "100", "--monthly-month", "1", "--monthly-year", "1995"};

// Each calculator with figures that it accepts.
const std::vector<Args> kCalls = {
    {"savings", "--balance", "1000", "--rate", "5", "--deposit", "100", "--years", "3"},
    {"cd", "--balance", "10000", "--months", "60", "--rate", "6"},
    {"fund", "--years", "30", "--deposit", "100", "--rate", "10", "--tax", "15", "--balance",
     "1000"},
    {"ira", "--years", "30", "--contribution", "2000", "--rate", "8", "--balance", "1000"},
    {"401k", "--contribution", "100", "--rate", "8", "--limit", "150", "--periods", "12", "--match",
     "50", "--years", "3", "--balance", "1000"},
    {"defcomp", "--balance", "1000", "--deferral", "200", "--periods", "26", "--rate", "10",
     "--years", "3"},
    {"payout", "--balance", "100000", "--payout", "10000", "--rate", "6", "--inflation", "3"},
    {"allocation", "--rate1", "8", "--share1", "60", "--rate2", "4", "--share2", "40"},
    With({"loan"}, kLoan),
    With(With({"amortization"}, kLoan), kExtra),
    With(With({"comparison"}, kLoan), kExtra),
    {"qualifier", "--income", "60000", "--debt", "300", "--ratio", ".36", "--rate", "8", "--term",
     "30"},
};

class ScenarioCli : public ReportRunner {
 protected:
  // The base comes first, since Run needs the directories that it makes. Scenario files get a
  // directory of their own because Run fails the test when the program's working directory is not
  // empty. The process id and the test's name keep tests that run at the same time apart.
  void SetUp() override {
    ReportRunner::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("tb-scenario-cli-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ReportRunner::TearDown();
  }
  // Writes `text` as a scenario file and returns its path.
  std::string Scenario(const std::string& text, const char* name = "plan.toml") {
    // Run changes into another directory before it starts the program, so the file is passed with
    // its directory and not by its bare name. A second call with the same name replaces the
    // earlier file.
    const std::string path = (dir_ / name).string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is returned and a program can read it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static void ExpectSame(const Result& a, const Result& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
  }
  std::filesystem::path dir_;
};

TEST_F(ScenarioCli, AWrittenScenarioRunsAsTheCallThatWroteIt) {
  for (const Args& call : kCalls) {
    SCOPED_TRACE(call.front());
    const Result written = Run(With(call, {"--as", "scenario"}));
    ASSERT_EQ(written.status, 0) << written.err;
    // rfind from position 0 can match only at the start, so this asks for a prefix; the name that
    // follows is left open.
    EXPECT_EQ(written.out.rfind("calculator = \"" + call.front() + "\"\nname = \"", 0), 0u)
        << written.out;
    const std::string plan = Scenario(written.out);
    // The empty text stands for a call without --as, which takes the calculator's default output.
    for (const char* as : {"", "screen", "csv"}) {
      const Args kind = *as ? Args{"--as", as} : Args{};
      SCOPED_TRACE(as);
      const Result direct = Run(With(call, kind));
      // Without this, two calls that fail in the same way would count as a match.
      ASSERT_EQ(direct.status, 0) << direct.err;
      ExpectSame(Run(With({"--scenario", plan}, kind)), direct);
    }
    // Written again from the file, it is the same file.
    EXPECT_EQ(Run({"--scenario=" + plan, "--as", "scenario"}).out, written.out);
  }
}

TEST_F(ScenarioCli, FlagsAfterTheScenarioOverrideItsTextsAndALeftOutKeyIsAFlagLeftOut) {
  const std::string plan = Scenario(
      "calculator = \"savings\"\nname = \"Retire at 60\"\n[inputs]\nbalance = \"1000\"\n"
      "rate = \"5\"\ndeposit = \"100\"\nyears = \"3\"\n");
  // The years are left out here so that each comparison can add them in the place where the file's
  // texts end and the overrides begin.
  const Args savings = {"savings", "--balance", "1000", "--rate", "5", "--deposit", "100"};
  // An override may empty a text that the file gives, as with years, or add one that it lacks, as
  // with tax. The typed call repeats --rate and --years, relying on the last of a repeated flag to
  // count.
  ExpectSame(Run({"--scenario", plan, "--rate", "7", "--years", "", "--tax=28"}),
             Run(With(savings, {"--years", "3", "--rate", "7", "--years", "", "--tax", "28"})));
  // Two overrides of one flag follow the same rule: 7 and then 9 after the file's 5 gives 9.
  ExpectSame(Run({"--scenario", plan, "--rate", "7", "--rate", "9", "--as", "print"}),
             Run(With(savings, {"--years", "3", "--rate", "9", "--as", "print"})));
  // The overrides are what --as scenario writes, under the file's name.
  EXPECT_EQ(Run({"--scenario", plan, "--rate", "7", "--as", "scenario"}).out,
            "calculator = \"savings\"\nname = \"Retire at 60\"\n[inputs]\nbalance = \"1000\"\n"
            "rate = \"7\"\ndeposit = \"100\"\nyears = \"3\"\n");
  EXPECT_EQ(
      Run({"--scenario", plan, "--name", "Retire at 65", "--notes", "Later.", "--as", "scenario"})
          .out,
      "calculator = \"savings\"\nname = \"Retire at 65\"\nnotes = \"Later.\"\n[inputs]\n"
      "balance = \"1000\"\nrate = \"5\"\ndeposit = \"100\"\nyears = \"3\"\n");

  // A payment left out is calculated; one given empty stays empty.
  const std::string loan =
      "calculator = \"amortization\"\n[inputs]\nrate = \"8\"\n"
      "amount = \"100000\"\nmonth = \"1\"\nterm = \"360\"\nyear = \"1995\"\n";
  const Result calculated = Run({"--scenario", Scenario(loan, "calculated.toml")});
  const Result empty = Run({"--scenario", Scenario(loan + "payment = \"\"\n", "empty.toml")});
  ExpectSame(calculated, Run(With({"amortization"}, kLoan)));
  ExpectSame(empty, Run(With(With({"amortization"}, kLoan), {"--payment", ""})));
  // The two comparisons above would also hold if the program treated both cases alike. The outputs
  // must therefore differ, on whichever stream the difference shows.
  EXPECT_NE(calculated.out + calculated.err, empty.out + empty.err);

  // The scenario comes first; a calculator does not take it.
  EXPECT_EQ(Run({"savings", "--scenario", plan}).status, 2);
}

// The lender's terms: the rate changes, lump sums and holidays each given
// twice, so that a list kept short or out of order shows.
const Args kTerms = {"--loan-date",   "1994-12-15",      "--basis",       "actual/365",
                     "--rate-change", "1999-01-01=9",    "--rate-change", "1999-01-01=7.5",
                     "--lump",        "1996-06-15=5000", "--lump",        "1996-06-15=250",
                     "--skip",        "1997-03-01",      "--skip",        "1998-03-01"};

TEST_F(ScenarioCli, TheLendersTermsAreKeptAndRunAsTheirFlagsWhichTheCallsFlagsOverrideOrAddTo) {
  for (const char* calculator : {"loan", "amortization", "comparison"}) {
    SCOPED_TRACE(calculator);
    const Args call = With(With({calculator}, kLoan), kTerms);
    const Result written = Run(With(call, {"--as", "scenario"}));
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string plan = Scenario(written.out, "terms.toml");
    for (const char* as : {"screen", "csv"}) {
      SCOPED_TRACE(as);
      const Result direct = Run(With(call, {"--as", as}));
      ASSERT_EQ(direct.status, 0) << direct.err;
      ExpectSame(Run({"--scenario", plan, "--as", as}), direct);
    }
    EXPECT_EQ(Run({"--scenario", plan, "--as", "scenario"}).out, written.out);
  }
  const Args schedule = With(With({"amortization"}, kLoan), kTerms);
  const std::string plan =
      Scenario(Run(With(schedule, {"--as", "scenario", "--name", "House"})).out);
  EXPECT_NE(Run({"--scenario", plan}).out.find("1997-03-01"), std::string::npos);
  // A single term given again takes the call's text; a list's flag adds to
  // the file's list, as a flag given twice does.
  ExpectSame(
      Run({"--scenario", plan, "--basis", "30/360", "--lump", "1997-01-01=100", "--as", "csv"}),
      Run(With(schedule, {"--basis", "30/360", "--lump", "1997-01-01=100", "--as", "csv"})));
  // The payoff kept in the file writes the payoff; the call can move its date.
  const std::string payoff = Scenario(
      Run(With(schedule, {"--payoff-on", "2000-01-01", "--as", "scenario"})).out, "payoff.toml");
  ExpectSame(Run({"--scenario", payoff}), Run(With(schedule, {"--payoff-on", "2000-01-01"})));
  ExpectSame(Run({"--scenario", payoff, "--payoff-on", "2001-01-01"}),
             Run(With(schedule, {"--payoff-on", "2001-01-01"})));
  // Terms that cannot stand are refused as the call refuses them.
  const Result refused = Run({"--scenario", plan, "--skip", "1997-03-02"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, Run(With(schedule, {"--skip", "1997-03-02"})).err);
  EXPECT_NE(refused.err, "");

  // A malformed term in the file is the file's fault, at its place.
  const std::string bad =
      Scenario("calculator = \"amortization\"\n[terms]\nfrequency = \"fortnightly\"\n", "bad.toml");
  const Result malformed = Run({"--scenario", bad});
  EXPECT_EQ(malformed.status, 2);
  EXPECT_EQ(malformed.err, "tallybrook-report: " + bad +
                               ":3:13: frequency: \"fortnightly\" is not one of monthly, "
                               "semi-monthly, biweekly, accelerated-biweekly, weekly\n");

  // Side by side, the file's terms are the rows of its inputs, each list
  // kept whole and in its order.
  const std::string classic =
      Scenario(Run(With(With({"amortization"}, kLoan), {"--as", "scenario"})).out, "classic.toml");
  const Result compared = Run({"compare", classic, plan});
  EXPECT_EQ(compared.status, 0) << compared.err;
  EXPECT_NE(compared.out.find("\nRate changes\t\t9.00 % from 1999-01-01\nRate changes\t\t7.50 % "
                              "from 1999-01-01\n"),
            std::string::npos)
      << compared.out;
  EXPECT_NE(compared.out.find("\nPayment holidays\t\t1997-03-01\nPayment holidays\t\t1998-03-01\n"),
            std::string::npos)
      << compared.out;
}

TEST_F(ScenarioCli, ABadFileIsNamedWithItsLineAndColumnAndRunsNothing) {
  // The fault is the bare 28 on the fourth line: "tax = " fills six columns, so the message points
  // to column 7, where the value starts, not to the key.
  const std::string bad = Scenario("calculator = \"savings\"\n[inputs]\nrate = \"5\"\ntax = 28\n");
  const Result r = Run({"--scenario", bad, "--as", "screen"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "tallybrook-report: " + bad +
                ":4:7: the box \"Tax rate: (optional, Ex: 28 is 28%)\" (tax) takes a text in "
                "quotes, as it would hold it\n");
  // What the file holds is shown escaped: the terminal obeys none of it.
  const std::string control = Scenario("calculator = \"\\u001b[2J\"\n", "control.toml");
  EXPECT_EQ(Run({"--scenario", control}).err,
            "tallybrook-report: " + control + ":1:14: there is no calculator \"\\x1b[2J\"\n");
  // With no text read there is no position to give, so the message carries the path alone.
  const Result missing = Run({"--scenario", (dir_ / "missing.toml").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "tallybrook-report: " + (dir_ / "missing.toml").string() +
                             ": the scenario cannot be read: there is no such file\n");
  EXPECT_EQ(Run({"--scenario"}).status, 2);
  // A flag that follows --scenario is not taken for a file name, so the complaint is about the
  // lacking file and not about a file called --as.
  EXPECT_EQ(Run({"--scenario", "--as", "save"}).err,
            "tallybrook-report: --scenario lacks its file\n");
}

}  // namespace
}  // namespace tb::test
