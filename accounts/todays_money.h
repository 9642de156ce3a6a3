// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Today's money: the one rule by which a figure at the end of year t (month
// m: t = m/12) is shown as what it is worth now, and the pieces that every
// account's screen, print, save and chart add when the user asks for it.
// The figure is taken as the table shows it (to cents), divided by
// (1 + i/100)^t with i the yearly inflation, and rounded to cents once. A
// report that shows it says so in a line of its own. Nothing here is added
// unless asked: without a rate every piece is empty and the report's bytes
// stay as they were.
#pragma once

#include <string>

#include "accounts/account_form.h"
#include "output/report_inputs.h"
#include "storage/calculator.h"

namespace tb {

// The column's title, as the table's heading shows it and CSV's header.
inline constexpr const char* kTodaysMoneyTitle = "Today's money:";

// `nominal` (the figure as the table shows it, to cents) at the end of year
// `years` in today's money at `inflation` percent a year, rounded to cents.
double TodaysMoney(double nominal, double years, double inflation);

// The same, from the float that the table formats with "%.2f", as that
// table's own "%.2f" shows it.
std::string TodaysMoneyText(float balance, double years, double inflation);

// A rate of inflation is above this: at -100 % the divisor is 0, and a cent
// above it every figure after a year has hundreds of digits.
inline constexpr double kLowestInflation = -99.99;

// What the rule makes of a rate typed as text.
enum class InflationCheck {
  Taken,      // a figure the rule takes
  NoRate,     // no decimal figure, or one at or below kLowestInflation
  Overflows,  // a figure whose divisor over the longest table overflows, or
              // under which the largest figure a table holds does
};

// Checks `text` as a rate of inflation, and where it is Taken puts it into
// `inflation`: a decimal figure above kLowestInflation at which every figure
// that any account's table can hold (below the balance limit, over the pay-
// out's printout of 100 years) stays a finite figure in today's money, and
// the divisor a finite one, so that no table shows "inf" or a divisor's
// overflow as 0.00.
InflationCheck CheckInflation(const std::string& text, double* inflation);

// Whether `text` is a rate of inflation the rule takes (CheckInflation gives
// Taken).
bool ParseInflation(const std::string& text, double* inflation);

// The pieces an account adds when `options` asks for today's money; each
// gives back its input unchanged (or nothing) otherwise.
//
// The report's table titles with the column's title after them.
std::string TodaysMoneyTitles(const char* titles, const ReportOptions& options);
// A report row (ending in "\n") with the row's figure in today's money after
// it, right-aligned under the title that TodaysMoneyTitles(titles) added.
std::string TodaysMoneyRow(std::string line, const char* titles, double years, float balance,
                           const ReportOptions& options);
// The rule line and a blank line, for under the report's parameter line.
std::string TodaysMoneyRuleLines(const ReportOptions& options);
// A table item with the row's figure in today's money as one more cell.
std::string TodaysMoneyItem(std::string item, double years, float balance,
                            const ReportOptions& options);
// The schedule's rule line and the chart's dashed line from the balance
// line it already holds (its first line series, x in years or, where
// `monthly`, in months). Call once the rows are in.
void AddTodaysMoney(ScheduleScreen& screen, RowPeriod rows, const ReportOptions& options);

}  // namespace tb
