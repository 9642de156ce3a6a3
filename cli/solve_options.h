// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The command line's options beyond the dialogs' figures: --solve KEY with
// --target OUTCOME=VALUE (the text that box KEY must hold for the outcome to
// meet the value), and --grid KEY=FROM:TO:STEP once or twice with --outcome
// (a what-if table of the outcome). Both run on the solver of
// calculators/solver.h; the call's other flags give the other boxes.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculators/solver.h"
#include "storage/calculator.h"

namespace tb {

// One of these flags as --help and the manual page give it.
struct SolveFlagUsage {
  std::string flag;   // "--solve"
  std::string value;  // "KEY"
  std::string text;   // what it does, with the calculator's outcomes where it names one
};

// The flags, for `calculator`; none where it declares no outcome.
std::vector<SolveFlagUsage> SolveFlags(const Calculator& calculator);
// Their names alone ("--solve"), in the same order.
std::span<const char* const> SolveFlagNames(const Calculator& calculator);

// The calculator's outcomes as its help lists them: "balance (balance at the
// end), earned (total gain)".
std::string OutcomeList(const Calculator& calculator);

// What a call gave to these flags, in the order of SolveFlags: each one's
// values as typed, in their order.
struct SolveArgs {
  std::vector<std::string> values[4];
};

// What a call with these flags comes to: the exit status where the call
// ends here (a usage fault, no answer, a grid or an answer written), or
// the box that the answer was put into, for the report of --as.
struct SolveCall {
  std::optional<int> status;
  std::optional<std::size_t> solved;
};

// What a solve or a grid computes beyond the calculator's own outcomes: the
// evaluator of the outcome (the loan under the lender's terms), and the
// words of those terms that a grid's report writes under its title. The
// default: the calculator's own outcomes, and no such line.
struct SolveContext {
  // Makes the evaluator of the outcome named; empty: the outcome's own value.
  std::function<OutcomeEvaluator(const Outcome&)> evaluator;
  std::string terms;
};

// Runs --solve or --grid on `texts` (every box, each within its filter and
// limit); `as` is the call's --as where it was given. Neither given: nothing.
SolveCall RunSolveOptions(const Calculator& calculator, const SolveArgs& args,
                          std::vector<std::string>& texts, const std::string* as, std::FILE* out,
                          std::FILE* err, const SolveContext& context = {});

}  // namespace tb
