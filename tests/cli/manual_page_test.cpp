// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The manual page that the build writes, held against the usage that
// tallybrook-report prints: the same calculators, each with the same flags,
// the same box labels and the same output kinds; and a page that roff reads
// as it is meant (no text line taken for a request).
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Result;
using ManualPage = tb::test::ReportRunner;

// A calculator as a usage text or the page describes it: its flags with
// their texts in order, then "--as" with its kinds.
using Usage = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string FileText(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string PageText() { return FileText(TB_MANUAL_PAGE); }

// Roff's escapes back to the characters that they print.
std::string Plain(const std::string& roff) {
  std::string out;
  for (std::size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] == '\\' && i + 1 < roff.size()) {
      const char c = roff[++i];
      if (c == '-') out += '-';
      if (c == 'e') out += '\\';
      continue;  // "\&" prints nothing
    }
    out += roff[i];
  }
  return out;
}

// The words of a line, split at blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The calculators of the page's CALCULATORS section: ".SS name", then for
// each flag `.BI \-\-flag " TEXT"` and its label on the next line, and
// `.BI \-\-as " kinds"`.
std::map<std::string, Usage> PageCalculators(const std::string& page) {
  std::map<std::string, Usage> calculators;
  Usage* current = nullptr;
  const std::vector<std::string> lines = Lines(page);
  bool inCalculators = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind(".SH ", 0) == 0) inCalculators = line == ".SH CALCULATORS";
    if (!inCalculators) continue;
    const std::vector<std::string> words = Words(line);
    if (words.size() == 2 && words[0] == ".SS") {
      current = &calculators[Plain(words[1])];
    } else if (current && words.size() == 4 && words[0] == ".BI" && words[2] == "\"" &&
               line.back() == '"') {
      // `.BI flag " value"`: the value runs from the quote's blank to the closing quote.
      const std::string flag = Plain(words[1]);
      const std::size_t quote = line.find('"');
      const std::string value = line.substr(quote + 2, line.size() - quote - 3);
      if (flag == "--as")
        current->emplace_back(flag, Plain(value));
      else if (i + 1 < lines.size())
        current->emplace_back(flag, Plain(lines[i + 1]));
    }
  }
  return calculators;
}

// The flags of a calculator's --help: "  --deposit TEXT   monthly deposit"
// (and "  --solve KEY   ..." for the solver's flags),
// its text perhaps running on over indented lines, and "  --as kinds   what
// to write ...".
Usage HelpFlags(const std::string& help) {
  Usage flags;
  bool runsOn = false;  // the last line was a flag's text
  for (const std::string& line : Lines(help)) {
    const std::vector<std::string> words = Words(line);
    const bool indented = !line.empty() && line[0] == ' ';
    if (runsOn && indented && !words.empty() && words[0][0] != '-') {
      flags.back().second += " " + line.substr(line.find_first_not_of(' '));
      continue;
    }
    runsOn = false;
    if (words.size() < 2 || !indented || words[0].rfind("--", 0) != 0) continue;
    if (words[0] == "--as") {
      flags.emplace_back(words[0], words[1]);
    } else if (words[1] == "TEXT" || words[1] == "KEY" || words[1] == "OUTCOME=VALUE" ||
               words[1] == "KEY=FROM:TO:STEP" || words[1] == "OUTCOME") {
      const std::size_t text = line.find(words[1]) + words[1].size();
      flags.emplace_back(words[0], line.substr(line.find_first_not_of(' ', text)));
      runsOn = true;
    }
  }
  return flags;
}

TEST_F(ManualPage, NamesTheCalculatorsAndFlagsOfTheUsage) {
  const Result all = Run({"--help"});
  ASSERT_EQ(all.status, 0);
  // Each calculator's name stands alone on its line, its dialogs indented under it.
  std::vector<std::string> names;
  bool inCalculators = false;
  const std::vector<std::string> lines = Lines(all.out);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "Calculators:")
      inCalculators = true;
    else if (inCalculators && !lines[i].empty() && lines[i][0] != ' ' && lines[i + 1][0] == ' ')
      names.push_back(lines[i]);
  }
  ASSERT_GE(names.size(), 4u) << all.out;

  const std::map<std::string, Usage> page = PageCalculators(PageText());
  std::map<std::string, Usage> usage;
  for (const std::string& name : names) {
    const Result help = Run({name, "--help"});
    ASSERT_EQ(help.status, 0) << name;
    usage[name] = HelpFlags(help.out);
    EXPECT_GT(usage[name].size(), 1u) << help.out;
  }
  EXPECT_EQ(page, usage);
}

TEST_F(ManualPage, ReadsAsRoffMeansIt) {
  const std::string page = PageText();
  ASSERT_FALSE(page.empty()) << TB_MANUAL_PAGE;
  EXPECT_EQ(page.rfind(".TH TALLYBROOK\\-REPORT 1 ", 0), 0u);
  for (const char* section : {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n",
                              ".SH EXIT STATUS\n", ".SH EXAMPLES\n"})
    EXPECT_NE(page.find(section), std::string::npos) << section;
  // Every request is one of the man macros that the page uses; a text line
  // starting with "." or "'" would be swallowed as a request.
  const std::vector<std::string> requests = {".TH", ".SH", ".SS", ".TP", ".PP", ".RS", ".RE", ".B",
                                             ".I",  ".BI", ".BR", ".RI", ".EX", ".EE", ".br"};
  for (const std::string& line : Lines(page)) {
    if (line.empty()) continue;
    if (line[0] == '.' || line[0] == '\'') {
      const std::string request = line.substr(0, line.find(' '));
      EXPECT_NE(std::find(requests.begin(), requests.end(), request), requests.end()) << line;
    }
    // A bare hyphen in a flag would print as a hyphen, not as the minus that is typed.
    EXPECT_EQ(line.find(" --"), std::string::npos) << line;
  }
  for (const char* status : {".B 0\n", ".B 1\n", ".B 2\n", ".B 3\n"})
    EXPECT_NE(page.find(status), std::string::npos) << status;
  EXPECT_NE(page.find(".B \\-\\-version\n"), std::string::npos);
}

TEST_F(ManualPage, CarriesItsReleaseDateAndPointsToTheProgram) {
  const Result version = Run({"--version"});
  ASSERT_EQ(version.status, 0);
  const std::string first = version.out.substr(0, version.out.find('\n'));
  const std::string number = first.substr(first.rfind(' ') + 1);
  // The date of this version's release, not the day of the build.
  std::smatch release;
  const std::string metainfo = FileText(TB_METAINFO);
  ASSERT_TRUE(std::regex_search(
      metainfo, release, std::regex("<release version=\"" + number + "\" date=\"([0-9-]+)\"")))
      << metainfo;
  const std::string page = PageText();
  const std::string head = page.substr(0, page.find('\n'));
  EXPECT_EQ(Words(head).at(3), release[1].str()) << head;
  const std::size_t seeAlso = page.find(".SH SEE ALSO\n");
  ASSERT_NE(seeAlso, std::string::npos);
  EXPECT_NE(page.find("\n.BR tallybrook (1)", seeAlso), std::string::npos) << page.substr(seeAlso);
}

TEST_F(ManualPage, NeitherItNorTheUsageNamesTheCodesBoxesOrDialogs) {
  // The boxes' ids ("[101]") and the dialogs' class names belong to the
  // program's developers.
  const std::regex id("\\[[0-9]{3}\\]");
  const char* classes[] = {"SaveSchedule", "CDSchedule", "fundschedule", "iraschedule",
                           "acct401k",     "schd401k",   "Defcmp_data",  "DefcompSch",
                           "payschd",      "DCasset",    "LoanAmort",    "AmortSchedule",
                           "loanqual",     "(Calculate)"};
  std::vector<std::pair<std::string, std::string>> texts = {{"page", PageText()},
                                                            {"--help", Run({"--help"}).out}};
  for (const char* name : {"savings", "cd", "fund", "ira", "401k", "defcomp", "payout",
                           "allocation", "loan", "amortization", "comparison", "qualifier"})
    texts.emplace_back(name, Run({name, "--help"}).out);
  for (const auto& [what, text] : texts) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(std::regex_search(text, id)) << text;
    for (const char* name : classes) EXPECT_EQ(text.find(name), std::string::npos) << name;
  }
}

}  // namespace
