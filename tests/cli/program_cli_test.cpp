// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The desktop program's own arguments, run from a shell with no display at
// all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset): --help and
// --version print and exit 0, as a shell user expects of any program; all
// else still needs a display.
#include <sstream>

#include "cli/report_runner.h"

namespace tb {
namespace {

using test::Result;

class ProgramCli : public test::ReportRunner {
 protected:
  Result RunTallybrook(const test::Args& args, Stdout to = Stdout::File) {
    return RunProgram(TB_PROGRAM_BINARY, args, to, /*noDisplay=*/true);
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string kVersion =
    "Tallybrook 1.6\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
    "Copyright (C) 2026 The Tallybrook developers\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

TEST_F(ProgramCli, HelpAndVersionPrintAndExitWithoutADisplay) {
  const struct {
    test::Args args;
    bool version;
  } cases[] = {
      {{"--version"}, true},
      {{"--help"}, false},
      {{"-h"}, false},
      // Among Qt's own arguments, and the first of the two answers.
      {{"-style", "fusion", "--help"}, false},
      {{"--version", "--help"}, true},
      {{"--help", "--version"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back() + " after " + c.args.front());
    const Result r = RunTallybrook(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    if (c.version) {
      EXPECT_EQ(r.out, kVersion);
      continue;
    }
    // What the program is, how it is called, and where its manual is.
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[0], "Usage: tallybrook [-style STYLE] [QT-OPTION]...");
    EXPECT_NE(r.out.find("personal-finance calculator"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("needs a graphical display"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("man tallybrook"), std::string::npos) << r.out;
    for (const char* option : {"-style STYLE", "--help", "--version", "Ctrl+K"})
      EXPECT_NE(r.out.find(option), std::string::npos) << option;
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  }
}

// The two programs say their license, copyright and warranty alike: every
// line that tallybrook-report's --version gives after its name stands at
// the same place in the desktop program's.
TEST_F(ProgramCli, VersionSaysWhatTheCommandLinesVersionSays) {
  const Result report = Run({"--version"});
  ASSERT_EQ(report.status, 0);
  const std::vector<std::string> theirs = Lines(report.out);
  const std::vector<std::string> ours = Lines(RunTallybrook({"--version"}).out);
  ASSERT_GE(theirs.size(), 2u) << report.out;
  ASSERT_GE(ours.size(), theirs.size());
  for (std::size_t i = 1; i < theirs.size(); ++i) EXPECT_EQ(ours[i], theirs[i]) << "line " << i + 1;
}

TEST_F(ProgramCli, AnAnswerThatCannotBeWrittenIsSaid) {
  const struct {
    Stdout to;
    const char* arg;
    const char* reason;
  } cases[] = {
      {Stdout::Full, "--version", "No space left on device"},
      {Stdout::Full, "--help", "No space left on device"},
      {Stdout::Closed, "--help", "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    const Result r = RunTallybrook({c.arg}, c.to);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              std::string("tallybrook: cannot write to standard output: ") + c.reason + "\n");
  }
}

TEST_F(ProgramCli, WithoutADisplayAnythingElseIsRefused) {
  for (const test::Args& args : {test::Args{}, test::Args{"-style", "fusion"}}) {
    const Result r = RunTallybrook(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("needs a graphical display"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tb
