// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/report_options.h"

#include "accounts/todays_money.h"

namespace tb {

// Walks the arguments once, turning report options into fields of the request and collecting the
// others, which replace the list only when no fault was met.
std::string TakeReportOptions(std::vector<std::string>& args, ReportRequest& request) {
  static const std::string kTodayAt = kTodayAtFlag;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == kWithInputsFlag) {
      request.withInputs = true;
      continue;
    }
    std::string rate;
    if (arg == kTodayAt) {
      if (i + 1 == args.size()) return kTodayAt + " lacks its value";
      // Stepping i here keeps the value out of rest.
      rate = args[++i];
    } else if (arg.rfind(kTodayAt + "=", 0) == 0) {
      // In "--today-at=3" the flag has 10 characters, so the rate is the text from position 11,
      // "3".
      rate = arg.substr(kTodayAt.size() + 1);
    } else {
      rest.push_back(arg);
      continue;
    }
    double inflation = 0;
    if (!ParseInflation(rate, &inflation))
      return kTodayAt + ": \"" + rate + "\" is no rate of inflation (a figure above -100, 3 is 3%)";
    request.options.todayAt = inflation;
  }
  args = std::move(rest);
  return "";
}

}  // namespace tb
