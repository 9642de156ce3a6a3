// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// --solve and --grid of the loan, its schedule and the comparison under the
// lender's terms: the same flags as without them, on the solver and the
// grids of calculators/, each figure computed from the lender's own schedule
// (loans/lender_outcomes.h). Besides the loan's boxes, a solve or a grid
// varies the amount of a dated lump sum: "lump" is the one given with
// --lump, "lump@YYYY-MM-DD" the one of that date; its amount as given is
// the figure it starts from. The outcomes are those of LenderSolveCalculator
// (payoff only with --payoff-on).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/lender_options.h"
#include "cli/report_options.h"
#include "cli/solve_options.h"
#include "storage/calculator.h"

namespace tb {

// Runs a call with the lender's terms and --solve or --grid: `texts` are the
// loan's sixteen boxes, `given` which of them were named. A grid is written;
// a solve writes its answer, or with --as the report of the solved figures
// (RunLenderCall). Returns the exit status.
int RunLenderSolve(const Calculator& calculator, const std::vector<std::string>& texts,
                   const std::vector<bool>& given, const std::string* as,
                   const ReportRequest& report, const LenderRequest& request,
                   const SolveArgs& solve, std::FILE* out, std::FILE* err);

// The manual page's lines on solving and grids under the terms, in roff.
std::string LenderSolveManual();

}  // namespace tb
