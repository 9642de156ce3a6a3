// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// tallybrook-report: the checks, schedules and reports of the calculators on
// the command line (the contract is in the project's CLI notes).
#include <clocale>
#include <csignal>
#include <cstdio>

#include "calculators/calculators.h"
#include "cli/command_line.h"
#include "usage_text.h"  // written at build time by cli/write_usage_text.cpp

int main(int argc, char** argv) {
  // A reader that goes away (`| head`) must fail the write, not end the
  // program unseen: the write then reports it and the exit status says so.
  std::signal(SIGPIPE, SIG_IGN);
  std::setlocale(LC_NUMERIC, "C");  // reports read "1000.00" under any language
  // --help writes the usage of every calculator as the build wrote it.
  return tb::RunCommandLine(tb::Calculators(), argc, argv, stdout, stderr,
                            {kUsageText, sizeof kUsageText - 1});
}
