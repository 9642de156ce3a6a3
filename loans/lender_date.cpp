// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/lender_date.h"

#include <algorithm>

namespace tb {
namespace {

// Reads `count` ASCII digits from `from` on; a sign or a space fails it. The caller must have
// checked that the text is long enough, and on failure `value` holds only what was read so far.
bool Digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// Days from 1970-01-01 to the day, for any day of the proleptic Gregorian
// calendar (the well-known era computation: 400-year eras of 146097 days,
// the year taken to start in March so that the leap day ends it).
int32_t NumberOf(int y, int m, int d) {
  // January and February count to the year before, so 2024-02-29 is the last day of year 2023
  // here.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  // Days since 1 March: 1 March gives 0, and 29 February gives (153 * 11 + 2) / 5 + 28 = 365.
  const int dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 is the count from 0000-03-01 to 1970-01-01, which makes that day number 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of NumberOf, with the same shift, eras and March years.
CivilDate CivilOf(int32_t number) {
  const int z = number + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365: the last day of an era, 146096, becomes 145999
  // and gives year 399, not 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int mp = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = yearOfEra + era * 400 + (month <= 2);
  return {year, month, day};
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range, and the 0 makes IsRealDay refuse every day of such a month.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsRealDay(const CivilDate& date) {
  return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

Date Date::Of(const CivilDate& civil) {
  return FromNumber(NumberOf(civil.year, civil.month, civil.day));
}

CivilDate Date::Civil() const { return CivilOf(number_); }

bool Date::IsMonthEnd() const {
  const CivilDate c = Civil();
  return c.day == DaysInMonth(c.year, c.month);
}

bool Date::IsLastOfFebruary() const {
  const CivilDate c = Civil();
  return c.month == 2 && c.day == DaysInMonth(c.year, 2);
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  CivilDate date;
  // The length is tested first, so no later index runs past the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, date.year) ||
      !Digits(text, 5, 2, date.month) || !Digits(text, 8, 2, date.day))
    return std::nullopt;
  return date;
}

std::string IsoText(const CivilDate& date) {
  char text[16];
  // Every year a date of the terms can hold has four digits.
  const int y = std::clamp(date.year, 0, 9999);
  // The clamps keep each quotient below a single digit, so the text is always ten characters.
  const int m = std::clamp(date.month, 0, 99), d = std::clamp(date.day, 0, 99);
  text[0] = static_cast<char>('0' + y / 1000);
  text[1] = static_cast<char>('0' + y / 100 % 10);
  text[2] = static_cast<char>('0' + y / 10 % 10);
  text[3] = static_cast<char>('0' + y % 10);
  text[4] = '-';
  text[5] = static_cast<char>('0' + m / 10);
  text[6] = static_cast<char>('0' + m % 10);
  text[7] = '-';
  text[8] = static_cast<char>('0' + d / 10);
  text[9] = static_cast<char>('0' + d % 10);
  return std::string(text, 10);
}

std::string IsoText(Date date) { return IsoText(date.Civil()); }

Date MonthDay(int year, int month, int months, int day) {
  // Months counted from year 0: January 2027 plus 13 is 24337, which gives year 2028, month 2; day
  // 31 then becomes 29.
  const int index = year * 12 + (month - 1) + months;
  // Rounds down below zero too: index -1 is December of year -1.
  const int y = index >= 0 ? index / 12 : (index - 11) / 12;
  const int m = index - y * 12 + 1;
  return Date::Of(y, m, std::min(day, DaysInMonth(y, m)));
}

int Days360(Date from, Date to) {
  const CivilDate a = from.Civil(), b = to.Civil();
  int d1 = a.day, d2 = b.day;
  const bool firstIsFebruaryEnd = from.IsLastOfFebruary();
  // D1 must be settled before the test of D2 = 31 below: 31 January to 31 March gives 30 and 30,
  // so 60 days.
  if (firstIsFebruaryEnd || d1 == 31) d1 = 30;
  if (firstIsFebruaryEnd && to.IsLastOfFebruary()) d2 = 30;
  if (d2 == 31 && d1 == 30) d2 = 30;
  return 360 * (b.year - a.year) + 30 * (b.month - a.month) + (d2 - d1);
}

YearSplit SplitByYear(Date from, Date to) {
  YearSplit split;
  Date at = from;
  while (at < to) {
    const int year = at.Year();
    // Stops at the next 1 January: 2027-12-30 to 2028-01-02 gives 2 common days and 1 leap day.
    // Each step moves forward, so the loop ends.
    const Date next = std::min(to, Date::Of(year + 1, 1, 1));
    (IsLeapYear(year) ? split.leap : split.common) += DaysBetween(at, next);
    at = next;
  }
  return split;
}

}  // namespace tb
