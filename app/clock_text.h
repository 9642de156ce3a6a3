// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The launcher's clock text: day name, month, day of month with a leading
// zero and the time to the minute ("Tue Mar 05 14:07"), in English whatever
// the user's language. It formats; it keeps no time.
#pragma once

#include <ctime>
#include <string>

namespace tb {

std::string ClockText(const std::tm& local);
std::string ClockText(std::time_t when);  // in local time

}  // namespace tb
