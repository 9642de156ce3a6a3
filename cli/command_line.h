// The command line of `tallybrook-report`: parses CALCULATOR, its --FIELD
// flags and --as from the declarations in report_command.h, checks each text
// against its box's filter and limit, runs the calculator and writes its
// output and messages. It computes no schedule itself.
#pragma once

#include <cstdio>
#include <vector>

#include "cli/report_command.h"

namespace tb {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;  // the input dialog's check refused a figure
inline constexpr int kExitUsage = 2;    // unknown calculator or flag, bad text, bad --as

// Runs one call; returns its exit status.
int RunCommandLine(const std::vector<ReportCommand>& commands, int argc, const char* const* argv,
                   std::FILE* out, std::FILE* err);

}  // namespace tb
