// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report's qualifier run as from a shell: the result boxes, the
// printed qualification, the refused figures and what it does not offer.
#include <algorithm>
#include <string>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;
using QualifierCli = tb::test::ReportRunner;

// Worked by hand: 60000 / 12 × .36 = 1800 a month, less the debt of 300 leaves 1500, the figure of
// box 107. Box 106 is 1500 / 1.2 = 1250. The tests below put their own flags before or after
// these.
const Args kWorked = {"--income", "60000",  "--debt", "300",    "--ratio",
                      ".36",      "--rate", "8",      "--term", "30"};

// The last two cases both have a debt equal to ratio × income / 12 (1000 and 720), so both
// payments are 0. Their loan boxes still differ: empty in one, 1 in the other. A change to the
// arithmetic or to the rounding has to keep the two apart.
TEST_F(QualifierCli, ScreenShowsTheFiveResultBoxes) {
  struct Case {
    Args args;
    std::string out;
  };
  const Case cases[] = {
      {With({"qualifier"}, kWorked),
       "106\t1250\n107\t1500\n108\t170355\n109\t179321\n110\t212943\n"},
      {{"qualifier", "--as", "screen", "--income", "24000", "--debt", "1000", "--ratio", ".5",
        "--rate", "8", "--term", "30"},
       "106\t0\n107\t0\n108\t\n109\t\n110\t\n"},
      {{"qualifier", "--income", "24000", "--debt", "720", "--ratio", ".36", "--rate", "8",
        "--term", "30"},
       "106\t0\n107\t0\n108\t1\n109\t1\n110\t1\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

// The last loan figure is 212944 here but 212943 on the screen for the same input. 170355 / 0.8 =
// 212943.75 lies between them, so the two forms cannot share one formatted text.
TEST_F(QualifierCli, PrintGivesTheQualificationFromTheCalculatedBoxes) {
  const Result r = Run(With({"qualifier", "--as", "print"}, kWorked));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The text holds 27 line ends and the 33 after it fill the page to 60 lines, so a line added
  // above must be taken off the tail.
  EXPECT_EQ(r.out,
            "                           Tallybrook 1.5\n"
            "                       Loan Qualification Information\n\n\n"
            "Income:         60000.00\n\n"
            "Debt:         300.00\n\n"
            "Debt Ratio:     0.36\n\n\n"
            "Interest Rate:  8.00\n\n"
            "Term of Loan in Years:  30\n\n\n"
            "Maximum Payment:                1250\n\n"
            "Maximum PITI Payment:           1500\n\n\n"
            "Maximum Loan Amount:                       170355\n\n"
            "Maximum Loan with 5 Percent Down:          179321\n\n"
            "Maximum Loan with 20 Percent Down:         212944\n\n" +
                std::string(33, '\n'));
}

// The messages come as income, term, ratio, rate, whichever way the flags were typed; here the
// ratio and the rate stand before the term.
TEST_F(QualifierCli, RefusedFiguresExitOneWithTheMessagesInOrder) {
  for (const char* as : {"screen", "print"}) {
    const Result r = Run({"qualifier", "--as", as, "--income", "750001", "--ratio", "1.01",
                          "--rate", "20.5", "--term", "9"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Income must not exceed $750,000\n"
              "Term must be 10 to 30 years\n"
              "Ratio must be between 0 and 1\n"
              "Interest rate must be between 0% and 20%\n");
  }
  // The second --debt replaces the 300 in kWorked. The limit is .36 × 5000 = 1800, so 1800.01 is
  // one cent over.
  const Result debt = Run(With(With({"qualifier"}, kWorked), {"--debt", "1800.01"}));
  EXPECT_EQ(debt.status, 1);
  EXPECT_EQ(debt.err, "Debt must be less than ratio(income/12)\n");
}

TEST_F(QualifierCli, UsageErrorsExitTwo) {
  // A form the qualifier lacks, a comma in a figure, an unknown flag, and a letter O in place of a
  // zero. Each case needs at least three texts, since the failure message below reads args[1] and
  // args[2].
  const Args cases[] = {
      With({"qualifier", "--as", "save"}, kWorked),
      With({"qualifier", "--income", "60,000"}, {}),
      With({"qualifier", "--loan", "1"}, {}),
      With({"qualifier", "--term", "3O"}, {}),
  };
  for (const Args& args : cases) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << args[1] << " " << args[2];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

}  // namespace
