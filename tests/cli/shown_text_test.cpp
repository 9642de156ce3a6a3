// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the user typed comes back in a message only as characters that the
// terminal prints: every message that echoes a calculator, a flag, a text or
// an --as, through the real program, and the escaping itself.
#include "cli/shown_text.h"

#include <string>
#include <vector>

#include "cli/report_runner.h"

namespace {

using tb::test::Args;
using tb::test::Result;
using ShownCli = tb::test::ReportRunner;

// The bytes of `text` that a terminal could obey: the controls, DEL, and
// every byte of 0x80 and above (a message here holds none of its own).
bool OnlyPrintable(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x7f) return false;
  return true;
}

// `pattern` with each "@" replaced by `x`.
std::string Put(const std::string& pattern, const std::string& x) {
  std::string out;
  for (char c : pattern) out += c == '@' ? x : std::string(1, c);
  return out;
}

TEST_F(ShownCli, EveryMessageThatEchoesATextShowsItsControlsEscaped) {
  // Each way the user's text comes back, "@" standing for it; a box's
  // message names the first character that the box refuses.
  const struct {
    Args args;
    std::string message;
    bool firstRefused = false;
  } paths[] = {
      {{"@"}, "there is no calculator \"@\""},
      {{"savings", "--@", "1"}, "savings has no flag --@ (see tallybrook-report savings --help)"},
      {{"savings", "--@=1"}, "savings has no flag --@ (see tallybrook-report savings --help)"},
      {{"--@", "cd"}, "there is no flag --@ before the calculator (see --help)"},
      {{"cd", "--rate", "5", "@"}, "cd takes no text \"@\" without a flag before it"},
      {{"loan", "--as", "screen@"}, "--as: loan does not offer \"screen@\""},
      {{"cd", "--rate=5@"},
       "--rate: the box \"Enter interest rate: (Ex: 5 is 5%)\" takes only the characters "
       "\"0-9.\", not \"@\"",
       true},
  };
  // A window title set by ESC ] ... BEL, a colour, a bell, a line end.
  const struct {
    std::string typed, shown, refused;
  } texts[] = {
      {"\x1b]0;x\a", "\\x1b]0;x\\x07", "\\x1b"},
      {"\x1b[31m", "\\x1b[31m", "\\x1b"},
      {"\a", "\\x07", "\\x07"},
      {"\n9", "\\x0a9", "\\x0a"},
  };
  for (const auto& path : paths) {
    for (const auto& text : texts) {
      Args args;
      for (const std::string& arg : path.args) args.push_back(Put(arg, text.typed));
      SCOPED_TRACE(Put(path.message, text.shown));
      const Result r = Run(args);
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "tallybrook-report: " +
                           Put(path.message, path.firstRefused ? text.refused : text.shown) + "\n");
      ASSERT_FALSE(r.err.empty());
      EXPECT_TRUE(OnlyPrintable(r.err.substr(0, r.err.size() - 1))) << r.err;
    }
  }
  // A character beyond ASCII is named whole, and kept as it is.
  const Result euro = Run({"cd", "--balance", "5\xe2\x82\xac"});
  EXPECT_EQ(euro.status, 2);
  EXPECT_NE(euro.err.find(", not \"\xe2\x82\xac\"\n"), std::string::npos) << euro.err;
}

TEST(ShownText, EscapesWhatATerminalWouldObeyAndKeepsTheRest) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"savings", "savings"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\t\r\x7f", "\\x09\\x0d\\x7f"},
      {"C:\\x1b", "C:\\\\x1b"},              // a typed backslash is no escape
      {"\xe2\x82\xac 5", "\xe2\x82\xac 5"},  // the euro sign is a character
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
      {"\xc2\x9b[31m", "\\xc2\\x9b[31m"},  // CSI, a C1 control
      {"\xc2\xa0", "\xc2\xa0"},            // the first character past the C1 controls
      {"\xff", "\\xff"},
      {"\xe2\x82", "\\xe2\\x82"},                    // cut short
      {"\x80x", "\\x80x"},                           // a continuation byte alone
      {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong "/"
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},           // overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xf0\x9f\x92\xb0", "\xf0\x9f\x92\xb0"},      // U+1F4B0
  };
  for (const auto& c : cases) EXPECT_EQ(tb::Shown(c.text), c.shown) << c.shown;
  EXPECT_EQ(tb::CharacterAt("5\xe2\x82\xac", 1), "\xe2\x82\xac");
  EXPECT_EQ(tb::CharacterAt("5\xe2\x82", 1), "\xe2");
}

}  // namespace
