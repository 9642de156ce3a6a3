// tallybrook-report run as a user would from a shell: exit statuses, what
// goes to standard output and standard error, byte for byte.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Blanks;
using tb::test::Result;
using tb::test::With;
using ReportCli = tb::test::ReportRunner;

std::string Heading(const std::string& parameterLine) {
  return Blanks(17) + "Savings Account Schedule\n\n" + "Initial Balance:" + Blanks(4) +
         "Monthly Deposit:" + Blanks(5) + "Interest(%):" + Blanks(3) + "Taxrate(%):\n" +
         parameterLine + "\n" + "Year:" + Blanks(9) + "Interest for year:" + Blanks(6) +
         "Account Balance:\n";
}

const std::vector<std::string> kWorked = {"savings",   "--balance", "1000",    "--rate", "5",
                                          "--deposit", "100",       "--years", "3"};

const std::string kWorkedRows = "  1" + Blanks(13) + "     80.00" + Blanks(12) + "    2280.00\n" +
                                "  2" + Blanks(13) + "    144.00" + Blanks(12) + "    3624.00\n" +
                                "  3" + Blanks(13) + "    211.20" + Blanks(12) + "    5035.20\n";

TEST_F(ReportCli, SaveGivesTheSavedFileBytes) {
  const std::string expected = Heading("   1000.00" + Blanks(11) + "   100.00" + Blanks(10) +
                                       "    5.00" + Blanks(8) + "    0.00\n") +
                               kWorkedRows;
  for (const auto& args : {With(kWorked, {"--as", "save"}), kWorked}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(ReportCli, PrintGivesThePrintedBytes) {
  const Result r = Run(With(kWorked, {"--tax", "28", "--as", "print"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Heading("   1000.00" + Blanks(11) + "   100.00" + Blanks(10) + "    5.00" +
                           Blanks(8) + "   28.00\n") +
                       "  1" + Blanks(13) + "     80.00" + Blanks(12) + "    2257.60\n" + "  2" +
                       Blanks(13) + "    142.88" + Blanks(12) + "    3560.47\n" + "  3" +
                       Blanks(13) + "    208.02" + Blanks(12) + "    4910.25\n" +
                       std::string(51, '\n'));
  EXPECT_EQ(r.err, "");
}

TEST_F(ReportCli, ScreenGivesTheListBoxItemsAndTheLimitMessageAfterThem) {
  const Result r =
      Run({"savings", "--balance", "10000000", "--rate", "40", "--years", "20", "--as", "screen"});
  EXPECT_EQ(r.status, 0);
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
  Result r = Run({"savings"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  r = Run({"savings", "--years", "2", "--as", "screen"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "101\t1\t0.00\t0.00\n101\t2\t0.00\t0.00\n");
}

TEST_F(ReportCli, EmptyAndRepeatedFlags) {
  // A flag with an empty text is an empty box; a flag given twice takes its last text.
  const Result plain = Run({"savings", "--years", "2", "--as", "screen"});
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
  EXPECT_EQ(nine.status, 0);
  EXPECT_EQ(std::count(nine.out.begin(), nine.out.end(), '\n'), 51);
}

TEST_F(ReportCli, UsageErrorsExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* named;  // what the message must name
  };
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
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"savings", "--help"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* text : {"savings", "--balance", "Initial account balance:", "--years",
                             "Number of years saving:", "--as"})
      EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
