// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The lender's calendar: strict YYYY-MM-DD, days that exist, months stepped
// to a month's last day, the 30/360 US day count and the split of a period
// by the length of its years.
#include "loans/lender_date.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

Date D(const char* text) { return Date::Of(*ParseIsoDate(text)); }

TEST(LenderDate, ReadsOnlyYyyyMmDd) {
  EXPECT_EQ(ParseIsoDate("2027-02-28"), (CivilDate{2027, 2, 28}));
  // Well formed, though no such day: the check refuses it, not the reader.
  EXPECT_EQ(ParseIsoDate("2027-02-30"), (CivilDate{2027, 2, 30}));
  for (const char* text : {"2027-2-28", "2027/02/28", "27-02-28", "2027-02-28 ", "2027-02-2x", "",
                           "02.03.2027", "+027-02-28", "2027-02-280"})
    EXPECT_FALSE(ParseIsoDate(text)) << text;
}

TEST(LenderDate, KnowsWhichDaysExist) {
  EXPECT_TRUE(IsRealDay({2028, 2, 29}));
  EXPECT_FALSE(IsRealDay({2027, 2, 29}));
  EXPECT_FALSE(IsRealDay({2100, 2, 29}));  // not a leap year: divisible by 100
  EXPECT_TRUE(IsRealDay({2000, 2, 29}));   // divisible by 400
  EXPECT_FALSE(IsRealDay({2027, 4, 31}));
  EXPECT_FALSE(IsRealDay({2027, 13, 1}));
  EXPECT_FALSE(IsRealDay({2027, 0, 1}));
  EXPECT_FALSE(IsRealDay({2027, 1, 0}));
}

TEST(LenderDate, CountsDaysAcrossYearsAndCenturies) {
  struct Case {
    const char *from, *to;
    int days;
  };
  const Case cases[] = {
      {"1970-01-01", "1970-01-02", 1},
      {"2027-01-01", "2028-01-01", 365},
      {"2028-01-01", "2029-01-01", 366},
      {"1900-01-01", "2000-01-01", 36524},  // 1900 is no leap year
      {"2000-01-01", "2100-12-31", 36889},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysBetween(D(c.from), D(c.to)), c.days) << c.from << " " << c.to;
    EXPECT_EQ(IsoText(D(c.from).PlusDays(c.days)), c.to);
  }
}

TEST(LenderDate, StepsByMonthsToTheMonthsLastDay) {
  struct Case {
    int year, month, months, day;
    const char* date;
  };
  const Case cases[] = {
      {2027, 1, 1, 31, "2027-02-28"},  {2028, 1, 1, 31, "2028-02-29"},
      {2027, 1, 2, 31, "2027-03-31"},  {2027, 1, 3, 31, "2027-04-30"},
      {2027, 1, -1, 31, "2026-12-31"}, {2027, 3, -1, 30, "2027-02-28"},
      {2027, 12, 1, 15, "2028-01-15"}, {2027, 1, -13, 1, "2025-12-01"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsoText(MonthDay(c.year, c.month, c.months, c.day)), c.date)
        << c.year << "-" << c.month << " + " << c.months;
}

TEST(LenderDate, CountsThirtyThreeSixtyByTheUsRule) {
  struct Case {
    const char *from, *to;
    int days;
  };
  const Case cases[] = {
      {"2027-01-15", "2027-02-15", 30},
      // From the 31st: D1 becomes 30; to the 28th of February (D1 was not
      // February's last) D2 stays 28: 30 x 1 + (28 - 30) = 28.
      {"2027-01-31", "2027-02-28", 28},
      // D1 31 becomes 30, then D2 31 becomes 30: 30.
      {"2027-07-31", "2027-08-31", 30},
      {"2027-03-31", "2027-04-30", 30},
      // From February's last day: D1 becomes 30; the 28th of March stays:
      // 30 + (28 - 30) = 28; the 31st of March becomes 30: 30.
      {"2027-02-28", "2027-03-28", 28},
      {"2027-02-28", "2027-03-31", 30},
      // February's last day to February's last day: both 30, a year.
      {"2028-02-29", "2029-02-28", 360},
      // To February's last day from a day that is not: D2 stays 28.
      {"2027-01-28", "2027-02-28", 30},
      // D2 31 stays where D1 is not 30 then.
      {"2027-01-29", "2027-01-31", 2},
      // The 29th of February of a leap year is its last day; the 28th is not.
      {"2028-02-28", "2028-03-28", 30},
      {"2028-02-29", "2028-03-29", 29},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Days360(D(c.from), D(c.to)), c.days) << c.from << " " << c.to;
}

TEST(LenderDate, SplitsAPeriodByTheLengthOfItsYears) {
  struct Case {
    const char *from, *to;
    int64_t common, leap;
  };
  const Case cases[] = {
      // 15 December 2027 to 15 January 2028: 17 days of 2027, 14 of 2028.
      {"2027-12-15", "2028-01-15", 17, 14},
      {"2028-02-01", "2028-03-01", 0, 29},
      {"2027-02-01", "2027-03-01", 28, 0},
      // 214 days of 2027 from June on and 151 of 2029 before June; all of 2028.
      {"2027-06-01", "2029-06-01", 214 + 151, 366},
      {"2027-06-01", "2027-06-01", 0, 0},
  };
  for (const Case& c : cases) {
    const YearSplit split = SplitByYear(D(c.from), D(c.to));
    EXPECT_EQ(split.common, c.common) << c.from << " " << c.to;
    EXPECT_EQ(split.leap, c.leap) << c.from << " " << c.to;
  }
}

}  // namespace
}  // namespace tb
