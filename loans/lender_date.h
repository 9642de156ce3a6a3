// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Days of the Gregorian calendar as a lender counts them: a date is a whole
// day number, so that the days between two dates are a subtraction. It reads
// and writes YYYY-MM-DD, steps by months (clamped to a month's last day) and
// counts a period's days by the 30/360 US rule and by actual/actual. It knows
// nothing of loans.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

// A day of the calendar as year, month and day, as typed: it may name a day
// that does not exist (2027-02-30), which IsRealDay tells.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The dates a lender's terms may name: 1900-01-01 to 2100-12-31.
inline constexpr int kFirstLenderYear = 1900;
inline constexpr int kLastLenderYear = 2100;

bool IsLeapYear(int year);
int DaysInYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1 to 12

// Whether the date exists in the Gregorian calendar (any year).
bool IsRealDay(const CivilDate& date);

// A day of the calendar: the number of days since 1970-01-01 (negative
// before). Made only from a day that exists.
class Date {
 public:
  Date() = default;
  // `civil` must exist (IsRealDay).
  static Date Of(const CivilDate& civil);
  static Date Of(int year, int month, int day) { return Of(CivilDate{year, month, day}); }

  CivilDate Civil() const;
  int Year() const { return Civil().year; }
  int Month() const { return Civil().month; }
  int Day() const { return Civil().day; }
  // The last day of its month (the 28th or 29th of February, the 30th, 31st).
  bool IsMonthEnd() const;
  bool IsLastOfFebruary() const;

  Date PlusDays(int days) const { return FromNumber(number_ + days); }
  int32_t Number() const { return number_; }
  static Date FromNumber(int32_t number) {
    Date d;
    d.number_ = number;
    return d;
  }

  friend auto operator<=>(const Date&, const Date&) = default;

 private:
  int32_t number_ = 0;
};

// "YYYY-MM-DD": four digits, a hyphen, two digits, a hyphen, two digits and
// nothing else; no value for any other text. The day it names may not exist.
std::optional<CivilDate> ParseIsoDate(std::string_view text);

// The date as "YYYY-MM-DD".
std::string IsoText(const CivilDate& date);
std::string IsoText(Date date);

// Day `day` of the month `months` after year/month, or that month's last day
// where it has no such day (31 January plus one month is 28 or 29 February).
Date MonthDay(int year, int month, int months, int day);

// The days from `from` to `to` (negative when `to` comes first).
inline int DaysBetween(Date from, Date to) { return to.Number() - from.Number(); }

// The days from `from` to `to` by the 30/360 US rule: D1 the last day of
// February or 31 becomes 30; D2 the last day of February becomes 30 when D1
// was the last day of February; D2 = 31 becomes 30 when D1 is then 30; the
// days are 360 (Y2 - Y1) + 30 (M2 - M1) + (D2 - D1).
int Days360(Date from, Date to);

// The days from `from` to `to` (`from` not after `to`) split by the length
// of the year each day lies in: `common` in years of 365 days, `leap` in
// years of 366. Under actual/actual the period is common/365 + leap/366 of
// a year.
struct YearSplit {
  int64_t common = 0;
  int64_t leap = 0;
};
YearSplit SplitByYear(Date from, Date to);

}  // namespace tb
