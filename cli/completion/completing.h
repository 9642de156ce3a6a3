// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the three shells' completions are written from: for each calculator,
// what its command line takes, read from its declaration as the parser reads
// it; and the texts and shell quoting that all three share. Each shell's
// script is written in a file of its own beside this one (bash.cpp,
// zsh.cpp, fish.cpp).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/solve_options.h"
#include "storage/calculator.h"

namespace tb::completion {

inline constexpr const char* kProgramFlags = "--help --version";
inline constexpr const char* kScenarioText =
    "run a scenario file (the flags after it override its texts)";
inline constexpr const char* kCompareText = "scenario files side by side";
inline constexpr const char* kTodayAtText =
    "add the \"Today's money\" column at this yearly inflation";
inline constexpr const char* kWithInputsText = "append the inputs, the rule and the version";
inline constexpr const char* kNameText = "the name of the scenario that --as scenario writes";
inline constexpr const char* kNotesText = "the notes of the scenario that --as scenario writes";
inline constexpr const char* kCompareAsText = "what to write (without --as: screen)";

// A flag of the lender's terms and what follows it: one of its words (each
// with what it means), a file's name, or a text to type (a date, a figure,
// names) where it has neither.
struct LenderCompleting {
  std::string flag, text;
  std::vector<FlagUsage> words;
  bool file = false;
  bool repeatable = false;  // each one given counts
};

// What a calculator's command line takes, as its parser takes it: the box
// flags, the --as kinds, the boxes to solve for or to vary and the outcomes
// (none where it declares no outcome), and --today-at where it has a
// balance to show in today's money. A loan's calculator takes the lender's
// terms as well; with any of them on the line, a solve or a grid varies the
// boxes and takes the outcomes of the calculator under the terms.
struct Completing {
  std::string key, summary;
  std::vector<FlagUsage> boxes;
  std::vector<std::string> kinds;
  std::vector<std::string> keys;
  std::vector<FlagUsage> outcomes;  // key and title
  std::vector<SolveFlagUsage> solveFlags;
  bool todayAt = false;
  std::vector<LenderCompleting> lender;  // none where it takes no terms
  std::vector<std::string> termsKeys;    // under the terms; none without a solve
  std::vector<FlagUsage> termsOutcomes;
};

// Each calculator's, in the order given; a CompletionDeclarationError
// (completion.h) where a declaration lacks what a script is written from.
std::vector<Completing> AllCompleting(std::span<const Calculator* const> calculators);

// The --as kinds of compare.
std::vector<std::string> CompareKinds();

// The keys of the calculator's outcomes, and of those under the terms.
std::vector<std::string> OutcomeKeys(const Completing& c);
std::vector<std::string> TermsOutcomeKeys(const Completing& c);

// The flags of the lender's terms that the calculator takes.
std::vector<std::string> LenderFlagNames(const Completing& c);

// The flags beyond the boxes and --as, with a value each.
std::vector<std::string> MoreFlags(const Completing& c);

std::string Joined(const std::vector<std::string>& parts, const char* between);

// `text` inside single quotes of a shell: each quote closed, escaped and
// opened again.
std::string SingleQuoted(const std::string& text);

}  // namespace tb::completion
