// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The command line's scenario files: `--scenario FILE [--FIELD TEXT]...
// [--as KIND]` runs the calculator that the file names with the file's
// inputs and lender's terms, the flags after it overriding them (a list's
// flag, --rate-change, --lump or --skip, adding to its list); `--as
// scenario` writes the scenario of the given figures and terms (named by
// --name, the calculator's title without it; --notes adds its notes).
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "loans/lender_terms.h"
#include "storage/calculator.h"

namespace tb {

inline constexpr const char* kScenarioKind = "scenario";
inline constexpr const char* kScenarioFlag = "--scenario";
inline constexpr const char* kNameFlag = "--name";
inline constexpr const char* kNotesFlag = "--notes";

// Whether the call begins with --scenario (as "--scenario FILE" or "--scenario=FILE").
bool StartsWithScenario(int argc, const char* const* argv);

// Reads the scenario file, then runs the command line on its calculator with
// each of its inputs and terms as a flag, its name and notes as --name and
// --notes, and the call's own arguments after them, so that a flag given
// again takes the call's text (and a list's flag adds to the file's list). A file that cannot be
// read or is refused: its message (file, line, column) and exit status 2.
int RunScenarioCall(std::span<const Calculator* const> calculators, int argc,
                    const char* const* argv, std::FILE* out, std::FILE* err);

// The scenario that --as scenario writes: `name` where --name was given
// (`named`), the calculator's title otherwise; [terms] where `terms` are
// given.
std::string ScenarioOutput(const Calculator& calculator, const std::vector<std::string>& texts,
                           const std::vector<bool>& given, bool named, const std::string& name,
                           const std::string& notes, const LenderTerms& terms);

}  // namespace tb
