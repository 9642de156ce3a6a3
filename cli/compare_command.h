// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `tallybrook-report compare FILE FILE [FILE...] [--as screen|csv|print|save]
// [--today-at RATE] [--with-inputs]`: scenario files side by side
// (calculators/scenario_compare.h). A file that cannot be read or is refused
// is said with its name, line and column, and nothing is written.
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "cli/report_options.h"
#include "storage/calculator.h"

namespace tb {

inline constexpr const char* kCompareCommand = "compare";
// The values of its --as, its default first.
inline constexpr std::array<const char*, 5> kCompareKinds = {"screen", "csv", "print", "save",
                                                             "pdf"};

// Runs the comparison of the files in `args` (the arguments after
// "compare", the report options already taken out); returns the exit status.
int RunCompareCall(const std::vector<std::string>& args, const ReportRequest& request,
                   std::FILE* out, std::FILE* err);

// Its usage, for --help.
std::string CompareUsage();

}  // namespace tb
