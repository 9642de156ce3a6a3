// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What Solve for... and the what-if grids compute of a loan under the
// lender's terms: each outcome is read from the lender's own schedule
// (RunLenderTerms), never from a formula of its own. The figures that they
// vary are the loan's boxes and, after them, the amount of one dated lump
// sum (the form's "lump" box), so that the solver and the grids search it
// as they search a box. The outcomes of these declarations have no value
// function: the terms are not in the box texts, so they are computed by the
// evaluator that LenderEvaluator makes, which carries its own copy of the
// terms. It shows no message and touches no file.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/solver.h"
#include "loans/lender_date.h"
#include "loans/lender_schedule.h"
#include "loans/loan_input.h"
#include "storage/calculator.h"

namespace tb {

// The loan's sixteen boxes, then the amount of one dated lump sum of the
// terms: the box that `lump` names in a solve or a grid.
inline constexpr std::size_t kLenderLumpField = std::size(kLoanFields);
const InputForm& LenderSolveForm();

// The loan ("loan"), its schedule ("amortization") or the comparison
// ("comparison") as a solve or a grid under the terms sees it: the same key
// and title, the lender's form, the same boxes to vary and the lump sum's
// amount, and the outcomes under the terms. nullptr for any other key.
const Calculator* LenderSolveCalculator(std::string_view key);

// The outcomes under the terms (every one of a LenderSolveCalculator's is
// one of these), each from the schedule:
//   payoff        the payoff amount on the date of the terms' payoff-on
//                 (PayoffOn); no value without that date;
//   payment       the first payment's amount (the level payment, or the one
//                 given);
//   interest      the total interest of the rows;
//   payments      the payments made (a holiday is no payment);
//   last-payment  the last row's payment;
//   months-saved  LenderMonthsSaved.
std::optional<double> LenderOutcomeOf(std::string_view key, const LenderSchedule& schedule);

// The loan that months saved are counted against: the same loan paid monthly
// without its additional principal and its lump sums, under the same basis,
// compounding, rounding, dates and rate changes. Paid monthly itself, it
// keeps its given payment and its holidays; paid at another frequency, a
// given payment and the holidays are this frequency's, so the monthly loan
// pays its own level payment and takes no holiday.
LenderLoan MonthlyPlainLoan(const LenderLoan& loan);

// Whole months from `from` to `to`: the most m for which `from` plus m months
// (on its day of the month, or the month's last day where it has none) is on
// or before `to`; when `to` comes first, the same count from `to` to `from`,
// below zero.
int WholeMonthsBetween(Date from, Date to);

// The months saved by the schedule: the whole months (WholeMonthsBetween)
// from its last payment's date to the last payment's date of
// MonthlyPlainLoan's schedule; below zero where it ends later. No value
// where that loan is refused.
std::optional<int> LenderMonthsSaved(const LenderSchedule& schedule);

// The outcome `outcome` (one of a LenderSolveCalculator's) of the lender
// form's texts under `terms`: the loan's boxes as the user left them (an
// empty payment box is the level payment under the terms) and, where
// `lump` names one of the terms' lump sums, its amount from the text of
// kLenderLumpField. No value where the schedule is refused.
std::optional<double> LenderOutcomeValue(const Outcome& outcome,
                                         const std::vector<std::string>& texts,
                                         const LenderTerms& terms, std::optional<std::size_t> lump);

// The same as an evaluator for the solver and the grids, with its own copy
// of the terms.
OutcomeEvaluator LenderEvaluator(const Outcome& outcome, const LenderTerms& terms,
                                 std::optional<std::size_t> lump);

// The lump sum that `name` ("lump" or "lump@YYYY-MM-DD") means among the
// terms' lump sums: "lump" the one given, "lump@DATE" the one of that date.
// Returns its index, or sets `fault` (there is none, or several that the
// name does not tell apart).
std::optional<std::size_t> NamedLump(const LenderTerms& terms, std::string_view name,
                                     std::string& fault);

// What the grid's report says of the terms: the schedule's title words
// ("actual/365, biweekly, 1 lump sum").
std::string LenderTermsWords(const LenderTerms& terms);

}  // namespace tb
