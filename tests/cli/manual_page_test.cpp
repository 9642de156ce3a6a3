// The manual page that the build writes, held against the usage that
// tallybrook-report prints: the same calculators, each with the same flags,
// the same box labels and the same output kinds; and a page that roff reads
// as it is meant (no text line taken for a request).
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

std::string PageText() {
  std::ifstream in(TB_MANUAL_PAGE);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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

std::map<std::string, Usage> PageCalculators(const std::string& page) {
  std::map<std::string, Usage> calculators;
  const std::regex flag(R"(^\.BI (\S+) " (\S+)\"$)");
  Usage* current = nullptr;
  const std::vector<std::string> lines = Lines(page);
  bool inCalculators = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch m;
    if (line.rfind(".SH ", 0) == 0) inCalculators = line == ".SH CALCULATORS";
    if (!inCalculators) continue;
    if (line.rfind(".SS ", 0) == 0) {
      current = &calculators[Plain(line.substr(4))];
    } else if (current && std::regex_match(line, m, flag)) {
      const std::string name = Plain(m[1]);
      if (name == "--as")
        current->emplace_back(name, Plain(m[2]));
      else if (i + 1 < lines.size())
        current->emplace_back(name, Plain(lines[i + 1]));
    }
  }
  return calculators;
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
  const std::regex flag(R"(^\s+(--[a-z0-9-]+) TEXT\s+(.*)$)");
  const std::regex as(R"(^\s+--as (\S+)\s.*$)");
  for (const std::string& name : names) {
    const Result help = Run({name, "--help"});
    ASSERT_EQ(help.status, 0) << name;
    Usage& flags = usage[name];
    for (const std::string& line : Lines(help.out)) {
      std::smatch m;
      if (std::regex_match(line, m, flag)) flags.emplace_back(m[1], m[2]);
      if (std::regex_match(line, m, as)) flags.emplace_back("--as", m[1]);
    }
    EXPECT_GT(flags.size(), 1u) << help.out;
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
  const std::regex request(R"(^\.(TH|SH|SS|TP|PP|RS|RE|B|I|BI|BR|RI|EX|EE|br)( .*)?$)");
  for (const std::string& line : Lines(page)) {
    if (line.empty()) continue;
    if (line[0] == '.' || line[0] == '\'') {
      EXPECT_TRUE(std::regex_match(line, request)) << line;
    }
    // A bare hyphen in a flag would print as a hyphen, not as the minus that is typed.
    EXPECT_EQ(line.find(" --"), std::string::npos) << line;
  }
  for (const char* status : {".B 0\n", ".B 1\n", ".B 2\n", ".B 3\n"})
    EXPECT_NE(page.find(status), std::string::npos) << status;
  EXPECT_NE(page.find(".B \\-\\-version\n"), std::string::npos);
}

}  // namespace
