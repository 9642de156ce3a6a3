// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/completion/completing.h"

#include "calculators/solver.h"
#include "cli/compare_command.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"

namespace tb::completion {
namespace {

Completing CompletingOf(const Calculator& calculator) {
  Completing c;
  c.key = calculator.key;
  c.summary = calculator.summary;
  c.boxes = CalculatorFlags(calculator);
  c.kinds = OutputNames(calculator);
  c.kinds.emplace_back(kScenarioKind);  // every calculator writes its scenario
  c.solveFlags = SolveFlags(calculator);
  if (!c.solveFlags.empty()) {
    const InputForm& form = calculator.form();
    for (std::size_t i = 0; i < form.fields.size(); ++i)
      if (Solvable(calculator, i)) c.keys.emplace_back(form.fields[i].key);
    for (const Outcome& outcome : calculator.outcomes)
      c.outcomes.push_back({outcome.key, outcome.title});
  }
  c.todayAt = calculator.runWith != nullptr;
  return c;
}

}  // namespace

std::vector<Completing> AllCompleting(std::span<const Calculator* const> calculators) {
  std::vector<Completing> all;
  for (const Calculator* calculator : calculators) all.push_back(CompletingOf(*calculator));
  return all;
}

std::vector<std::string> CompareKinds() {
  return std::vector<std::string>(kCompareKinds.begin(), kCompareKinds.end());
}

std::vector<std::string> OutcomeKeys(const Completing& c) {
  std::vector<std::string> keys;
  for (const FlagUsage& outcome : c.outcomes) keys.push_back(outcome.flag);
  return keys;
}

std::vector<std::string> MoreFlags(const Completing& c) {
  std::vector<std::string> flags;
  for (const SolveFlagUsage& flag : c.solveFlags) flags.push_back(flag.flag);
  if (c.todayAt) flags.emplace_back(kTodayAtFlag);
  return flags;
}

std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

std::string SingleQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace tb::completion
