// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The lender's terms on the command line of the loan, its schedule and the
// comparison: --loan-date, --first-date, --frequency, --basis,
// --compounding, --payment-rounding, --rate-change, --on-rate-change,
// --lump, --skip, and for the schedule --payoff-on and --check-statement
// (with --columns and --date-format). They are taken out of the arguments
// before the calculator's own flags are parsed; with any of them the call
// runs the loan as a lender computes it (loans/lender_schedule.h) and
// writes its own reports. Without them, nothing of the call changes.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/report_options.h"
#include "cli/solve_options.h"
#include "loans/lender_terms.h"
#include "loans/statement_check.h"
#include "storage/calculator.h"

namespace tb {

struct LenderRequest {
  LenderTerms terms;
  std::optional<std::string> statement;  // --check-statement FILE
  StatementOptions statementOptions;     // --columns, --date-format
  bool statementOptionsGiven = false;
  // Whether the call is one of the lender's: a term or a statement given.
  bool Given() const { return terms.given || statement.has_value(); }
};

// One of these flags as --help and the manual page give it.
struct LenderFlagUsage {
  std::string flag;   // "--basis"
  std::string value;  // "WORD"
  std::string text;
  // The words that it takes, each with what it means (none where it takes a
  // date, a figure or names), and whether it names a file to read: what a
  // shell's completion offers after it.
  std::span<const TermWord> words = {};
  bool file = false;
  bool repeatable = false;  // each one given counts; otherwise the last one
};

// The flags that `calculator` takes (none but for the loan, its schedule
// and the comparison; --payoff-on and the statement's for the schedule).
std::vector<LenderFlagUsage> LenderFlags(const std::string& calculator);

// Takes the lender's flags of `calculator` out of `args` ("--flag VALUE" or
// "--flag=VALUE"; "--" ends the flags), into `request`. Returns the usage
// fault of the first malformed one, naming its flag; "" for none.
std::string TakeLenderOptions(const std::string& calculator, std::vector<std::string>& args,
                              LenderRequest& request);

// Whether --solve or --grid was given.
bool SolveGiven(const SolveArgs& args);

// Runs a call with the lender's terms: `texts` are the loan's sixteen
// boxes, `given` which of them were named, `as` the call's --as where it
// was given, `solve` its --solve and --grid (cli/lender_solve.h). Writes the
// report, the payoff, the statement check, the grid or the answer; returns
// the exit status.
int RunLenderCall(const Calculator& calculator, const std::vector<std::string>& texts,
                  const std::vector<bool>& given, const std::string* as, const SolveArgs& solve,
                  const ReportRequest& report, const LenderRequest& request, std::FILE* out,
                  std::FILE* err);

// The manual page's section on the lender's terms, in roff.
std::string LenderManualSection();

}  // namespace tb
