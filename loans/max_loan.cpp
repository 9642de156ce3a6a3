// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/max_loan.h"

#include <cmath>
#include <limits>

namespace tb {
namespace {

using L = long double;
using S = LoanStep;

// Finds a loan by trial. ComputeMaxLoan turns the figures into a monthly payment and a first
// guess, then alternates between BalanceAfterTerm, which pays the loan down month by month, and
// AdjustLoan, which moves it by the step tables according to the balance left. For a positive
// loan, a positive balance lowers it and a negative one raises it, until the balance falls inside
// a window fixed at the start. Sums run in long double and are stored as float at set points, so
// regrouping an expression or dropping a cast can change the loan found.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Rows share their boundaries (25,000 is in two rows), and both apply there.
constexpr LoanStepRow kLarge[] = {
    {1250000, false, kInf, false, S::Divide, 1.1},
    {450000, false, 1250000, true, S::Divide, 1.01},
    {150000, false, 450000, true, S::Divide, 1.005},
    {25000, true, 150000, true, S::Divide, 1.002},
    {10000, true, 25000, true, S::Divide, 1.001},
    {1000, true, 10000, true, S::Divide, 1.0001},
    {500, true, 1000, true, S::Subtract, 50},
    {100, true, 500, true, S::Subtract, 10},
    {50, true, 100, true, S::Subtract, 5},
    {25, true, 50, true, S::Subtract, 1},
    {2, false, 25, true, S::Subtract, 0.5},
    {0, false, 2, true, S::Subtract, 0.01},
    {-kInf, false, -1250000, false, S::Multiply, 1.1},
    {-1250000, true, -450000, false, S::Multiply, 1.01},
    {-450000, true, -150000, false, S::Multiply, 1.005},
    {-150000, true, -25000, true, S::Multiply, 1.002},
    {-25000, true, -10000, true, S::Multiply, 1.001},
    {-10000, true, -1000, true, S::Multiply, 1.0001},
    {-1000, true, -500, true, S::Add, 50},
    {-500, true, -100, true, S::Add, 10},
    {-100, true, -50, true, S::Add, 5},
    {-50, true, -25, true, S::Add, 1},
    {-25, true, -2, false, S::Add, 0.5},
    {-2, true, 0, false, S::Add, 0.01},
};

// Shared ends apply twice here too: a balance of exactly 1,000 first divides the loan by 1.001 and
// then takes off 25, so 100,000 becomes about 99,875.10. Row order therefore matters.
constexpr LoanStepRow kSmall[] = {
    {30000, false, kInf, false, S::Divide, 1.05},
    {10000, false, 30000, true, S::Divide, 1.01},
    {1000, true, 10000, true, S::Divide, 1.001},
    {500, true, 1000, true, S::Subtract, 25},
    {100, true, 500, true, S::Subtract, 10},
    {50, true, 100, true, S::Subtract, 5},
    {25, true, 50, true, S::Subtract, 1},
    {2, false, 25, true, S::Subtract, 0.5},
    {0, false, 2, true, S::Subtract, 0.01},
    {-kInf, false, -30000, false, S::Multiply, 1.05},
    {-30000, true, -10000, false, S::Multiply, 1.01},
    {-10000, true, -1000, true, S::Multiply, 1.001},
    {-1000, true, -500, true, S::Add, 25},
    {-500, true, -100, true, S::Add, 10},
    {-100, true, -50, true, S::Add, 5},
    {-50, true, -25, true, S::Add, 1},
    {-25, true, -2, false, S::Add, 0.5},
    {-2, true, 0, false, S::Add, 0.01},
};

constexpr float kLargeLoan = 250000;
// A first balance above this gets the wide window for the whole search.
constexpr float kWideWindowBalance = 200000;

bool Holds(const LoanStepRow& row, float x) {
  // The infinite ends are exclusive, so an infinite balance matches no row, and neither does NaN.
  // A balance of 0 matches none either and leaves the loan as it is.
  const bool aboveLow = row.lowIncluded ? x >= row.low : x > row.low;
  const bool belowHigh = row.highIncluded ? x <= row.high : x < row.high;
  return aboveLow && belowHigh;
}

float Move(float loan, const LoanStepRow& row) {
  switch (row.step) {
    case S::Divide:
      return static_cast<float>(static_cast<L>(loan) / row.amount);
    case S::Multiply:
      return static_cast<float>(static_cast<L>(loan) * row.amount);
    case S::Subtract:
      return static_cast<float>(static_cast<L>(loan) - row.amount);
    case S::Add:
      return static_cast<float>(static_cast<L>(loan) + row.amount);
  }
  return loan;
}

}  // namespace

std::span<const LoanStepRow> LargeLoanSteps() { return kLarge; }
std::span<const LoanStepRow> SmallLoanSteps() { return kSmall; }

// Term 0 still pays one month, because the first month stands outside the loop. With a loan of
// 100,000 at 6 percent and a payment of 600, interest is 500, principal 100 and the balance
// 99,900.
float BalanceAfterTerm(float loan, float payment, float rate, int16_t term) {
  // The first month's interest is on the loan, every later month's on the
  // balance; each month's interest, principal and balance are stored.
  float interest = static_cast<float>(((static_cast<L>(loan) * rate) / 100) / 12);
  float principal = static_cast<float>(static_cast<L>(payment) - interest);
  float balance = static_cast<float>(static_cast<L>(loan) - principal);
  const int months = term * 12;
  for (int k = 2; k <= months; ++k) {
    interest = static_cast<float>(((static_cast<L>(rate) / 100) * balance) / 12);
    principal = static_cast<float>(static_cast<L>(payment) - interest);
    balance = static_cast<float>(static_cast<L>(balance) - principal);
  }
  return balance;
}

float AdjustLoan(float loan, float balance) {
  // The table is chosen once, from the loan as it comes in; a move that carries the loan across
  // 250,000 does not switch tables halfway. Exactly 250,000 uses the small table.
  const bool large = loan > kLargeLoan || loan < -kLargeLoan;
  for (const LoanStepRow& row : large ? LargeLoanSteps() : SmallLoanSteps())
    if (Holds(row, balance)) loan = Move(loan, row);
  return loan;
}

float MaxPitiPayment(float debt, float income, float ratio) {
  return static_cast<float>((static_cast<L>(ratio) * income) / 12 - debt);
}

float RepaidLoan(float payment, float rate, int16_t term) {
  const double months = 12.0 * term;
  // A zero rate would divide by zero below. Without interest, 1,000 a month over 10 years repays
  // 120,000.
  if (rate == 0) return static_cast<float>(static_cast<double>(payment) * months);
  const double monthly = static_cast<double>(rate) / 1200;
  return static_cast<float>(static_cast<double>(payment) * (1 - std::pow(1 + monthly, -months)) /
                            monthly);
}

MaxLoan ComputeMaxLoan(float debt, float income, float ratio, float rate, int16_t term) {
  MaxLoan result;
  result.piti = MaxPitiPayment(debt, income, ratio);
  // Debt 1,000, income 60,000 and ratio 0.5 give a piti of 1,500, a payment of 1,250 and a first
  // guess of 93,750.
  result.payment = static_cast<float>(static_cast<L>(result.piti) / 1.2);
  float loan = static_cast<float>(75 * static_cast<L>(result.payment));
  float balance = loan;
  // Chosen from the first guess and not revised as the loan moves: a payment of 2,000 guesses
  // 150,000 and must end within 1 of zero, one of 3,000 guesses 225,000 and must end within 10.
  const float window = balance > kWideWindowBalance ? 10 : 1;
  int pass = 0;
  while (balance < -window || balance > window) {
    if (++pass == kMaxLoanPassLimit) break;
    balance = BalanceAfterTerm(loan, result.payment, rate, term);
    // The loan is moved before the loop tests the balance, so the pass that ends the search still
    // applies its step: 0.01 for a balance up to 2, 0.5 for one between 2 and 10.
    loan = AdjustLoan(loan, balance);
  }
  // A search that reaches its pass limit has been alternating between two
  // loans on either side of its window, neither of which the payment
  // repays: the loan is then the one that the payment repays exactly.
  if (pass == kMaxLoanPassLimit) loan = RepaidLoan(result.payment, rate, term);
  result.loan = loan;
  // At the limit the counter stands at 500, but that pass was never simulated.
  result.passes = pass == kMaxLoanPassLimit ? pass - 1 : pass;
  return result;
}

}  // namespace tb
