// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The home loan qualifier's search for the largest loan that a fixed monthly
// payment repays over the term: a first guess of 75 payments, then passes
// that simulate the term and move the loan by the step tables until the
// balance left lies in the window (or, where it never does within its pass
// limit, the loan the payment repays exactly). Pure arithmetic in single-precision
// figures; it knows nothing of boxes, messages or texts.
#pragma once

#include <cstdint>
#include <span>

namespace tb {

// How a step-table row moves the loan.
enum class LoanStep { Divide, Multiply, Subtract, Add };

// One row: when the balance X lies between `low` and `high` (each end
// inclusive or not; the open ends are infinite), the loan is moved by
// `amount` as `step` says.
struct LoanStepRow {
  double low;
  bool lowIncluded;
  double high;
  bool highIncluded;
  LoanStep step;
  double amount;
};

// The tables for a loan above 250,000 or below -250,000 (large), and for any
// other loan (small), in the order their rows are tried.
std::span<const LoanStepRow> LargeLoanSteps();
std::span<const LoanStepRow> SmallLoanSteps();

// The balance left after `term` years of `payment` a month on `loan` at
// `rate` percent: positive when the loan is too large for the payment.
float BalanceAfterTerm(float loan, float payment, float rate, int16_t term);

// One pass's adjustment: every row of the loan's table whose condition holds
// for `balance` moves the loan in turn, the loan stored after each move.
float AdjustLoan(float loan, float balance);

inline constexpr int kMaxLoanPassLimit = 500;  // the 500th pass is not made

struct MaxLoan {
  float piti = 0;     // the largest payment with taxes and insurance
  float payment = 0;  // the largest principal-and-interest payment (PI)
  float loan = 0;     // the loan of the last pass, or RepaidLoan at the limit
  int passes = 0;     // passes made, at most 499
};

// The loan that `payment` a month repays exactly over `term` years at `rate`
// percent, P x (1 - (1 + R/1200)^-12T) / (R/1200) in double (P x 12T at a
// rate of 0), stored as a float: where the search ends at its pass limit.
float RepaidLoan(float payment, float rate, int16_t term);

// The payments from debt D, income Inc and ratio Q, then the search over
// the loan at rate R for T years. The figures are taken as the checks
// passed them; nothing is checked here.
MaxLoan ComputeMaxLoan(float debt, float income, float ratio, float rate, int16_t term);

// The largest payment with taxes and insurance, (Q x Inc) / 12 - D, in one
// extended-precision expression stored once; negative when the debt is more
// than the ratio allows.
float MaxPitiPayment(float debt, float income, float ratio);

}  // namespace tb
