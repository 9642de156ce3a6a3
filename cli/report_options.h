// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The options of a report beyond the dialogs' own bytes, taken from a
// command line before its calculator's flags are parsed: --today-at RATE
// (the "Today's money" column and the line of its rule) and --with-inputs
// (the block of the inputs, the rule and the program's version after the
// report). Without them, nothing of the report changes.
#pragma once

#include <string>
#include <vector>

#include "storage/calculator.h"

namespace tb {

inline constexpr const char* kTodayAtFlag = "--today-at";
inline constexpr const char* kWithInputsFlag = "--with-inputs";

struct ReportRequest {
  ReportOptions options;
  bool withInputs = false;
};

// Takes the report options out of `args` (each "--today-at RATE",
// "--today-at=RATE" and "--with-inputs"; a later one wins) into `request`,
// leaving the rest in their order. Returns the usage fault ("" for none): a
// rate that is no figure above -99.99 or under which the figures in today's
// money overflow (accounts/todays_money.h), or a --today-at without its rate.
std::string TakeReportOptions(std::vector<std::string>& args, ReportRequest& request);

}  // namespace tb
