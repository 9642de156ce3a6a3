// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/clock_text.h"

#include <cstdio>

namespace tb {

std::string ClockText(const std::tm& t) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[32];
  // The double remainder keeps the index inside the table even for a negative value: weekday -1
  // becomes 6, "Sat", and month 12 becomes 0, "Jan".
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d", kDays[(t.tm_wday % 7 + 7) % 7],
                kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min);
  return text;
}

// localtime_r fills the local struct, not the C library's shared buffer.
std::string ClockText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return ClockText(local);
}

}  // namespace tb
