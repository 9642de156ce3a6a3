// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan's payment-by-payment table: the figures it is computed from
// (`LoanFigures`), one dated row (`AmortRow`), and the month-by-month run with
// the additional principal (`ComputeAmortSchedule`). It does not format
// anything; the report texts are in amortization_report.h.
#pragma once

#include <cstdint>
#include <vector>

#include "loans/loan_input.h"
#include "storage/calculator.h"

namespace tb {

struct LoanFigures {
  float payment = 0;  // PAYM
  float amount = 0;   // A
  float rate = 0;     // r, percent a year
  int16_t term = 0;   // n, months
  int16_t firstMonth = 0;
  int16_t firstYear = 0;
  float monthly = 0;  // MON, from MONm/MONy on
  int16_t monthlyMonth = 0;
  int16_t monthlyYear = 0;
  float annual = 0;  // ANN, in ANNm of every year from ANNy on
  int16_t annualMonth = 0;
  int16_t annualYear = 0;
  float oneTime = 0;  // ONE, in ONEm/ONEy only
  int16_t oneTimeMonth = 0;
  int16_t oneTimeYear = 0;
};

struct AmortRow {
  int16_t month = 0;  // 1 to 12
  int16_t year = 0;
  float principal = 0;
  float interest = 0;
  float interestYtd = 0;
  float balance = 0;
  float equity = 0;
};

struct AmortTable {
  std::vector<AmortRow> rows;
  float lastPayment = 0;    // 0 when no final row was reached
  float totalInterest = 0;  // the interest of every month run
  int actualTerm = 1;       // the payment number of the final row
};

// The figures as the input dialog's getters give them.
LoanFigures ReadLoanFigures(const LoanAmortReader& reader = LoanAmortReader());

// Term, rate, payment and amount all non-zero: only then do the screen and the
// saved file show anything.
bool AmortGuardHolds(const LoanFigures& figures);

// The additional principal of one month: the one-time amount in its month,
// else the annual amount in its month from its year on, else the monthly
// amount from its month and year on, else nothing. Never two at once.
float AdditionalPrincipal(const LoanFigures& figures, int16_t month, int16_t year);

// The table for one report. Rows are made when the guard holds, and always for
// the printout, which also shows a last payment below 0.20 as 0.
AmortTable ComputeAmortSchedule(const LoanFigures& figures, ReportKind kind);

// The same run without rows: the total interest and the payment number at
// which the loan stopped (the run stops early only when the guard holds).
struct AmortTotals {
  float totalInterest = 0;
  int stoppedAt = 1;
};
AmortTotals ComputeAmortTotals(const LoanFigures& figures);

}  // namespace tb
