// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Solving for a figure, on a calculator's own computation: the solver
// searches one box's own grid of values (a cent for money, a hundredth for a
// percent, a thousandth for a fraction, one for a count, a month or a year)
// through the calculator's outcome functions (the same rows that its schedule
// shows), never through a formula. It shows no message and touches no file;
// the what-if grids over the same values are calculators/grid.h.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculators/parallel.h"
#include "storage/calculator.h"

namespace tb {

// The step of a box's grid of values.
double GridStep(FieldKind kind);

// A value of box `field` as the user could have typed it: "512.34" for money
// and percents, "0.360" for a fraction, "30" for a count, a month or a year.
std::string FieldText(const FieldSpec& field, double value);

// Whether `outcome` meets `target` as its box shows it (to its cents, its
// whole months or years): at least it, or at most it, by its goal.
bool MeetsTarget(const Outcome& outcome, double value, double target);

// The outcome of the texts where a solve or a grid asks for more than the
// calculator's own outcome function knows: the loan under the lender's
// terms, which its boxes alone do not hold. It must be a function of the
// texts alone (the terms it carries are its own copy), safe to run on
// several threads at once. Empty: the outcome's own `value`.
using OutcomeEvaluator =
    std::function<std::optional<double>(const std::vector<std::string>& texts)>;

// The outcome of `texts`, by `evaluate` where it is given.
inline std::optional<double> EvaluateOutcome(const Outcome& outcome,
                                             const OutcomeEvaluator& evaluate,
                                             const std::vector<std::string>& texts) {
  return evaluate ? evaluate(texts) : outcome.value(texts);
}

struct SolveRequest {
  const Calculator* calculator = nullptr;
  std::vector<std::string> texts;  // every box as it stands, one per field of the form
  std::size_t field = 0;           // the box to solve for
  const Outcome* outcome = nullptr;
  double target = 0;
  // The threads that compute its samples: the calling one alone unless a
  // caller asks for more. They change how soon the answer comes, never the
  // answer; a run that takes microseconds (an account's) is slower on
  // threads, and the slowest solve takes a few milliseconds on one.
  Threads threads = {.most = 1};
  // How the outcome is computed; empty: its own `value` (every
  // calculator's own solve).
  OutcomeEvaluator evaluate = {};
};

struct SolveResult {
  bool found = false;
  std::string text;      // what the box must hold; empty when not found
  double value = 0;      // the outcome with that text
  std::string sentence;  // one plain sentence: what was found, or why nothing
};

// The box's value nearest to the side that does not meet the target, that
// still meets it: one step of the box's grid toward the other side does not
// (where that step lies within the box's range). Where no value within the
// box's range meets the target, or the outcome does not move in one
// direction so that no such value can be told, `found` is false and the
// sentence says so.
// The same answer for every machine, load and number of cores: the points
// tried depend only on the request.
SolveResult Solve(const SolveRequest& request);

// The answer and how many runs of the outcome it took (for the benchmarks).
struct CountedSolve {
  SolveResult result;
  int evaluations = 0;
};
CountedSolve SolveCounted(const SolveRequest& request);

// The values that the solver searches for box `field`: from `low` to `high`
// on the box's grid. A box that declares its range (from its check: the
// loan's and the qualifier's rules) has it; any other runs over its kind's
// range (a month from 1 to 12, a year from 1900 to 2100, a count up to 1000,
// a percent up to 100, money up to 10 million), up to the bound of its
// form's check where it has one.
FieldRange RangeOf(const Calculator& calculator, std::size_t field);

// Whether box `field` of `calculator` can be solved for: a box that is a
// flag (not a result box) of a kind with a grid.
bool Solvable(const Calculator& calculator, std::size_t field);

// An outcome's value as a grid cell or a report writes it: money, percents
// and fractions with their places, counts whole; a count without end (the
// pay-out whose balance never falls) as its years box shows it, "50++".
std::string OutcomeText(const Outcome& outcome, double value);

// The mark of a cell without a value.
inline constexpr const char* kNoValueMark = "-";

}  // namespace tb
