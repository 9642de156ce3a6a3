// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/completion/completing.h"

#include <cctype>
#include <string_view>

#include "calculators/solver.h"
#include "cli/compare_command.h"
#include "cli/completion/completion.h"
#include "cli/lender_options.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"
#include "loans/lender_outcomes.h"

namespace tb::completion {
namespace {

// Turns the calculators' declarations into the plain lists that completion scripts are written
// from. AllCompleting makes two passes: CheckDeclaration goes over each calculator and throws at
// the first fault, then CompletingOf copies what was checked. KeyFault and WordFault return the
// end of a message, or an empty string when all is well, and their callers put the calculator's
// name or place in front. The functions after AllCompleting draw lists of words from a Completing
// and join or quote text for a script.
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Why `key` cannot stand in a script: none, none at all, or characters
// beyond those that every script takes unquoted (a calculator's key:
// lower-case letters and digits, as a scenario file's line is read; a box's
// or an outcome's: words of them joined by hyphens). Empty when it can.
std::string KeyFault(const char* key, bool hyphens) {
  // Tested before the string_view is made, since building one from a null pointer is undefined.
  if (key == nullptr) return "has no key";
  const std::string_view k(key);
  if (k.empty()) return "has an empty key";
  // front() and back() need the empty key already refused. With hyphens allowed "extra-payment"
  // fits, while "-extra" and "extra--payment" do not; without them the loop refuses even
  // "extra-payment".
  bool fits = k.front() != '-' && k.back() != '-' && k.find("--") == std::string_view::npos;
  for (char c : k) fits = fits && (IsLowerOrDigit(c) || (hyphens && c == '-'));
  if (fits) return std::string();
  return "has the key \"" + std::string(k) + "\", which is not " +
         (hyphens ? "lower-case words and digits joined by hyphens"
                  : "lower-case letters and digits");
}

// Being noreturn, it lets the checks run on without an else: a line after a refusal is reached
// only with a sound value.
[[noreturn]] void Refuse(const std::string& what) { throw CompletionDeclarationError(what); }

// Why a word that a flag takes cannot stand in a script unquoted (none, or
// a character beyond letters, digits and "-./"); empty when it can.
std::string WordFault(const char* word) {
  if (word == nullptr || *word == '\0') return "has an empty word";
  // The cast matters: isalnum is undefined for a negative char other than EOF, which a byte above
  // 127 can be. Unlike a key, a word may hold capitals.
  for (const char* c = word; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '-' && *c != '.' && *c != '/')
      return std::string("takes the word \"") + word +
             "\", which is not letters, digits and \"-./\"";
  return std::string();
}

// The outcomes of `outcomes` hold a key and a title each, or `name`'s
// declaration is refused.
void CheckOutcomes(const std::string& name, std::span<const Outcome> outcomes, const char* what) {
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const Outcome& outcome = outcomes[i];
    // The key comes before the title, because the message about a missing title prints the key. A
    // second outcome titled "Total interest" without a key reads: its outcome 2 ("Total interest")
    // has no key.
    if (const std::string fault = KeyFault(outcome.key, true); !fault.empty())
      Refuse(name + ": its " + what + " " + std::to_string(i + 1) +
             (outcome.title ? std::string(" (\"") + outcome.title + "\")" : std::string()) + " " +
             fault);
    if (outcome.title == nullptr)
      Refuse(name + ": its " + what + " \"" + outcome.key + "\" has no title");
  }
}

// The declaration of calculator `place` (the first is 1) of `count` holds
// all that its completions are written from, or it is refused.
void CheckDeclaration(const Calculator& calculator, std::size_t place, std::size_t count) {
  // The key is checked first because every later message names the calculator by it. Until then
  // its place has to do, as in "calculator 2 of 5 has no key".
  if (const std::string fault = KeyFault(calculator.key, false); !fault.empty())
    Refuse("calculator " + std::to_string(place) + " of " + std::to_string(count) + " " + fault);
  const std::string name = std::string("calculator \"") + calculator.key + "\"";
  if (calculator.summary == nullptr) Refuse(name + " has no summary");
  if (calculator.form == nullptr) Refuse(name + " has no input form");
  const InputForm& form = calculator.form();
  // FlagFields gives positions in form.fields, whereas the message names the box by its id.
  for (std::size_t i : calculator.FlagFields()) {
    const FieldSpec& field = form.fields[i];
    if (const std::string fault = KeyFault(field.key, true); !fault.empty())
      Refuse(name + ": its box " + std::to_string(field.id) +
             (field.label ? std::string(" (\"") + field.label + "\")" : std::string()) + " " +
             fault);
  }
  CheckOutcomes(name, calculator.outcomes, "outcome");
  // Null where the lender's terms have no solve of their own. Its boxes are checked only where
  // Solvable, the same test by which CompletingOf picks termsKeys.
  if (const Calculator* terms = LenderSolveCalculator(calculator.key)) {
    CheckOutcomes(name, terms->outcomes, "outcome under the lender's terms");
    const InputForm& lender = terms->form();
    for (std::size_t i = 0; i < lender.fields.size(); ++i)
      if (Solvable(*terms, i))
        if (const std::string fault = KeyFault(lender.fields[i].key, true); !fault.empty())
          Refuse(name + ": its box " + std::to_string(lender.fields[i].id) +
                 " under the lender's terms " + fault);
  }
  for (const LenderFlagUsage& flag : LenderFlags(calculator.key))
    for (const TermWord& word : flag.words)
      if (const std::string fault = WordFault(word.text); !fault.empty())
        Refuse(name + ": its flag " + flag.flag + " " + fault);
}

// Call it only for a declaration that CheckDeclaration let through: it copies the key and calls
// form() without testing either for null.
Completing CompletingOf(const Calculator& calculator) {
  Completing c;
  c.key = calculator.key;
  c.summary = calculator.summary;
  c.boxes = CalculatorFlags(calculator);
  c.kinds = OutputNames(calculator);
  c.kinds.emplace_back(kScenarioKind);  // every calculator writes its scenario
  c.solveFlags = SolveFlags(calculator);
  // Without solve flags, keys and outcomes stay empty, so a script has nothing to offer for them.
  if (!c.solveFlags.empty()) {
    const InputForm& form = calculator.form();
    for (std::size_t i = 0; i < form.fields.size(); ++i)
      if (Solvable(calculator, i)) c.keys.emplace_back(form.fields[i].key);
    // The key goes into FlagUsage's flag and the title into its text; OutcomeKeys reads the key
    // back from there.
    for (const Outcome& outcome : calculator.outcomes)
      c.outcomes.push_back({outcome.key, outcome.title});
  }
  c.todayAt = calculator.todaysMoney;
  for (const LenderFlagUsage& flag : LenderFlags(calculator.key)) {
    LenderCompleting lender{flag.flag, flag.text, {}, flag.file, flag.repeatable};
    for (const TermWord& word : flag.words) lender.words.push_back({word.text, word.about});
    c.lender.push_back(std::move(lender));
  }
  const Calculator* terms = LenderSolveCalculator(calculator.key);
  // Both are needed: the lists under the terms serve the solve flags, so a calculator without
  // those leaves them empty.
  if (terms != nullptr && !c.solveFlags.empty()) {
    const InputForm& form = terms->form();
    for (std::size_t i = 0; i < form.fields.size(); ++i)
      if (Solvable(*terms, i)) c.termsKeys.emplace_back(form.fields[i].key);
    for (const Outcome& outcome : terms->outcomes)
      c.termsOutcomes.push_back({outcome.key, outcome.title});
  }
  return c;
}

}  // namespace

std::vector<Completing> AllCompleting(std::span<const Calculator* const> calculators) {
  // Every declaration is checked before any is read for a script.
  for (std::size_t i = 0; i < calculators.size(); ++i) {
    const std::string count = std::to_string(calculators.size());
    // Must precede CheckDeclaration, which takes a reference. Places are counted from 1 in both
    // messages.
    if (calculators[i] == nullptr)
      Refuse("calculator " + std::to_string(i + 1) + " of " + count + " is missing");
    CheckDeclaration(*calculators[i], i + 1, calculators.size());
  }
  std::vector<Completing> all;
  for (const Calculator* calculator : calculators) all.push_back(CompletingOf(*calculator));
  return all;
}

// A copy as a vector of strings, the form that Joined takes.
std::vector<std::string> CompareKinds() {
  return std::vector<std::string>(kCompareKinds.begin(), kCompareKinds.end());
}

std::vector<std::string> OutcomeKeys(const Completing& c) {
  std::vector<std::string> keys;
  for (const FlagUsage& outcome : c.outcomes) keys.push_back(outcome.flag);
  return keys;
}

std::vector<std::string> TermsOutcomeKeys(const Completing& c) {
  std::vector<std::string> keys;
  for (const FlagUsage& outcome : c.termsOutcomes) keys.push_back(outcome.flag);
  return keys;
}

// Kept apart from MoreFlags because the bash script must know which words on the line switch it to
// the lists under the terms.
std::vector<std::string> LenderFlagNames(const Completing& c) {
  std::vector<std::string> flags;
  for (const LenderCompleting& flag : c.lender) flags.push_back(flag.flag);
  return flags;
}

// The solve flags come first; --today-at follows only where the calculator offers today's money.
std::vector<std::string> MoreFlags(const Completing& c) {
  std::vector<std::string> flags;
  for (const SolveFlagUsage& flag : c.solveFlags) flags.push_back(flag.flag);
  if (c.todayAt) flags.emplace_back(kTodayAtFlag);
  return flags;
}

// The separator goes in only once something is written: "a" and "b" with a blank give "a b", and
// an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

// Nothing can be escaped inside a shell's single quotes, so each quote closes the string, adds \'
// and opens it again: it's becomes 'it'\''s'.
std::string SingleQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace tb::completion
