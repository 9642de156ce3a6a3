// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report run as a user would from a shell: exit statuses, what
// goes to standard output and standard error, byte for byte.
#include <algorithm>
#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "cli/command_line.h"
#include "cli/report_runner.h"

namespace {

using tb::test::Blanks;
using tb::test::Result;
using tb::test::With;
using ReportCli = tb::test::ReportRunner;

// Builds the report's opening down to the column titles, so each test states just the parameter
// row that differs. The caller's parameterLine must bring its own newline: the one added here then
// makes the blank line between the parameter row and the titles.
std::string Heading(const std::string& parameterLine) {
  return Blanks(17) + "Savings Account Schedule\n\n" + "Initial Balance:" + Blanks(4) +
         "Monthly Deposit:" + Blanks(5) + "Interest(%):" + Blanks(3) + "Taxrate(%):\n" +
         parameterLine + "\n" + "Year:" + Blanks(9) + "Interest for year:" + Blanks(6) +
         "Account Balance:\n";
}

// Holds neither --tax nor --as, so a test can append its own with With, or run it as it stands to
// get the defaults: no tax and the save layout.
const std::vector<std::string> kWorked = {"savings",   "--balance", "1000",    "--rate", "5",
                                          "--deposit", "100",       "--years", "3"};

// The year's deposits earn half a year's interest. Year 1: (1000 + 600) * 5% = 80.00, and 1000 +
// 1200 + 80 = 2280.00. Year 2: (2280 + 600) * 5% = 144.00, giving 3624.00. Year 3: (3624 + 600) *
// 5% = 211.20, giving 5035.20.
const std::string kWorkedRows = "  1" + Blanks(13) + "     80.00" + Blanks(12) + "    2280.00\n" +
                                "  2" + Blanks(13) + "    144.00" + Blanks(12) + "    3624.00\n" +
                                "  3" + Blanks(13) + "    211.20" + Blanks(12) + "    5035.20\n";

TEST_F(ReportCli, SaveGivesTheSavedFileBytes) {
  // The parameter row holds balance, deposit, rate and tax in that order; the tax that was not
  // given still shows as 0.00.
  const std::string expected = Heading("   1000.00" + Blanks(11) + "   100.00" + Blanks(10) +
                                       "    5.00" + Blanks(8) + "    0.00\n") +
                               kWorkedRows;
  // With and without --as save the bytes must be the same, which pins save as the default output.
  for (const auto& args : {With(kWorked, {"--as", "save"}), kWorked}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(ReportCli, PrintGivesThePrintedBytes) {
  // The interest column shows the figure before tax, while the balance grows by what is left after
  // it. Year 1: 80.00 less 28% is 57.60, so 1000 + 1200 + 57.60 = 2257.60. Year 2 then earns
  // (2257.60 + 600) * 5% = 142.88. Balances carry on unrounded: 3560.4736 is shown as 3560.47.
  const Result r = Run(With(kWorked, {"--tax", "28", "--as", "print"}));
  EXPECT_EQ(r.status, 0);
  // The printed form is the saved layout with a tail of blank lines: nine lines of report and 51
  // newlines after them, 60 in all.
  EXPECT_EQ(r.out, Heading("   1000.00" + Blanks(11) + "   100.00" + Blanks(10) + "    5.00" +
                           Blanks(8) + "   28.00\n") +
                       "  1" + Blanks(13) + "     80.00" + Blanks(12) + "    2257.60\n" + "  2" +
                       Blanks(13) + "    142.88" + Blanks(12) + "    3560.47\n" + "  3" +
                       Blanks(13) + "    208.02" + Blanks(12) + "    4910.25\n" +
                       std::string(51, '\n'));
  EXPECT_EQ(r.err, "");
}

TEST_F(ReportCli, ScreenGivesTheListBoxItemsAndTheLimitMessageAfterThem) {
  // The balance is the largest the check lets through, since 10000001 is refused in a test below.
  // At 40% year 6 ends at 75295360.00; year 7 would add 30118144.00 and reach 105413504.00, past
  // $100 million. So the schedule stops after six rows although 20 years were asked for.
  const Result r =
      Run({"savings", "--balance", "10000000", "--rate", "40", "--years", "20", "--as", "screen"});
  // Running into the limit is a result and not a refusal: the rows already worked out are kept on
  // standard output, the message goes to standard error, and the status stays 0.
  EXPECT_EQ(r.status, 0);
  // Fields are parted by tabs. The first line carries balance, deposit, rate and tax; each line
  // after it carries the year, its interest and the balance at its end.
  EXPECT_EQ(r.out,
            "102\t10000000.00\t0.00\t40.00\t0.00\n"
            "101\t1\t4000000.00\t14000000.00\n"
            "101\t2\t5600000.00\t19600000.00\n"
            "101\t3\t7840000.00\t27440000.00\n"
            "101\t4\t10976000.00\t38416000.00\n"
            "101\t5\t15366400.00\t53782400.00\n"
            "101\t6\t21512960.00\t75295360.00\n");
  EXPECT_EQ(r.err, "Account balance has exceeded $100 million!\n");
}

TEST_F(ReportCli, ZeroFiguresSaveNothingAndShowNoParameterRow) {
  // Without --years there is no year to list, and the saved report is then empty down to its
  // heading, still with status 0.
  Result r = Run({"savings"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  // With two years the rows do appear, all zero, but no parameter row comes before them. Other
  // tests here rely on this when they compare or count screen lines.
  r = Run({"savings", "--years", "2", "--as", "screen"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "101\t1\t0.00\t0.00\n101\t2\t0.00\t0.00\n");
}

TEST_F(ReportCli, EmptyAndRepeatedFlags) {
  // A flag with an empty text is an empty box; a flag given twice takes its last text.
  const Result plain = Run({"savings", "--years", "2", "--as", "screen"});
  // The cases also mix the "--flag TEXT" and "--flag=TEXT" forms and move --as ahead of --years,
  // so neither form nor order may matter. In the last one 2 replaces 7 and screen replaces print,
  // or the output would differ from the two plain rows.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"savings", "--balance", "", "--years", "2", "--as", "screen"},
           {"savings", "--balance=", "--as", "screen", "--years", "2"},
           {"savings", "--years", "7", "--years=2", "--as", "print", "--as", "screen"},
       }) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, plain.out);
  }
}

TEST_F(ReportCli, RefusedFiguresExitOneWithTheirMessagesInOrder) {
  // Each figure is one past its limit, and the flags are typed in the reverse of the order in
  // which the messages are expected: the check goes by its own order, balance, interest, term, and
  // reports all three faults instead of stopping at the first.
  const Result r =
      Run({"savings", "--years", "51", "--rate", "101", "--balance", "10000001", "--as", "print"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Initial balance cannot exceed $10 million!\n"
            "Interest cannot exceed 100%!\n"
            "Term cannot exceed 50 years!\n");
  // The check reads 9 characters; the schedule the whole text.
  const Result nine = Run({"savings", "--years", "0000000051", "--as", "screen"});
  // The first nine of the ten characters read as 5, which passes the limit of 50 years, while the
  // schedule reads 51. Hence status 0 for a term that would be refused if typed as "51".
  EXPECT_EQ(nine.status, 0);
  // One newline for each year's row; with zero figures there is no parameter row to add to the
  // count.
  EXPECT_EQ(std::count(nine.out.begin(), nine.out.end(), '\n'), 51);
}

// Status 2 is for a command line that cannot be taken as typed, as against 1 for well-formed
// figures that the check refuses. Either way standard output stays empty.
TEST_F(ReportCli, UsageErrorsExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* named;  // what the message must name
  };
  // An empty text is accepted for a box but not for --as, which must name an output kind. "5%" and
  // "-5" fail on their characters, before any limit on the figure is looked at. The call without
  // arguments names nothing: a search for "" succeeds in any text, so that case rests on the
  // status and the empty output.
  const Case cases[] = {
      {{}, ""},
      {{"bank"}, "bank"},
      {{"savings", "--interest", "5"}, "--interest"},
      {{"savings", "--balance"}, "--balance"},
      {{"savings", "--as", "lines"}, "lines"},
      {{"savings", "--as", ""}, "--as"},
      {{"savings", "--rate", "5%"}, "--rate"},
      {{"savings", "--years", "-5"}, "--years"},
      {{"savings", "--deposit", std::string(255, '1')}, "--deposit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
  }
  // The longest text a box takes is 254 characters.
  EXPECT_EQ(Run({"savings", "--deposit", std::string(254, '0')}).status, 0);
}

TEST_F(ReportCli, HelpNamesTheCalculatorsAndTheirBoxes) {
  // The same words must appear whether help is asked of the program or of one calculator, so the
  // savings usage has to carry its own description and flags.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"savings", "--help"}, {"-h"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* text : {"savings", "A savings account year by year", "--balance",
                             "initial balance", "--years", "number of years saving", "--as"})
      EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
  // Each flag says what its box holds, one calculator's usage in a terminal's 80 columns.
  const Result savings = Run({"savings", "--help"});
  // The newlines at both ends pin the entire line: nothing may come before the flag's indent or
  // after its text.
  EXPECT_NE(savings.out.find("\n  --deposit TEXT              monthly deposit\n"),
            std::string::npos)
      << savings.out;
  const Result amortization = Run({"amortization", "--help"});
  EXPECT_NE(amortization.out.find(
                "\n  --monthly-month TEXT        month the monthly additional principal starts\n"),
            std::string::npos)
      << amortization.out;
  // No newline closes this pattern, so the description may go on after these words.
  EXPECT_NE(amortization.out.find("\n  --payment TEXT              monthly payment"),
            std::string::npos)
      << amortization.out;
}

// The usage's layout, byte for byte: the texts at column 31, on a line of
// their own after a flag that reaches it, broken at blanks within 47
// characters; the calculators' blocks in --help indented by two under their
// names; the blank lines between the parts.
TEST_F(ReportCli, UsageKeepsItsLayout) {
  // This footer ends both the program's usage and a single calculator's, so a change to its
  // wording shows up in both comparisons below. Its last newline leaves a blank line at the end of
  // the output.
  const std::string footer =
      "Each TEXT is what would be typed into the box; a flag left out is an empty box.\n"
      "--scenario FILE [--FIELD TEXT]... runs a scenario file (the flags after it\n"
      "override its texts); CALCULATOR [--FIELD TEXT]... --as scenario [--name TEXT]\n"
      "[--notes TEXT] writes one (named by the calculator's title without --name).\n"
      "--today-at RATE adds an account's \"Today's money\" column; --with-inputs\n"
      "appends the inputs, the rule and the version. compare FILE FILE [FILE...] sets\n"
      "scenarios side by side (see compare --help); after --, each is a file's name.\n"
      "Exit status: 0 done, 1 a figure refused by the check, 2 a usage error,\n"
      "3 the output could not be written.\n\n";
  // The flags are kept apart from the -h,--help line because the calculator's own usage lists that
  // line and its block in the program's usage does not. The --as flag shows the wrapping: two
  // blanks and 30 characters run past the column where texts begin, so its text moves to the next
  // line.
  const std::string cdFlags =
      "  --rate TEXT                 yearly interest rate in percent (5 is 5%)\n"
      "  --months TEXT               term in months\n"
      "  --balance TEXT              initial balance\n"
      "  --as save|print|screen|csv|pdf\n"
      "                              what to write (without --as: save)\n"
      "  --solve KEY                 print the text that box KEY (a flag's name)\n"
      "                              must hold to meet --target\n"
      "  --target OUTCOME=VALUE      what the solved box must give; the outcomes:\n"
      "                              balance (balance at the end), earned (total\n"
      "                              gain)\n"
      "  --grid KEY=FROM:TO:STEP     a what-if table over box KEY's values (once for\n"
      "                              rows, twice for columns too); --as screen, csv,\n"
      "                              print, save or pdf\n"
      "  --outcome OUTCOME           the outcome of the grid (without it: balance)\n";
  const Result cd = Run({"cd", "--help"});
  EXPECT_EQ(cd.out,
            "A certificate of deposit month by month, compounded monthly\n"
            "Usage: tallybrook-report cd [OPTIONS]\n\n"
            "Options:\n"
            "  -h,--help                   Print this help message and exit\n" +
                cdFlags + "\n\n" + footer);

  std::string cdBlock =
      "\ncd\n  A certificate of deposit month by month, compounded monthly\n"
      "  Options:\n";
  // Indents cdFlags line by line, each piece taking its newline along. The text must end in a
  // newline: otherwise find would return npos, adding 1 would wrap to 0, and the loop would start
  // over without end.
  for (std::size_t start = 0; start < cdFlags.size();) {
    const std::size_t end = cdFlags.find('\n', start) + 1;
    cdBlock += "  " + cdFlags.substr(start, end - start);
    start = end;
  }
  const Result all = Run({"--help"});
  // Goes just as far as the first savings flag: enough to pin the opening, the list's title and
  // the way a description is broken and indented.
  const std::string head =
      "The checks, schedules and reports of Tallybrook's calculators, one per call.\n"
      "Usage: tallybrook-report [OPTIONS] CALCULATOR\n\n"
      "Options:\n"
      "  -h,--help                   Print this help message and exit\n"
      "  --version                   Print the version and exit\n\n"
      "Calculators:\n"
      "savings\n"
      "  A savings account year by year: a balance and a monthly deposit earn\n"
      "  interest, less an optional tax on it\n"
      "  Options:\n"
      "    --balance TEXT              initial balance\n";
  EXPECT_EQ(all.out.substr(0, head.size()), head);
  // Adding the next calculator's name pins where the cd block ends, with one blank line and then
  // fund. A calculator declared between the two would fail here.
  EXPECT_NE(all.out.find(cdBlock + "\nfund\n"), std::string::npos) << all.out;
  // The three extra characters are the newline that ends the last flag's line and the two blank
  // lines before the footer.
  EXPECT_EQ(all.out.substr(all.out.size() - footer.size() - 3), "\n\n\n" + footer);
}

// The program writes the usage that the build wrote down; it is, byte for
// byte, the one that the calculators' declarations give now.
TEST_F(ReportCli, HelpWritesTheUsageOfTheDeclarations) {
  // Worked out inside the test from the declarations it is linked with, so a usage text left stale
  // after a declaration changed shows up as a difference.
  const std::string usage = tb::ProgramUsage(tb::Calculators());
  for (const char* flag : {"--help", "-h"}) {
    const Result all = Run({flag});
    EXPECT_EQ(all.status, 0) << flag;
    EXPECT_EQ(all.err, "") << flag;
    EXPECT_EQ(all.out, usage) << flag;
  }
}

}  // namespace

namespace {

TEST_F(ReportCli, UsageErrorsNameTheFirstFaultAsTyped) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The messages are compared whole. The fault that comes first on the line wins, even when a
  // later one is of another kind: a --balance without a text is reported before the unknown
  // --bogus that follows it. A flag typed as "--other=2" is named without its value.
  const Case cases[] = {
      {{"savings", "--bogus", "1", "--other", "2"},
       "tallybrook-report: savings has no flag --bogus (see tallybrook-report savings --help)\n"},
      {{"savings", "--rate", "5", "--other=2", "--bogus", "1"},
       "tallybrook-report: savings has no flag --other (see tallybrook-report savings --help)\n"},
      // The next flag is not taken for the missing text.
      {{"savings", "--balance", "--rate", "5"}, "tallybrook-report: --balance lacks its value\n"},
      {{"savings", "--rate", "5", "--balance"}, "tallybrook-report: --balance lacks its value\n"},
      {{"savings", "--as", "--years", "2"}, "tallybrook-report: --as lacks its value\n"},
      {{"savings", "--years", "3", "--balance", "--bogus", "1"},
       "tallybrook-report: --balance lacks its value\n"},
      {{"savings", "--years", "3", "1000"},
       "tallybrook-report: savings takes no text \"1000\" without a flag before it\n"},
      {{"savings", "-x"},
       "tallybrook-report: savings has no flag -x (see tallybrook-report savings --help)\n"},
      {{"--bogus", "1", "--other", "2"},
       "tallybrook-report: there is no flag --bogus before the calculator (see --help)\n"},
      {{"--balance=5", "savings"},
       "tallybrook-report: there is no flag --balance before the calculator (see --help)\n"},
      // A flag of another calculator is no flag of this one.
      {{"savings", "--years", "1", "--amount", "5"},
       "tallybrook-report: savings has no flag --amount (see tallybrook-report savings --help)\n"},
      // A text that begins with one dash is the flag's text, and its box refuses it.
      {{"savings", "--rate", "-5", "--years", "1"},
       "tallybrook-report: --rate: the box \"Interest rate: (Ex: 4 is 4%)\" takes only the "
       "characters \"0-9.\", not \"-\"\n"},
  };
  for (const Case& c : cases) {
    // Reads two arguments for the trace, so each case must have at least two.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(ReportCli, TextsThatOnlyLookLikeFaultsAreTaken) {
  // "--flag=TEXT" holds its text whatever follows, and an empty text is a text.
  const Result plain = Run({"savings", "--balance", "1000", "--years", "2", "--as", "screen"});
  ASSERT_EQ(plain.status, 0);
  // The second case gives --tax an empty text, which must equal leaving the flag out and must not
  // be reported as a missing value.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"savings", "--balance=1000", "--years=2", "--as=screen"},
           {"savings", "--tax", "", "--balance", "1000", "--years", "2", "--as", "screen"},
       }) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, plain.out);
  }
  // A request for help in the middle of the line wins over the flags around it: the usage is
  // printed and no schedule is run.
  const Result help = Run({"savings", "-h", "--balance", "1000"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(help.out.find("--balance TEXT"), std::string::npos) << help.out;
}

TEST_F(ReportCli, OutputThatCannotBeWrittenExitsThree) {
  using To = ReportCli::Stdout;
  struct Case {
    To to;
    std::vector<std::string> args;
    std::string reason;
  };
  // 360 monthly payments make a printout long enough to reach the device while the report is still
  // being written, whereas the three rows of kWorked can wait in a buffer until the flush. Both
  // paths must end in the same message.
  const std::vector<std::string> amortization = {
      "amortization", "--amount", "100000", "--rate", "8",    "--term", "360",
      "--month",      "1",        "--year", "1995",   "--as", "print"};
  const Case cases[] = {
      {To::Closed, kWorked, "Bad file descriptor"},
      {To::Full, kWorked, "No space left on device"},
      {To::BrokenPipe, kWorked, "Broken pipe"},
      // Larger than any buffer: the write fails before the flush.
      {To::Full, amortization, "No space left on device"},
      {To::BrokenPipe, amortization, "Broken pipe"},
      {To::Full, With(kWorked, {"--as", "csv"}), "No space left on device"},
      {To::Full, {"--help"}, "No space left on device"},
      {To::Closed, {"--version"}, "Bad file descriptor"},
  };
  // Help and version texts go through the same failure path as reports, so they too give status 3
  // and speak of "the report".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason + " " + c.args.front());
    const Result r = Run(c.args, c.to);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "tallybrook-report: cannot write the report: " + c.reason + "\n");
  }
}

TEST_F(ReportCli, NothingToWriteIsNoWriteFailure) {
  using To = ReportCli::Stdout;
  // Zero figures save an empty report; refused figures write nothing and keep their status.
  Result r = Run({"savings"}, To::Full);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  r = Run({"savings", "--years", "51"}, To::Closed);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Term cannot exceed 50 years!\n");
}

// Every line of every usage fits a terminal of 80 columns.
TEST_F(ReportCli, EveryUsageLineFitsEightyColumns) {
  // The compare usage is added by hand, while the calculators come from their own list, so a newly
  // declared calculator is measured without a change here.
  std::vector<tb::test::Args> calls = {{"--help"}, {"compare", "--help"}};
  for (const tb::Calculator* c : tb::Calculators()) calls.push_back({c->key, "--help"});
  for (const tb::test::Args& call : calls) {
    const Result r = Run(call);
    ASSERT_EQ(r.status, 0) << call[0];
    std::size_t start = 0;
    // The newline is not counted, so a line of exactly 80 passes. Lengths are in bytes.
    for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LE(end - start, 80u) << call[0] << ": " << r.out.substr(start, end - start);
  }
}

TEST_F(ReportCli, VersionAndLicense) {
  const Result r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  const std::string license =
      "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n";
  const std::string copyright =
      "Copyright (C) 2026 The Tallybrook developers\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n";
  // Just the first line carries the program's name. The lines after it are also compared, place by
  // place, with the desktop program's --version in ProgramCli, so a change of wording has to reach
  // both programs and both expected texts.
  EXPECT_EQ(r.out, "tallybrook-report 1.6\n" + license + copyright);
  EXPECT_EQ(r.err, "");
}

}  // namespace
