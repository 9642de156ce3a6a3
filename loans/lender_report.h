// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The texts of a loan under lender's terms: its schedule as the screen's
// items, the printout and the saved file (the rows under the titles Date,
// Payment, Interest, Principal, Lump sum and Balance, their totals under
// them, the terms named in the title), the comparison's ten boxes, and the
// payoff's two lines. Amounts are whole cents written with two decimals and
// no separators, the same under every locale. It computes nothing itself;
// lender_schedule.h does.
#pragma once

#include <string>
#include <vector>

#include "loans/lender_schedule.h"

namespace tb {

// The schedule's column titles, and the cells of one row as the CSV and the
// screen give them (an empty lump sum where there is none).
inline constexpr const char* kLenderColumns[] = {"Date",      "Payment",  "Interest",
                                                 "Principal", "Lump sum", "Balance"};
std::vector<std::string> LenderRowCells(const LenderRow& row);

// "Loan Amortization Schedule (actual/365, biweekly)".
std::string LenderScheduleTitle(const LenderSchedule& schedule);

// The screen: "100\t" the title; "102\t" term, rate, payment, amount; a
// "101\t" item for each row and one of the totals ("Total", the payments,
// the interest, the lump sums); then "108\t" the last payment, "106\t" the
// number of payments and "107\t" the total interest.
std::string LenderScreenReport(const LenderSchedule& schedule);

// What Save writes: the title, the loan's figures, the rows under their
// titles, a blank line and the totals.
std::string LenderSaveReport(const LenderSchedule& schedule);

// What Print sends: the same, in pages of 60 lines with the column titles
// at the head of each, the last page filled with blank lines.
std::string LenderPrintReport(const LenderSchedule& schedule);

struct LenderBox {
  int id;
  std::string text;
};

// The additional principal comparison's ten boxes in the order that the
// dialog writes them (103, 101, 104, 102, 107, 108, 111, 112, 105, 106):
// `plain` is the loan under the same terms without its additional
// principal and lump sums, `added` with them. The terms in years are the
// term's months over 12, and the payments made over the payments a year,
// each rounded to the cent half away from zero.
std::vector<LenderBox> LenderComparisonBoxes(const LenderSchedule& plain,
                                             const LenderSchedule& added);

// "Payoff on 2027-02-11: 99673.17\nInterest per day: 16.36\n".
std::string PayoffLines(Date date, const LenderPayoff& payoff);

}  // namespace tb
