// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The block that "Save with inputs…" and --with-inputs append to a report, so
// that a printed plan can be read on its own a year later: every input in
// plain words, the today's-money rule when the report used it, and the
// program's name and version. It computes nothing and changes no byte of the
// report before it.
#pragma once

#include <string>
#include <vector>

#include "output/document_figures.h"
#include "storage/calculator.h"

namespace tb {

inline constexpr const char* kProgramName = "Tallybrook";
inline constexpr const char* kProgramVersion = "1.6";

// The line that states the rule of today's money at `inflation` percent a
// year: "In today's money at 3.00 % inflation a year."
std::string TodaysMoneyRule(double inflation);

// The block for `calculator`'s `texts` (one per box of its form): a blank
// line, "Inputs:", a line "  <name>: <figure>" per input as a document lists
// them (DocumentInputs: the empty boxes left out), then a line for each of
// `more` (the loan's lender's terms), the rule line when `options` asks for
// today's money, and "Made by Tallybrook 1.6.".
std::string InputsBlock(const Calculator& calculator, const std::vector<std::string>& texts,
                        const ReportOptions& options, const std::vector<DocumentInput>& more = {});

}  // namespace tb
