// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/report_options.h"

#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {

// Walks `args` once and gathers what it does not recognise in `rest`, which replaces `args` only
// at the end. On a fault `args` is therefore unchanged, while `request` may already hold options
// read before it.
std::string TakeReportOptions(std::vector<std::string>& args, ReportRequest& request) {
  static const std::string kTodayAt = kTodayAtFlag;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {  // what follows is the call's own: files, not flags
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (arg == kWithInputsFlag) {
      request.withInputs = true;
      continue;
    }
    std::string rate;
    if (arg == kTodayAt) {
      if (i + 1 == args.size()) return kTodayAt + " lacks its value";
      // The next argument is taken whatever it looks like: in "--today-at --with-inputs" the
      // second word is checked as the rate.
      rate = args[++i];
    } else if (arg.rfind(kTodayAt + "=", 0) == 0) {
      rate = arg.substr(kTodayAt.size() + 1);
    } else {
      rest.push_back(arg);
      continue;
    }
    double inflation = 0;
    switch (CheckInflation(rate, &inflation)) {
      case InflationCheck::Taken:
        break;
      case InflationCheck::NoRate:
        return kTodayAt + ": \"" + rate + "\" is no rate of inflation (a figure above " +
               Format("%.2f", kLowestInflation) + ", 3 is 3%)";
      case InflationCheck::Overflows:
        return kTodayAt + ": at " + rate +
               " % inflation a year the figures in today's money overflow";
    }
    // Only a rate that was Taken gets here, as the other cases return; a repeated flag overwrites
    // the earlier rate.
    request.options.todayAt = inflation;
  }
  args = std::move(rest);
  return "";
}

}  // namespace tb
