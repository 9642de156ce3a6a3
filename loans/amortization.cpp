// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/amortization.h"

#include "loans/loan_month.h"

namespace tb {
namespace {

using Ext = long double;

struct RunResult {
  float totalInterest = 0;
  float lastPayment = 0;
  int k = 1;
};

// The month-by-month run shared by the table and the totals. With `stopAtFinal`
// the run ends at payment n or at the first balance of 0 or less, and that
// month is the final row; `rows`, when given, receives every row.
RunResult Run(const LoanFigures& fig, bool stopAtFinal, std::vector<AmortRow>* rows) {
  const MonthlyInterest monthlyInterest(fig.rate);
  float balance = fig.amount;
  float equity = 0;
  float interestYtd = 0;
  RunResult out;
  int16_t month = fig.firstMonth;
  int16_t year = fig.firstYear;
  for (; out.k <= fig.term; ++out.k) {
    const float interest = monthlyInterest.Of(balance);
    const float addition = AdditionalPrincipal(fig, month, year);
    const float principal = StoredSum(fig.payment, interest, addition);
    const float previousBalance = balance;
    balance = static_cast<float>(Ext(balance) - principal);
    interestYtd = static_cast<float>(Ext(interestYtd) + interest);
    out.totalInterest = static_cast<float>(Ext(out.totalInterest) + interest);
    equity = static_cast<float>(Ext(equity) + principal);

    if (stopAtFinal && (out.k == fig.term || balance <= 0)) {
      // The last payment is the balance before it plus this month's interest.
      out.lastPayment = static_cast<float>(Ext(principal) + interest + balance);
      if (rows)
        rows->push_back({month, year, previousBalance, interest, interestYtd, 0, fig.amount});
      return out;
    }
    if (rows) rows->push_back({month, year, principal, interest, interestYtd, balance, equity});

    // The interest of the year restarts after each December.
    if (month == 12) {
      interestYtd = 0;
      month = 0;
      year = static_cast<int16_t>(year + 1);
    }
    month = static_cast<int16_t>(month + 1);
  }
  return out;
}

}  // namespace

LoanFigures ReadLoanFigures(const LoanAmortReader& reader) {
  LoanFigures f;
  f.payment = reader.Payment();
  f.amount = reader.Amount();
  f.rate = reader.Rate();
  f.term = reader.Term();
  f.firstMonth = reader.FirstMonth();
  f.firstYear = reader.FirstYear();
  f.monthly = reader.Monthly();
  f.monthlyMonth = reader.MonthlyMonth();
  f.monthlyYear = reader.MonthlyYear();
  f.annual = reader.Annual();
  f.annualMonth = reader.AnnualMonth();
  f.annualYear = reader.AnnualYear();
  f.oneTime = reader.OneTime();
  f.oneTimeMonth = reader.OneTimeMonth();
  f.oneTimeYear = reader.OneTimeYear();
  return f;
}

bool AmortGuardHolds(const LoanFigures& f) {
  return f.term != 0 && f.rate != 0 && f.payment != 0 && f.amount != 0;
}

float AdditionalPrincipal(const LoanFigures& f, int16_t month, int16_t year) {
  if (month == f.oneTimeMonth && year == f.oneTimeYear) return f.oneTime;
  if (month == f.annualMonth && year >= f.annualYear) return f.annual;
  if (year > f.monthlyYear || (year == f.monthlyYear && month >= f.monthlyMonth)) return f.monthly;
  return 0;
}

AmortTable ComputeAmortSchedule(const LoanFigures& figures, ReportKind kind) {
  AmortTable out;
  const bool rowsMade = kind == ReportKind::Print || AmortGuardHolds(figures);
  const RunResult run = Run(figures, rowsMade, rowsMade ? &out.rows : nullptr);
  out.totalInterest = run.totalInterest;
  out.lastPayment = run.lastPayment;
  if (kind == ReportKind::Print && out.lastPayment < 0.2) out.lastPayment = 0;
  out.actualTerm = run.k;
  return out;
}

AmortTotals ComputeAmortTotals(const LoanFigures& figures) {
  const RunResult run = Run(figures, AmortGuardHolds(figures), nullptr);
  return {run.totalInterest, run.k};
}

}  // namespace tb
