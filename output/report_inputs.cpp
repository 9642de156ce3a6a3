// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "output/report_inputs.h"

#include "output/document_figures.h"
#include "storage/figures.h"

namespace tb {

// Builds the inputs block as one string, line by line; the today's-money sentence has its own
// function, so it can be had without the block.
std::string TodaysMoneyRule(double inflation) {
  return Format("In today's money at %.2f %% inflation a year.", inflation);
}

std::string InputsBlock(const Calculator& calculator, const std::vector<std::string>& texts,
                        const ReportOptions& options, const std::vector<DocumentInput>& more) {
  // The leading newline gives a blank line only after a report that ends its own last line.
  std::string out = "\nInputs:\n";
  for (const DocumentInput& input : DocumentInputs(calculator, texts))
    out += "  " + input.name + ": " + input.figure + "\n";
  for (const DocumentInput& input : more) out += "  " + input.name + ": " + input.figure + "\n";
  // Tests whether a rate is present, not its value: a rate of 0 still prints, as 0.00 %.
  if (options.todayAt) out += TodaysMoneyRule(*options.todayAt) + "\n";
  // The std::string comes first because two char pointers cannot be added.
  out += std::string("Made by ") + kProgramName + " " + kProgramVersion + ".\n";
  return out;
}

}  // namespace tb
