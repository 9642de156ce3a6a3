// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// tallybrook-report --as pdf, run as from a shell and read back with
// poppler's pdfinfo, pdffonts and pdftotext and with qpdf: a PDF/A-1b
// document with its title, author, subject and language, every font
// embedded, the pages and their paper, the column titles and "Page N of M"
// on every page, every row's figures as the screen has them (their
// thousands apart), the chart in words; the same under a decimal comma;
// a wide table split across pages; refused on a terminal,
// said unavailable without its writer, exit 3 where standard output takes
// nothing or the writer hangs, fails or writes no whole PDF. The writer
// itself refuses an empty or unreadable document.
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "calculators/calculators.h"
#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using tb::test::With;

const Args kWorkedLoan = {"--amount", "100000",  "--rate", "8",      "--term",
                          "360",      "--month", "1",      "--year", "1995"};

// The output of a shell command.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// Blanks run together, so that a laid-out line compares with a title.
std::string OneSpaced(const std::string& text) {
  return std::regex_replace(text, std::regex("[ \t]+"), " ");
}

// A page's figures without their thousands separators, as the screen has them.
std::string Plain(std::string text) {
  return std::regex_replace(text, std::regex("([0-9]),([0-9]{3})"), "$1$2");
}

class PdfCli : public tb::test::ReportRunner {
 protected:
  // Writes `pdf` to a file of the test's own (outside the call's working
  // directory) and gives its path.
  std::string Keep(const std::string& pdf) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tb-pdf-" + std::to_string(getpid()) + ".pdf"))
            .string();
    std::ofstream(path, std::ios::binary) << pdf;
    kept_.push_back(path);
    return path;
  }
  std::string Info(const std::string& pdf) { return Shell("pdfinfo '" + Keep(pdf) + "'"); }
  // The text of each page, laid out.
  std::vector<std::string> Pages(const std::string& pdf) {
    const std::string text = Shell("pdftotext -layout '" + Keep(pdf) + "' -");
    std::vector<std::string> pages;
    std::stringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
      pages.pop_back();
    return pages;
  }
  void TearDown() override {
    for (const std::string& p : kept_) std::filesystem::remove(p);
    ReportRunner::TearDown();
  }

 private:
  std::vector<std::string> kept_;
};

std::vector<std::string> Cells(const std::string& item) {
  std::vector<std::string> cells;
  std::stringstream in(item);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

// The screen's rows of box `table`, each as its cells.
std::vector<std::vector<std::string>> ScreenRows(const std::string& screen, int table) {
  std::vector<std::vector<std::string>> rows;
  std::stringstream in(screen);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (std::stoi(line.substr(0, tab)) == table) rows.push_back(Cells(line.substr(tab + 1)));
  }
  return rows;
}

// The lines of the pages that hold a table's row: its cells, left to right,
// apart from each other, and nothing else.
std::vector<std::vector<std::string>> PdfRows(const std::vector<std::string>& pages,
                                              std::size_t columns) {
  std::vector<std::vector<std::string>> rows;
  const std::regex figures("^ *(-?[0-9.,/]+ +){" + std::to_string(columns - 1) + "}-?[0-9.,/]+ *$");
  for (const std::string& page : pages) {
    std::stringstream in(page);
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_match(line, figures)) continue;
      std::stringstream words(Plain(line));
      std::vector<std::string> row;
      for (std::string w; words >> w;) row.push_back(w);
      rows.push_back(row);
    }
  }
  return rows;
}

TEST_F(PdfCli, The360MonthScheduleHasItsTitlesOnEveryPageAndEveryRowAsTheScreenHasIt) {
  unsetenv("LC_ALL");
  setenv("LC_PAPER", "C.UTF-8", 1);
  const Result pdf = Run(With(With({"amortization"}, kWorkedLoan), {"--as", "pdf"}));
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(pdf.err, "");

  const std::string info = Info(pdf.out);
  EXPECT_NE(info.find("Title:           Loan amortization\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         Tallybrook 1.6\n"), std::string::npos) << info;
  const std::vector<std::string> pages = Pages(pdf.out);
  ASSERT_GT(pages.size(), 5u) << "360 rows take several pages";
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages.size()) + "\n"), std::string::npos)
      << info;

  // The last page is the chart's, a picture on a landscape page.
  const std::string total = std::to_string(pages.size());
  const std::string chart =
      Shell("pdfimages -list -f " + total + " -l " + total + " '" + Keep(pdf.out) + "'");
  EXPECT_TRUE(std::regex_search(chart, std::regex("\n +" + total + " +0 image "))) << chart;
  EXPECT_NE(Shell("pdfinfo -f " + total + " -l " + total + " '" + Keep(pdf.out) + "'")
                .find("size:  842 x 595 pts"),
            std::string::npos);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string page = OneSpaced(pages[i]);
    if (i + 1 < pages.size()) {
      EXPECT_NE(page.find(" Date Principal Interest Interest YTD Loan Balance Equity"),
                std::string::npos)
          << "page " << i + 1 << ":\n"
          << pages[i];
    }
    EXPECT_NE(page.find("Page " + std::to_string(i + 1) + " of " + total), std::string::npos)
        << pages[i];
    EXPECT_NE(page.find("Tallybrook 1.6"), std::string::npos);
  }

  const Result screen = Run(With(With({"amortization"}, kWorkedLoan), {"--as", "screen"}));
  const std::vector<std::vector<std::string>> rows = ScreenRows(screen.out, 101);
  ASSERT_EQ(rows.size(), 360u);
  EXPECT_EQ(PdfRows(pages, 6), rows);
  // Money with its thousands apart, a date as it is.
  EXPECT_NE(OneSpaced(pages[0]).find(" 1/1995 67.10 666.67 666.67 99,932.90 67.10\n"),
            std::string::npos)
      << pages[0];
  unsetenv("LC_PAPER");
}

TEST_F(PdfCli, TheLendersScheduleHoldsItsDatedRowsItsTotalsAndItsTermsAsInputs) {
  // 1,000 at 12 % over 3 months, lent on 15 January 2027, actual/365: the
  // level payment 1000 x 0.01 / (1 - 1.01^-3) = 340.02; 31 days' interest
  // 1000 x 0.12 x 31/365 = 10.19; 28 days on 670.17, 6.17, and the lump sum
  // of 100 after March's own principal; from 15 March at 6.5 %, 31 days on
  // 236.32 are 1.30, and the last payment pays the rest.
  const Args loan = With(
      With({"amortization", "--amount", "1000", "--rate", "12", "--term", "3", "--month", "2"},
           {"--year", "2027", "--loan-date", "2027-01-15", "--first-date", "2027-02-15"}),
      {"--basis", "actual/365", "--lump", "2027-03-01=100", "--rate-change", "2027-03-15=6.5"});
  std::vector<std::string> texts;
  for (const char* lang : {"C.UTF-8", "de_DE.UTF-8"}) {
    setenv("LC_ALL", lang, 1);
    const Result pdf = Run(With(loan, {"--as", "pdf"}));
    unsetenv("LC_ALL");
    ASSERT_EQ(pdf.status, 0) << lang << ": " << pdf.err;
    EXPECT_EQ(pdf.err, "");
    texts.push_back(OneSpaced(Shell("pdftotext -layout '" + Keep(pdf.out) + "' -")));
  }
  EXPECT_EQ(texts[1], texts[0]) << "the same under a decimal comma";
  const std::string& text = texts[0];
  for (const char* line :
       {"Loan Amortization Schedule (actual/365, monthly, loan of",
        "\nDate of the loan: 2027-01-15\nFirst payment: 2027-02-15\n",
        "\nPayment frequency: monthly\n", "\nInterest basis: actual/365\n",
        "\nRate changes: 6.50 % from 2027-03-15\n", "\nOn a rate change: reamortize\n",
        "\nLump sums: 100.00 on 2027-03-01\n", " 3 12.000 340.02 1,000.00\n",
        " Date Payment Interest Principal Lump sum Balance\n",
        " 2027-02-15 340.02 10.19 329.83 670.17\n",
        " 2027-03-15 340.02 6.17 333.85 100.00 236.32\n", " 2027-04-15 237.62 1.30 236.32 0.00\n",
        " Total 917.66 17.66 100.00\n", " Last payment 237.62\n", " Payments 3\n",
        " Total Interest Paid 17.66\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
  const std::string info = Info(Run(With(loan, {"--as", "pdf"})).out);
  EXPECT_NE(info.find("Title:           Loan Amortization Schedule (actual/365, monthly, loan of "
                      "2027-01-15, 1 rate change reamortized, 1 lump sum)\n"),
            std::string::npos)
      << info;

  // The loan and the comparison lay out their boxes in the same way.
  const Result payment = Run({"loan", "--amount", "1000", "--rate", "12", "--term", "3", "--month",
                              "2", "--year", "2027", "--basis", "30/360", "--as", "pdf"});
  ASSERT_EQ(payment.status, 0) << payment.err;
  const std::string shown = OneSpaced(Shell("pdftotext -layout '" + Keep(payment.out) + "' -"));
  EXPECT_NE(shown.find("Loan payment (30/360, monthly)\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\nInterest basis: 30/360\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" Payment 340.02\n"), std::string::npos) << shown;
}

TEST_F(PdfCli, EveryCalculatorsPdfHoldsEveryFigureAsTheScreenShowsIt) {
  // Every box of the screen: the parameter row over the table, the table,
  // the totals under it; a calculator without a table has its result boxes
  // one a row.
  const Args cases[] = {
      {"savings", "--balance", "1000", "--rate", "5", "--deposit", "100", "--years", "10"},
      {"cd", "--balance", "10000", "--rate", "6", "--months", "12"},
      {"fund", "--balance", "1000", "--deposit", "100", "--rate", "10", "--years", "3"},
      {"ira", "--balance", "1000", "--contribution", "2000", "--rate", "8", "--years", "3"},
      {"payout", "--balance", "100000", "--payout", "10000", "--rate", "6", "--inflation", "3"},
      {"amortization", "--amount", "10000", "--rate", "8", "--term", "12", "--month", "1", "--year",
       "1995", "--annual", "500", "--annual-month", "6", "--annual-year", "1995"},
      With({"comparison"}, With(kWorkedLoan, {"--monthly", "100", "--monthly-month", "1",
                                              "--monthly-year", "1995"})),
      {"qualifier", "--income", "60000", "--debt", "300", "--ratio", ".36", "--rate", "8", "--term",
       "30"},
  };
  for (const Args& args : cases) {
    SCOPED_TRACE(args[0]);
    const Result pdf = Run(With(args, {"--as", "pdf"}));
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    const std::string text = Plain(OneSpaced(Shell("pdftotext -layout '" + Keep(pdf.out) + "' -")));
    const Result screen = Run(With(args, {"--as", "screen"}));
    std::stringstream in(screen.out);
    std::size_t checked = 0;
    for (std::string line; std::getline(in, line);) {
      const std::size_t tab = line.find('\t');
      std::string cells;
      for (const std::string& cell : Cells(line.substr(tab + 1)))
        cells += (cells.empty() ? "" : " ") + cell;
      EXPECT_NE(text.find(" " + cells + "\n"), std::string::npos) << cells << "\n" << text;
      ++checked;
    }
    EXPECT_GT(checked, 0u);
  }

  // Today's money: its column under its own title, its rule as a line.
  const Args today = {"savings", "--balance", "1000", "--rate",     "5", "--deposit",
                      "100",     "--years",   "3",    "--today-at", "3"};
  const Result pdf = Run(With(today, {"--as", "pdf"}));
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  const std::string text = Plain(OneSpaced(Shell("pdftotext -layout '" + Keep(pdf.out) + "' -")));
  EXPECT_NE(text.find(" Year Gain for Year Account Balance Today's money\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\nIn today's money at 3.00 % inflation a year.\n"), std::string::npos)
      << text;
  for (const auto& row : ScreenRows(Run(With(today, {"--as", "screen"})).out, 101))
    EXPECT_NE(text.find(" " + row[0] + " " + row[1] + " " + row[2] + " " + row[3] + "\n"),
              std::string::npos)
        << row[3];
}

// A what-if grid and scenarios side by side are documents too: every line
// of the text the command line writes for them is in the PDF, its blanks
// aside; a PDF takes no block of inputs after its bytes.
TEST_F(PdfCli, AGridAndAComparisonHoldEveryLineOfTheirText) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tb-pdf-cmp-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string low = (dir / "low.toml").string(), high = (dir / "high.toml").string();
  std::ofstream(low) << "calculator = \"savings\"\nname = \"Low\"\n[inputs]\nbalance = "
                        "\"1000\"\nrate = \"5\"\ndeposit = \"100\"\nyears = \"10\"\n";
  std::ofstream(high) << "calculator = \"savings\"\nname = \"High\"\nnotes = \"A better "
                         "bank\"\n[inputs]\nbalance = \"1000\"\nrate = \"6\"\ndeposit = "
                         "\"150\"\nyears = \"10\"\n";
  const struct {
    Args args;
    const char* title;  // nullptr: the text's first line, the grid's title
    const char* subject;
  } cases[] = {
      {With({"loan", "--amount", "200000", "--month", "1", "--year", "2027"},
            {"--grid", "rate=6:9:0.5", "--grid", "term=180:360:60"}),
       nullptr, "Loan payment"},
      {{"savings", "--balance", "1000", "--deposit", "100", "--years", "10", "--grid",
        "rate=3:7:1"},
       nullptr,
       "Savings account"},
      {{"compare", low, high}, "Scenarios Side by Side", "Savings account"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject);
    const Result pdf = Run(With(c.args, {"--as", "pdf"}));
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    const Result shown = Run(With(c.args, {"--as", "screen"}));
    ASSERT_EQ(shown.status, 0) << shown.err;
    const std::string title = c.title ? c.title : shown.out.substr(0, shown.out.find('\n'));
    const std::string info = Info(pdf.out);
    EXPECT_NE(info.find("Title:           " + title + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find(std::string("Subject:         ") + c.subject + "\n"), std::string::npos)
        << info;
    const auto unmarked = [](std::string text) {
      text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
      return OneSpaced(text);
    };
    const std::string text = unmarked(Shell("pdftotext -layout '" + Keep(pdf.out) + "' -"));
    std::stringstream in(shown.out);
    std::size_t checked = 0;
    for (std::string l; std::getline(in, l);) {
      // The grid's title may wrap over the page's lines, and so may the
      // corner over the column headings (which stand in the text after two
      // blanks or more).
      if (l == title) continue;
      if (l.find(" \\ ") != std::string::npos) l = l.substr(l.find("  "));
      std::string want = unmarked(l);
      while (!want.empty() && want.back() == ' ') want.pop_back();
      if (want.empty()) continue;
      EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
      ++checked;
    }
    EXPECT_GT(checked, 3u);
  }
  const Result both = Run({"compare", low, high, "--as", "pdf", "--with-inputs"});
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err, "tallybrook-report: --with-inputs: a PDF holds its inputs already\n");
  EXPECT_EQ(Run({"savings", "--years", "2", "--as", "pdf", "--with-inputs"}).status, 2);
  std::filesystem::remove_all(dir);
}

TEST_F(PdfCli, ThePaperIsTheLocales) {
  const struct {
    const char* lang;
    const char* paper;  // nullptr: unset
    const char* size;
  } cases[] = {
      {"C.UTF-8", nullptr, "(A4)"},
      // The paper of an installed locale (scripts/install-deps makes en_US).
      {"C.UTF-8", "en_US.UTF-8", "(letter)"},
      {"en_US.UTF-8", "C.UTF-8", "(A4)"},
      // A decimal comma changes no paper.
      {"de_DE.UTF-8", nullptr, "(A4)"},
      {"de_DE.UTF-8", "en_US.UTF-8", "(letter)"},
      // Where it is not installed, the measurement system of its name decides.
      {"es_US.UTF-8", nullptr, "(letter)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + (c.paper ? c.paper : "-"));
    unsetenv("LC_ALL");
    setenv("LANG", c.lang, 1);
    if (c.paper)
      setenv("LC_PAPER", c.paper, 1);
    else
      unsetenv("LC_PAPER");
    const Result pdf = Run({"savings", "--balance", "1000", "--years", "2", "--as", "pdf"});
    unsetenv("LC_PAPER");
    setenv("LANG", "C.UTF-8", 1);
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    const std::string info = Info(pdf.out);
    EXPECT_NE(info.find(std::string("Page size:       ")), std::string::npos);
    EXPECT_NE(info.find(c.size), std::string::npos) << info;
  }
}

// Under a locale of decimal commas the PDF reads as the C locale's and its
// chart is drawn the same: the chart's figures reach the writer, and are
// read there, in the C format, whatever the user's language.
TEST_F(PdfCli, ADecimalCommaLocaleGivesThePdfOfTheCLocale) {
  if (locale_t comma = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t(0)))
    freelocale(comma);
  else
    GTEST_SKIP() << "de_DE.UTF-8 is not installed here (scripts/install-deps makes it)";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tb-pdf-comma-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string low = (dir / "low.toml").string(), high = (dir / "high.toml").string();
  std::ofstream(low) << "calculator = \"savings\"\nname = \"Low\"\n[inputs]\nbalance = "
                        "\"1000.50\"\nrate = \"5.25\"\ndeposit = \"100\"\nyears = \"10\"\n";
  std::ofstream(high) << "calculator = \"cd\"\nname = \"High\"\n[inputs]\nbalance = "
                         "\"1000\"\nrate = \"6.5\"\nmonths = \"30\"\n";
  const Args cases[] = {
      {"savings", "--balance", "1000", "--rate", "5", "--deposit", "100", "--years", "3"},
      {"amortization", "--amount", "10000.50", "--rate", "7.25", "--term", "24", "--month", "1",
       "--year", "1995"},
      {"compare", low, high},
  };
  for (const Args& args : cases) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> texts, charts;
    for (const char* lang : {"C.UTF-8", "de_DE.UTF-8"}) {
      for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_PAPER"}) unsetenv(name);
      setenv("LANG", lang, 1);
      const Result pdf = Run(With(args, {"--as", "pdf"}));
      setenv("LANG", "C.UTF-8", 1);
      ASSERT_EQ(pdf.status, 0) << lang << ": " << pdf.err;
      EXPECT_EQ(pdf.err, "");
      const std::vector<std::string> pages = Pages(pdf.out);
      ASSERT_GT(pages.size(), 1u) << "the table's pages and the chart's";
      const std::string last = std::to_string(pages.size()), file = Keep(pdf.out);
      EXPECT_TRUE(
          std::regex_search(Shell("pdfimages -list -f " + last + " -l " + last + " '" + file + "'"),
                            std::regex("\n +" + last + " +0 image ")))
          << lang << ": the last page is the chart's";
      texts.push_back(Shell("pdftotext -layout '" + file + "' -"));
      charts.push_back(Shell("pdftoppm -r 36 -png -f " + last + " -l " + last + " '" + file + "'"));
    }
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_FALSE(charts[0].empty());
    EXPECT_TRUE(charts[1] == charts[0]) << "the chart drawn otherwise under de_DE";
  }
  std::filesystem::remove_all(dir);
}

TEST_F(PdfCli, APdfIsRefusedOnATerminalAndSaidUnavailableWithoutItsWriter) {
  // `script` gives the call a terminal for its standard output.
  const std::string onTerminal =
      Shell("script -qec '" + std::string(TB_REPORT_BINARY) +
            " savings --balance 1000 --years 2 --as pdf; echo status=$?' /dev/null");
  EXPECT_NE(onTerminal.find("a PDF is not written to a terminal"), std::string::npos) << onTerminal;
  EXPECT_NE(onTerminal.find("status=2"), std::string::npos) << onTerminal;
  EXPECT_EQ(onTerminal.find("%PDF"), std::string::npos);

  // The program alone, in a folder without the writer.
  const std::filesystem::path alone =
      std::filesystem::temp_directory_path() / ("tb-alone-" + std::to_string(getpid()));
  std::filesystem::create_directories(alone);
  std::filesystem::copy_file(TB_REPORT_BINARY, alone / "tallybrook-report",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string binary = (alone / "tallybrook-report").string();
  const Result r = RunProgram(binary.c_str(), {"savings", "--years", "2", "--as", "pdf"});
  const Result text = RunProgram(binary.c_str(), {"savings", "--years", "2"});
  std::filesystem::remove_all(alone);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tallybrook-report: PDF is not available: tallybrook-pdf is not installed\n");
  EXPECT_EQ(text.status, 0) << "the text reports need no writer";
}

// A writer that hangs, writes no whole PDF, is killed or fails gives no
// PDF: the call says why (the writer's own message where it gives one),
// writes nothing and exits with status 3. The writer's time is bounded (here
// by the environment, to a second), and a writer past it is killed.
TEST_F(PdfCli, AWriterThatHangsOrFailsGivesNoPdfAndSaysWhy) {
  const std::filesystem::path beside =
      std::filesystem::temp_directory_path() / ("tb-writer-" + std::to_string(getpid()));
  std::filesystem::create_directories(beside);
  std::filesystem::copy_file(TB_REPORT_BINARY, beside / "tallybrook-report",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string binary = (beside / "tallybrook-report").string();
  const std::string pidFile = (beside / "pid").string(), real = TB_PDF_WRITER;
  // The program beside a writer of `script`.
  const auto writer = [&](const std::string& script) {
    const std::filesystem::path path = beside / "tallybrook-pdf";
    std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  };
  const Args savings = {"savings", "--balance", "1000", "--rate", "5",
                        "--years", "3",         "--as", "pdf"};
  const struct {
    std::string script;
    const char* said;
  } cases[] = {
      {"echo $$ > '" + pidFile + "'; exec sleep 600",
       "tallybrook-pdf did not finish within 1 second and was stopped"},
      {"cat > /dev/null; printf '%%PDF garbage'", "tallybrook-pdf wrote no whole PDF"},
      // A PDF cut short: its trailer is missing.
      {"'" + real + "' | head -c 4000", "tallybrook-pdf wrote no whole PDF"},
      // A trailer whose cross-reference lies outside the file.
      {"cat > /dev/null; printf '%%PDF-1.4\\nstartxref\\n99999\\n%%%%EOF\\n'",
       "tallybrook-pdf wrote no whole PDF"},
      {"cat > /dev/null; kill -KILL $$", "tallybrook-pdf was ended by signal 9 (Killed)"},
      // What a writer said before its end is said after the signal.
      {"cat > /dev/null; echo 'tallybrook-pdf: the heap is spent' >&2; kill -ABRT $$",
       "tallybrook-pdf was ended by signal 6 (Aborted): tallybrook-pdf: the heap is spent"},
      {"cat > /dev/null; echo 'tallybrook-pdf: no font for the page' >&2; exit 1",
       "tallybrook-pdf: no font for the page"},
      {"cat > /dev/null; exit 4", "tallybrook-pdf ended with exit status 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    writer(c.script);
    const bool hangs = c.script.find("sleep") != std::string::npos;
    if (hangs) setenv("TALLYBROOK_PDF_TIMEOUT", "1", 1);
    const auto start = std::chrono::steady_clock::now();
    const Result r = RunProgram(binary.c_str(), savings);
    const auto took = std::chrono::steady_clock::now() - start;
    unsetenv("TALLYBROOK_PDF_TIMEOUT");
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.out.empty()) << r.out.size() << " bytes written";
    EXPECT_EQ(r.err, std::string("tallybrook-report: cannot write the report: ") + c.said + "\n");
    if (!hangs) continue;
    EXPECT_LT(took, std::chrono::seconds(30)) << "the writer's time is the environment's";
    std::ifstream pid(pidFile);
    pid_t hung = 0;
    ASSERT_TRUE(pid >> hung);
    EXPECT_TRUE(kill(hung, 0) != 0 && errno == ESRCH) << "the hung writer is gone";
  }

  // A grid's and a comparison's PDF are held to the same.
  writer("cat > /dev/null; printf '%%PDF garbage'");
  const std::string low = (beside / "low.toml").string();
  std::ofstream(low) << "calculator = \"savings\"\nname = \"Low\"\n[inputs]\nyears = \"2\"\n";
  for (const Args& args : {Args{"savings", "--years", "2", "--grid", "rate=3:5:1", "--as", "pdf"},
                           Args{"compare", low, low, "--as", "pdf"}}) {
    SCOPED_TRACE(args[0]);
    const Result r = RunProgram(binary.c_str(), args);
    EXPECT_TRUE(r.out.empty()) << r.out.size() << " bytes written";
    EXPECT_EQ(r.err,
              "tallybrook-report: cannot write the report: tallybrook-pdf wrote no whole PDF\n");
    EXPECT_EQ(r.status, 3);
  }

  // White space after the trailer is no fault: the PDF is written as it came.
  writer("'" + real + "'; printf '\\r\\n \\n'");
  const Result spaced = RunProgram(binary.c_str(), savings);
  EXPECT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(spaced.out.rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(spaced.out.ends_with("%%EOF\n\r\n \n"));
  std::filesystem::remove_all(beside);
}

TEST_F(PdfCli, APdfThatCannotBeWrittenExitsWith3) {
  const Result r = Run({"savings", "--years", "2", "--as", "pdf"}, Stdout::Full);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "tallybrook-report: cannot write the report: No space left on device\n");
}

}  // namespace

namespace {

// The writer refuses what is no document, with exit status 1, its reason and
// not a byte of PDF: nothing at all, a document with nothing to lay out,
// text of another kind, a standard input that cannot be read.
TEST_F(PdfCli, TheWriterRefusesAnEmptyOrUnreadableDocument) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tb-pdf-in-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "blank.txt") << "title\t\n";
  std::ofstream(dir / "garbage.txt") << "%PDF-1.4 is no document\n\x01\xff\n";
  const struct {
    std::string input;  // the shell's redirection of standard input
    const char* said;
  } cases[] = {
      {"< /dev/null", "the document is empty"},
      {"< '" + (dir / "blank.txt").string() + "'", "the document is empty"},
      {"< '" + (dir / "garbage.txt").string() + "'", "the document cannot be read"},
      {"< '" + dir.string() + "'", "the document cannot be read: Is a directory"},
      {"<&-", "the document cannot be read: Bad file descriptor"},
  };
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string status = Shell(std::string("'") + TB_PDF_WRITER + "' " + c.input + " > '" +
                                     out + "' 2> '" + err + "'; echo $?");
    EXPECT_EQ(status, "1\n");
    EXPECT_EQ(std::filesystem::file_size(out), 0u);
    std::ifstream said(err);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(said), {}),
              std::string("tallybrook-pdf: ") + c.said + "\n");
  }
  std::filesystem::remove_all(dir);
}

// The writer itself, given a table of any window: one too wide for portrait
// turns the pages; one too wide for landscape is drawn smaller, but not
// below 8-point text: wider still, its columns are split across pages, each
// under the rows' headings, every column whole and every cell once.
TEST_F(PdfCli, AWideTableTurnsThePagesAndOneTooWideIsSplitAcrossPagesUnderItsRowHeadings) {
  const struct {
    int columns;
    std::size_t pages;
  } cases[] = {{9, 1}, {13, 1}, {20, 2}, {40, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    std::string document = "title\tWide\nprogram\tTallybrook 1.6\ndate\t2026-12-24\ntable\tYear";
    std::string row = "row\t2027";
    for (int k = 1; k < c.columns; ++k) {
      document += "\tColumn " + std::to_string(k);
      row += "\t" + std::to_string(1000000 + k) + ".00";
    }
    document += "\n" + row + "\n";
    const std::string input =
        (std::filesystem::temp_directory_path() / ("tb-wide-" + std::to_string(getpid()) + ".txt"))
            .string();
    std::ofstream(input) << document;
    const std::string pdf = Shell(std::string("env -u LC_ALL LC_PAPER=C.UTF-8 '") + TB_PDF_WRITER +
                                  "' < '" + input + "'");
    std::filesystem::remove(input);
    const std::string info = Info(pdf);
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
        << info;
    const std::vector<std::string> pages = Pages(pdf);
    for (const std::string& page : pages) {
      // Every page under the rows' headings: the first column's title and
      // its cell, a year, as it stands.
      EXPECT_NE(OneSpaced(page).find(" 2027 1,00"), std::string::npos) << page;
    }
    // Every cell whole and once, with its thousands apart.
    const std::string text = OneSpaced(Shell("pdftotext -layout '" + Keep(pdf) + "' -"));
    for (int k = 1; k < c.columns; ++k) {
      const std::string cell =
          "1,000," + std::string(k < 10 ? "00" : "0") + std::to_string(k) + ".00";
      const std::size_t at = text.find(cell);
      EXPECT_NE(at, std::string::npos) << cell << "\n" << text;
      EXPECT_EQ(text.find(cell, at + 1), std::string::npos) << cell << " twice";
      EXPECT_TRUE(std::regex_search(text, std::regex("Column " + std::to_string(k) + "[ \n]")))
          << k;
    }
    // No text smaller than 8 points: no word's box is less tall than those
    // of the footer, which is set in 8 points.
    const std::string boxes = Shell("pdftotext -bbox '" + Keep(pdf) + "' -");
    const std::regex word(
        "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>");
    double footer = 0;
    std::vector<std::pair<double, std::string>> heights;
    for (std::sregex_iterator w(boxes.begin(), boxes.end(), word), end; w != end; ++w) {
      heights.emplace_back(std::stod((*w)[2]) - std::stod((*w)[1]), (*w)[3]);
      if ((*w)[3] == "Page") footer = heights.back().first;
    }
    ASSERT_GT(footer, 0);
    std::size_t words = 0;
    for (const auto& [height, text] : heights) {
      EXPECT_GE(height, footer - 0.01) << text;
      ++words;
    }
    EXPECT_GT(words, static_cast<std::size_t>(c.columns));
  }
}

// A PDF to be kept: PDF/A-1b, with its title, author, subject and language
// in its information and in its XMP metadata, every font embedded, a
// document that qpdf reads without a fault; the chart's page says its
// figures in words under the picture (worked by hand: 1000 at 5 % is
// 1050.00 after a year, 1102.50 after two).
TEST_F(PdfCli, EveryPdfIsAnArchiveDocumentThatStatesItsChartInWords) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tb-pdfa-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string low = (dir / "low.toml").string();
  std::ofstream(low) << "calculator = \"savings\"\nname = \"Low\"\n[inputs]\nbalance = "
                        "\"1000\"\nrate = \"5\"\nyears = \"2\"\n";
  const struct {
    Args args;
    const char* title;
    const char* subject;
  } cases[] = {
      {{"savings", "--balance", "1000", "--rate", "5", "--years", "2"},
       "Savings account",
       "Savings account"},
      {{"savings", "--balance", "1000", "--years", "2", "--grid", "rate=4:5:1"},
       "Savings account: balance at the end by interest rate",
       "Savings account"},
      {{"compare", low, low}, "Scenarios Side by Side", "Savings account"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const Result pdf = Run(With(c.args, {"--as", "pdf"}));
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    const std::string file = Keep(pdf.out);
    const std::string check = Shell("qpdf --check '" + file + "' 2>&1; echo status=$?");
    EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
    EXPECT_NE(check.find("status=0\n"), std::string::npos) << check;
    const std::string info = Info(pdf.out);
    for (const std::string& line :
         {std::string("Title:           ") + c.title, std::string("Subject:         ") + c.subject,
          std::string("Author:          Tallybrook 1.6"),
          std::string("Creator:         Tallybrook 1.6")})
      EXPECT_NE(info.find(line + "\n"), std::string::npos) << line << "\n" << info;
    const std::string meta = Shell("pdfinfo -meta '" + file + "'");
    for (const std::string& field :
         {std::string("pdfaid:part=\"1\""), std::string("pdfaid:conformance=\"B\""),
          std::string("<dc:language><rdf:Bag><rdf:li>en</rdf:li>"),
          std::string("<dc:creator><rdf:Seq><rdf:li>Tallybrook 1.6</rdf:li>"),
          std::string("<rdf:li xml:lang=\"x-default\">") + c.subject + "</rdf:li>"})
      EXPECT_NE(meta.find(field), std::string::npos) << field << "\n" << meta;
    // The catalog names the language for a reader of the text, and the
    // colours' profile that PDF/A holds within.
    const std::string trailer = Shell("qpdf --show-object=trailer '" + file + "'");
    std::smatch root;
    ASSERT_TRUE(std::regex_search(trailer, root, std::regex("/Root ([0-9]+) 0 R"))) << trailer;
    const std::string catalog = Shell("qpdf --show-object=" + root[1].str() + " '" + file + "'");
    EXPECT_NE(catalog.find("/Lang (en)"), std::string::npos) << catalog;
    EXPECT_NE(catalog.find("/OutputIntents ["), std::string::npos) << catalog;
    // Every font within the file.
    std::stringstream fonts(Shell("pdffonts '" + file + "'"));
    std::size_t listed = 0;
    for (std::string line; std::getline(fonts, line);) {
      if (line.rfind("name ", 0) == 0 || line.rfind("----", 0) == 0) continue;
      EXPECT_TRUE(std::regex_search(line, std::regex(" Identity-H +yes "))) << line;
      ++listed;
    }
    EXPECT_GT(listed, 0u);
  }
  // The schedule's chart in words, on its page under the picture.
  const Result pdf =
      Run({"savings", "--balance", "1000", "--rate", "5", "--years", "2", "--as", "pdf"});
  const std::vector<std::string> pages = Pages(pdf.out);
  ASSERT_EQ(pages.size(), 2u);
  const std::string words = OneSpaced(pages[1]);
  EXPECT_NE(words.find("The chart in words, by year:\n"), std::string::npos) << words;
  EXPECT_NE(words.find("Account Balance, a line: from 1,050.00 in year 1 to 1,102.50 in year 2.\n"),
            std::string::npos)
      << words;
  EXPECT_NE(words.find("Gain for Year, bars: from 50.00 in year 1 to 52.50 in year 2.\n"),
            std::string::npos)
      << words;
  std::filesystem::remove_all(dir);
}

}  // namespace
