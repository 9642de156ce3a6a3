// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/lender_solve.h"

#include <optional>

#include "cli/command_line.h"
#include "cli/manual_page.h"
#include "loans/lender_outcomes.h"

namespace tb {
namespace {

// SolveArgs's values, in the order of SolveFlags.
constexpr std::size_t kSolveValues = 0, kTargetValues = 1, kGridValues = 2, kOutcomeValues = 3;
// The key under which the lender's form knows the lump sum's amount; a dated "lump@..." is reduced
// to it before the solver sees it.
constexpr std::string_view kLumpKey = "lump";

// Whether `key` names a lump sum: "lump" or "lump@...".
bool NamesLump(std::string_view key) {
  // "lump" and "lump@2028-06-01" match, "lumpy" does not. The character after the key is read only
  // once the lengths are known to differ, so it exists.
  return key.substr(0, kLumpKey.size()) == kLumpKey &&
         (key.size() == kLumpKey.size() || key[kLumpKey.size()] == '@');
}

// The outcome that the call names: its --target's, or its grid's.
std::string NamedOutcomeKey(const Calculator& lender, const SolveArgs& args) {
  // A grid takes precedence over a target. Without --outcome it shows the calculator's first
  // outcome, so `outcomes` must not be empty.
  if (!args.values[kGridValues].empty())
    return args.values[kOutcomeValues].empty() ? lender.outcomes.front().key
                                               : args.values[kOutcomeValues].back();
  if (args.values[kTargetValues].empty()) return "";
  const std::string& target = args.values[kTargetValues].back();
  // "payoff=150000" gives "payoff"; a target without '=' is returned whole.
  return target.substr(0, target.find('='));
}

}  // namespace

// Turns the call into an ordinary solve over the loan's boxes plus one box for a lump sum, and
// runs it through RunSolveOptions with an evaluator that computes from the lender's schedule. A
// grid or a fault ends there; a solved figure is put back into the boxes or the terms and reported
// by RunLenderCall.
int RunLenderSolve(const Calculator& calculator, const std::vector<std::string>& texts,
                   const std::vector<bool>& given, const std::string* as,
                   const ReportRequest& report, const LenderRequest& request,
                   const SolveArgs& solve, std::FILE* out, std::FILE* err) {
  const Calculator* lender = LenderSolveCalculator(calculator.key);
  if (!lender) return UsageFault(err, std::string(calculator.key) + " takes no lender's terms");
  if (request.statement)
    return UsageFault(err,
                      "--check-statement writes the check alone: it takes no --solve or "
                      "--grid");
  if (report.options.todayAt)
    return UsageFault(err, "--today-at: " + std::string(calculator.key) +
                               " has no balance to show in today's money");
  if (report.withInputs)
    return UsageFault(err,
                      "--with-inputs: a solve or a grid under the lender's terms takes no "
                      "list of inputs");

  // The lump sum that --solve or --grid names, as the box "lump".
  SolveArgs args = solve;
  // The index of the chosen lump sum, shared by --solve and all grid axes. It stays empty when
  // none of them names a lump sum.
  std::optional<std::size_t> lump;
  // Resolves a lump key to its entry in the terms and rewrites the key to plain "lump". Other keys
  // pass untouched, and the result is "" unless there is a fault.
  auto takeLump = [&](std::string& key, const char* flag) -> std::string {
    if (!NamesLump(key)) return "";
    std::string fault;
    const std::optional<std::size_t> named = NamedLump(request.terms, key, fault);
    if (!named) return std::string(flag) + " " + key + ": " + fault;
    // Two axes may name the same lump sum but not two different ones, because the form has a
    // single box for it.
    if (lump && *lump != *named)
      return std::string(flag) + " " + key + ": one lump sum is varied at a time";
    lump = named;
    key = std::string(kLumpKey);
    return "";
  };
  if (!args.values[kSolveValues].empty()) {
    const std::string fault = takeLump(args.values[kSolveValues].back(), "--solve");
    if (!fault.empty()) return UsageFault(err, fault);
  }
  for (std::string& axis : args.values[kGridValues]) {
    const std::size_t eq = axis.find('=');
    if (eq == std::string::npos) continue;  // the grid's own fault names it
    std::string key = axis.substr(0, eq);
    const std::string fault = takeLump(key, "--grid");
    if (!fault.empty()) return UsageFault(err, fault);
    // Puts the axis together again with its range: "lump@2028-06-01=0:10000:5000" becomes
    // "lump=0:10000:5000". `axis` is a reference into the local copy `args`, so the caller's
    // values stay as they were.
    axis = key + axis.substr(eq);
  }
  const std::string outcome = NamedOutcomeKey(*lender, args);
  // Asks FindOutcome first, so that a calculator without a payoff outcome is not told to give
  // --payoff-on; such a key is left to RunSolveOptions.
  if (lender->FindOutcome(outcome) && outcome == "payoff" && !request.terms.payoffOn)
    return UsageFault(err,
                      std::string(args.values[kGridValues].empty() ? "--target" : "--outcome") +
                          " payoff: the payoff is the amount on the date of --payoff-on "
                          "YYYY-MM-DD, which is not given");

  // The lender's form: the loan's boxes, then the lump sum's amount.
  std::vector<std::string> boxes = texts;
  // Cut to exactly kLenderLumpField entries, so that the box pushed next lands at that index. It
  // starts from the amount given with --lump, or is empty without a chosen lump sum.
  boxes.resize(kLenderLumpField);
  boxes.push_back(lump ? request.terms.lumps[*lump].amount : std::string());
  SolveContext context;
  // `lump` is captured by value and must be settled by now. `request` is captured by reference,
  // which holds because the context is not used beyond this function.
  context.evaluator = [&request, lump](const Outcome& outcome) {
    return LenderEvaluator(outcome, request.terms, lump);
  };
  context.terms = LenderTermsWords(request.terms);
  const SolveCall call = RunSolveOptions(*lender, args, boxes, as, out, err, context);
  // A status means that the call is finished, with nothing left to report here. Otherwise `solved`
  // holds the index of the box whose figure was found, and `boxes` holds that figure.
  if (call.status) return *call.status;
  if (!call.solved) return UsageFault(err, "--solve or --grid is not complete");

  // The report of the solved figures, as --as names it.
  LenderRequest solved = request;
  std::vector<bool> named = given;
  // This index can come up only if "lump" was named, and takeLump has then set `lump`, so it can
  // be dereferenced. The solved amount goes into a copy of the terms, since the schedule reads
  // lump sums from there and not from a box.
  if (*call.solved == kLenderLumpField)
    solved.terms.lumps[*lump].amount = boxes[kLenderLumpField];
  else
    named.at(*call.solved) = true;
  boxes.resize(kLenderLumpField);
  // The lump box is dropped because RunLenderCall expects the loan's own boxes. With --payoff-on
  // among the terms, the report is the payoff of the solved loan.
  return RunLenderCall(calculator, boxes, named, as, SolveArgs{}, report, solved, out, err);
}

// Appended by LenderManualSection at the end of its text, so it opens with a paragraph and not a
// heading of its own. The outcomes and their meanings are written by hand and have to follow the
// lender's list of outcomes.
std::string LenderSolveManual() {
  std::string out =
      ".PP\n"
      "With the terms, \\fB\\-\\-solve\\fR and \\fB\\-\\-grid\\fR compute each figure from the\n"
      "lender's schedule. They vary the loan's boxes, and \\fBlump\\fR, the amount of the one\n"
      "lump sum given with \\fB\\-\\-lump\\fR (\\fBlump@\\fRYYYY\\-MM\\-DD the one of that date,\n"
      "where several are given); its amount as given is the figure it starts from. The\n"
      "outcomes: \\fBpayoff\\fR (the payoff on the date of \\fB\\-\\-payoff\\-on\\fR, without\n"
      "which it is refused; the schedule's alone), \\fBpayment\\fR (the first payment),\n"
      "\\fBinterest\\fR (the total interest), \\fBpayments\\fR (the payments made, a holiday\n"
      "not counted), \\fBlast\\-payment\\fR and \\fBmonths\\-saved\\fR: the whole months by\n"
      "which the last payment comes before the last payment of the same loan paid monthly\n"
      "without additional principal and lump sums, under the same basis, dates and rate\n"
      "changes (with the monthly level payment and no holiday where the loan is paid at\n"
      "another frequency). A whole month is counted from the last payment's day of the\n"
      "month to the same day (or the month's last) of a later month, on or before the\n"
      "other last payment; below zero where the loan is paid off later. A grid writes the\n"
      "terms among its fixed inputs.\n"
      ".PP\n"
      ".EX\n"
      "tallybrook\\-report amortization \\-\\-amount 200000 \\-\\-rate 6 \\-\\-term 360 \\e\n"
      "    \\-\\-month 1 \\-\\-year 2027 \\-\\-lump 2028\\-06\\-01=0 \\-\\-payoff\\-on "
      "2032\\-01\\-01 "
      "\\e\n"
      "    \\-\\-solve lump \\-\\-target payoff=150000\n"
      "tallybrook\\-report comparison \\-\\-amount 200000 \\-\\-rate 6 \\-\\-term 360 \\e\n"
      "    \\-\\-month 1 \\-\\-year 2027 \\-\\-frequency accelerated\\-biweekly \\e\n"
      "    \\-\\-grid rate=4:8:1 \\-\\-outcome months\\-saved\n"
      ".EE\n";
  return out;
}

}  // namespace tb
