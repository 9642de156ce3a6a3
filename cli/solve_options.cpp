// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/solve_options.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "calculators/grid.h"
#include "calculators/grid_report.h"
#include "calculators/solver.h"
#include "cli/command_line.h"
#include "cli/pdf_writer.h"
#include "storage/char_filter.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The flags, in the order of SolveFlags and of SolveArgs's values.
enum Flag { kSolve, kTarget, kGrid, kOutcome, kFlagCount };
// Indexed by Flag, so a name moves only together with its enumerator. SolveFlagNames hands out
// this array as it stands, and SolveFlags picks its names from it.
constexpr const char* kFlagNames[kFlagCount] = {"--solve", "--target", "--grid", "--outcome"};
// The header writes the array's size as a bare number, so a flag added to the enum alone stops the
// build here. Only the count is checked; the order has to be kept by hand.
static_assert(std::extent_v<decltype(SolveArgs::values)> == kFlagCount);

// A whole text as a finite number: "1e6" and "-5" are, "5x" and "inf" are not.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  // from_chars ignores the locale and takes neither leading spaces nor a plus sign. It stops at
  // the first character it cannot use and still reports success, so "5x" gives 5 with `end` on the
  // x.
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing `end` refuses trailing characters, and the error code refuses a figure out of range
  // such as "1e999". "inf" and "nan" parse without a fault, so isfinite has to catch them.
  if (text.empty() || fault != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The box of key `key` that can be solved for, or the fault that names it.
std::optional<std::size_t> SolvableBox(const Calculator& calculator, const std::string& key,
                                       const char* flag, std::string& fault) {
  const int i = calculator.form().KeyIndex(key);
  // The sign is tested first because a negative index, cast to size_t, would become a huge box
  // number.
  if (i < 0 || !Solvable(calculator, static_cast<std::size_t>(i))) {
    // The message for an unknown key is written first; a key that does name a box, but one that
    // Solvable turns down, replaces it below.
    fault = std::string(flag) + ": " + calculator.key + " has no box \"" + key +
            "\" to solve for or to vary (see " + calculator.key + " --help)";
    if (i >= 0)
      fault = std::string(flag) + ": the box \"" + key + "\" of " + calculator.key +
              " is a result, not a figure to solve for or to vary";
    return std::nullopt;
  }
  return static_cast<std::size_t>(i);
}

// Finds the outcome that `key` names. Null means there is none and `fault` holds the message,
// under the flag that gave the key: --outcome for a grid, --target for a solve. On success `fault`
// is left alone.
const Outcome* NamedOutcome(const Calculator& calculator, const std::string& key, const char* flag,
                            std::string& fault) {
  const Outcome* outcome = calculator.FindOutcome(key);
  if (!outcome)
    fault = std::string(flag) + ": " + calculator.key + " has no outcome \"" + key +
            "\" (its outcomes: " + OutcomeList(calculator) + ")";
  return outcome;
}

// One --grid KEY=FROM:TO:STEP as typed: the axis, and FROM and TO as the
// call gave them.
struct TypedAxis {
  GridAxis axis;
  // Kept beside the parsed figures so that WithinItsRange can quote an end in the caller's own
  // spelling.
  std::string from, to;
};

// One --grid KEY=FROM:TO:STEP: every figure within the box's characters, on
// the box's grid, FROM not above TO and STEP above zero.
std::optional<TypedAxis> ParseAxis(const Calculator& calculator, const std::string& arg,
                                   std::string& fault) {
  // The first equals sign ends the key; a later one stays in the figures, where the checks below
  // judge it.
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos) {
    fault = "--grid: \"" + arg + "\" is not KEY=FROM:TO:STEP";
    return std::nullopt;
  }
  const std::optional<std::size_t> box =
      SolvableBox(calculator, arg.substr(0, eq), "--grid", fault);
  if (!box) return std::nullopt;
  const FieldSpec& fieldSpec = calculator.form().fields[*box];
  const std::string flag = std::string("--grid ") + fieldSpec.key;
  std::vector<std::string> parts;
  // Splits at each colon and keeps empty parts: "rate=1:5:2" gives "1", "5" and "2", while
  // "rate=1::2" gives "1", "" and "2", whose empty TO then fails as not a number. `start` is at
  // most the text's length, so substr cannot throw.
  for (std::size_t start = eq + 1;;) {
    const std::size_t colon = arg.find(':', start);
    parts.push_back(arg.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() != 3) {
    fault = flag + ": \"" + arg.substr(eq + 1) + "\" is not FROM:TO:STEP";
    return std::nullopt;
  }
  const char* const names[] = {"FROM", "TO", "STEP"};
  double figures[3];
  const double grid = GridStep(fieldSpec.kind);
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string& part = parts[k];
    // The characters are judged before the number is read, so "1e3" is refused here for a box
    // whose filter lacks the e, although Number would read it.
    for (std::size_t i = 0; i < part.size(); ++i)
      if (!FilterAdmits(fieldSpec.filter, part[i])) {
        fault = flag + ": " + names[k] + " \"" + part + "\": the box \"" + fieldSpec.label +
                "\" takes only the characters \"" + fieldSpec.filter + "\"";
        return std::nullopt;
      }
    const std::optional<double> figure = Number(part);
    if (!figure) {
      fault = flag + ": " + names[k] + " \"" + part + "\" is not a number";
      return std::nullopt;
    }
    // The quotient is compared with its nearest whole number under a small tolerance, because
    // decimal steps are not exact in binary. On steps of 0.01, 0.07 comes out within rounding
    // error of 7 and passes; 0.075 gives about 7.5 and is refused. STEP is held to the same rule
    // as FROM and TO.
    const double units = *figure / grid;
    if (std::fabs(units - std::round(units)) > 1e-6) {
      fault = flag + ": " + names[k] + " " + part + " is not on the box's steps of " +
              FieldText(fieldSpec, grid);
      return std::nullopt;
    }
    figures[k] = *figure;
  }
  // Equal ends pass, and STEP must still be given and be above zero then.
  if (figures[0] > figures[1]) {
    fault = flag + ": FROM " + parts[0] + " is above TO " + parts[1];
    return std::nullopt;
  }
  if (!(figures[2] > 0)) {
    fault = flag + ": STEP must be above zero";
    return std::nullopt;
  }
  return TypedAxis{{*box, figures[0], figures[1], figures[2]}, parts[0], parts[1]};
}

// FROM and TO within the values that the box's check admits (its bound, or
// the rule of its own that the calculator's check holds it to).
bool WithinItsRange(const Calculator& calculator, const TypedAxis& typed, std::string& fault) {
  const FieldSpec& fieldSpec = calculator.form().fields[typed.axis.field];
  const FieldRange range = RangeOf(calculator, typed.axis.field);
  // Half a step of slack absorbs rounding without admitting a further value: with steps of 0.01
  // and a most of 100, 100.00 passes and 100.01, a whole step above, does not.
  const double half = GridStep(fieldSpec.kind) / 2;
  const struct {
    const char* name;
    const std::string& text;
    double figure;
  } ends[] = {{"FROM", typed.from, typed.axis.from}, {"TO", typed.to, typed.axis.to}};
  for (const auto& end : ends) {
    const bool below = end.figure < range.low - half;
    const bool above = end.figure > range.high + half;
    // FROM comes first in `ends`, so it alone is reported when both ends are outside.
    if (!below && !above) continue;
    fault = std::string("--grid ") + fieldSpec.key + ": " + end.name + " " + end.text + " is " +
            (below ? "below " + FieldText(fieldSpec, range.low) + ", the least"
                   : "above " + FieldText(fieldSpec, range.high) + ", the most") +
            " that the box \"" + fieldSpec.label + "\" takes";
    return false;
  }
  return true;
}

// Ends the call on a usage fault: the status is set and no box is marked as solved.
SolveCall Usage(std::FILE* err, const std::string& message) {
  return {UsageFault(err, message), {}};
}

// Checks the whole call before it computes anything: the axes, the outcome, the number of cells,
// the ranges, the layout, then the length of each value. Faults go to `err`, and `out` gets its
// text only once the grid is complete.
SolveCall RunGrid(const Calculator& calculator, const std::vector<std::string>& grids,
                  const std::string& outcomeKey, const std::vector<std::string>& texts,
                  const std::string* as, std::FILE* out, std::FILE* err,
                  const SolveContext& context) {
  std::string fault;
  if (grids.size() > 2) return Usage(err, "--grid is given at most twice");
  GridReport report{&calculator, nullptr, {}, {}, context.terms};
  std::vector<TypedAxis> typed;
  for (const std::string& arg : grids) {
    const std::optional<TypedAxis> axis = ParseAxis(calculator, arg, fault);
    if (!axis) return Usage(err, fault);
    // With at most two axes, comparing the second with the first finds every repeat.
    if (!report.axes.empty() && report.axes[0].field == axis->axis.field)
      return Usage(err, std::string("--grid: ") + calculator.form().fields[axis->axis.field].key +
                            " is given twice");
    report.axes.push_back(axis->axis);
    typed.push_back(*axis);
  }
  // An empty key takes the first declared outcome, the one SolveFlags names as the default.
  // front() needs a calculator with at least one outcome; SolveFlagNames offers these flags for no
  // other.
  report.outcome = outcomeKey.empty() ? &calculator.outcomes.front()
                                      : NamedOutcome(calculator, outcomeKey, "--outcome", fault);
  if (!report.outcome) return Usage(err, fault);
  // Counted before the value lists are built further down, so an enormous range is refused while
  // it is still only three figures. A count that comes back empty is worded as "too many"; exactly
  // kMostGridCells is still allowed.
  const std::optional<std::uint64_t> cells = GridCellCount(calculator.form(), report.axes);
  if (!cells || *cells > kMostGridCells)
    return Usage(err, "--grid: " + (cells ? std::to_string(*cells) : std::string("too many")) +
                          " cells, more than " + std::to_string(kMostGridCells));
  for (const TypedAxis& axis : typed)
    if (!WithinItsRange(calculator, axis, fault)) return Usage(err, fault);
  GridLayout layout = GridLayout::Screen;
  if (as) {
    const std::pair<const char*, GridLayout> layouts[] = {{"screen", GridLayout::Screen},
                                                          {"csv", GridLayout::Csv},
                                                          {"print", GridLayout::Print},
                                                          {"save", GridLayout::Save}};
    // pdf has no GridLayout of its own. `layout` then stays Screen, but goes unused, since the pdf
    // branch returns before GridText.
    bool known = *as == "pdf";
    for (const auto& [name, kind] : layouts)
      if (*as == name) layout = kind, known = true;
    if (!known)
      return Usage(
          err, "--as: a grid is written as screen, csv, print, save or pdf, not \"" + *as + "\"");
    // This `fault` is a C string that hides the outer one; null lets the call go on. Asking now
    // spares computing a grid that could not be written.
    if (const char* fault = *as == "pdf" ? PdfOutputFault(out) : nullptr) return Usage(err, fault);
  }
  // Each value must fit its box as a typed text would.
  for (const GridAxis& axis : report.axes) {
    // The added one keeps a place free within the limit: a limit of 10 takes a value of 9
    // characters and refuses one of 10.
    const FieldSpec& fieldSpec = calculator.form().fields[axis.field];
    for (const std::string& value : axis.Values(fieldSpec))
      if (value.size() + 1 > static_cast<std::size_t>(fieldSpec.limit))
        return Usage(
            err, std::string("--grid ") + fieldSpec.key + ": " + value + " does not fit its box");
  }
  report.grid = ComputeGrid(calculator, texts, *report.outcome, report.axes, nullptr, {},
                            context.evaluator ? context.evaluator(*report.outcome) : nullptr);
  if (as && *as == "pdf") {
    // RunPdfWriter reports a failure through both pointers. The status starts as a usage fault,
    // which stands unless the writer sets its own.
    std::string fault;
    int status = kExitUsage;
    std::optional<std::string> pdf = RunPdfWriter(GridPdfDocument(report, texts), &fault, &status);
    if (!pdf) {
      Usage(err, fault);  // its message, under the writer's own exit status
      return {status, {}};
    }
    return {WriteOutput(out, err, *pdf), {}};
  }
  return {WriteOutput(out, err, GridText(report, texts, layout)), {}};
}

// Solves for one box and either prints its text or leaves it in `texts` for the report. The box is
// checked first, then the target's outcome, then its value, so the first fault in that order is
// the one reported.
SolveCall RunSolve(const Calculator& calculator, const std::string& key, const std::string& target,
                   std::vector<std::string>& texts, const std::string* as, std::FILE* out,
                   std::FILE* err, const SolveContext& context) {
  std::string fault;
  const std::optional<std::size_t> box = SolvableBox(calculator, key, "--solve", fault);
  if (!box) return Usage(err, fault);
  const std::size_t eq = target.find('=');
  if (eq == std::string::npos)
    return Usage(err, "--target: \"" + target + "\" is not OUTCOME=VALUE");
  const Outcome* outcome = NamedOutcome(calculator, target.substr(0, eq), "--target", fault);
  if (!outcome) return Usage(err, fault);
  // The value belongs to an outcome, not to a box, so no filter or step applies: "balance=1e6" is
  // taken as a million, while "balance=" leaves an empty text and is refused.
  const std::optional<double> value = Number(std::string_view(target).substr(eq + 1));
  if (!value) return Usage(err, "--target: \"" + target.substr(eq + 1) + "\" is not a number");

  SolveRequest request{&calculator, texts, *box, outcome, *value};
  if (context.evaluator) request.evaluate = context.evaluator(*outcome);
  const SolveResult result = Solve(request);
  // A well-formed request without an answer is no usage fault: the solver's sentence goes to `err`
  // under kExitRefused.
  if (!result.found) {
    std::fprintf(err, "%s\n", result.sentence.c_str());
    return {kExitRefused, {}};
  }
  // The caller's own vector changes only here, after an answer is found; a failed solve leaves
  // every text as it was given.
  texts[*box] = result.text;
  if (as) return {std::nullopt, *box};  // the report of the solved figures follows
  return {WriteOutput(out, err, result.text + "\n"), {}};
}

}  // namespace

std::string OutcomeList(const Calculator& calculator) {
  std::string out;
  for (const Outcome& outcome : calculator.outcomes)
    out += (out.empty() ? "" : ", ") + std::string(outcome.key) + " (" + outcome.title + ")";
  return out;
}

// The span points at a constant of static lifetime, so a caller may keep it.
std::span<const char* const> SolveFlagNames(const Calculator& calculator) {
  // A calculator that declares no outcome has nothing to solve for or to vary.
  if (calculator.outcomes.empty()) return {};
  return kFlagNames;
}

std::vector<SolveFlagUsage> SolveFlags(const Calculator& calculator) {
  // A calculator that declares no outcome has nothing to solve for or to vary.
  if (calculator.outcomes.empty()) return {};
  const std::string outcomes = OutcomeList(calculator);
  // The rows are listed by hand and must follow the order of Flag, which the names and the parsed
  // values share.
  return {
      {kFlagNames[kSolve], "KEY",
       "print the text that box KEY (a flag's name) must hold to meet --target"},
      {kFlagNames[kTarget], "OUTCOME=VALUE",
       "what the solved box must give; the outcomes: " + outcomes},
      {kFlagNames[kGrid], "KEY=FROM:TO:STEP",
       "a what-if table over box KEY's values (once for rows, twice for columns too); --as "
       "screen, csv, print, save or pdf"},
      {kFlagNames[kOutcome], "OUTCOME",
       std::string("the outcome of the grid (without it: ") + calculator.outcomes.front().key +
           ")"},
  };
}

// Sorts out which flags may stand together before either run starts. A result with both members
// empty means that none of them was given and the call goes on as usual.
SolveCall RunSolveOptions(const Calculator& calculator, const SolveArgs& args,
                          std::vector<std::string>& texts, const std::string* as, std::FILE* out,
                          std::FILE* err, const SolveContext& context) {
  auto given = [&](Flag flag) { return !args.values[flag].empty(); };
  // A repeated --solve, --target or --outcome counts with its last value, while --grid passes on
  // all of its own. back() needs a non-empty list, so each use follows a check with `given`.
  auto last = [&](Flag flag) { return args.values[flag].back(); };
  if (!given(kSolve) && !given(kTarget) && !given(kGrid) && !given(kOutcome)) return {};
  if (given(kGrid) && (given(kSolve) || given(kTarget)))
    return Usage(err, "--solve and --grid cannot be given together");
  if (given(kGrid))
    return RunGrid(calculator, args.values[kGrid], given(kOutcome) ? last(kOutcome) : std::string(),
                   texts, as, out, err, context);
  if (given(kOutcome))
    return Usage(err, "--outcome goes with --grid (a solve names it in --target)");
  if (!given(kTarget)) return Usage(err, "--solve needs --target OUTCOME=VALUE");
  if (!given(kSolve)) return Usage(err, "--target needs --solve KEY");
  return RunSolve(calculator, last(kSolve), last(kTarget), texts, as, out, err, context);
}

}  // namespace tb
