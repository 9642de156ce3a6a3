// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_payment.h"

#include "loans/loan_input.h"
#include "loans/loan_month.h"
#include "storage/figures.h"

namespace tb {
namespace {

namespace f = loan_field;

// Every product, quotient and sum is formed in extended precision and stored
// to float where the figure is kept; the stores decide the last cent.
using Ext = long double;

// The search reads the term and the rate from fewer characters than the checks.
constexpr std::size_t kSearchChars = 5;

// The tolerance of a pass, as a share of the payment.
double PassTolerance(int pass) {
  double tol = 0.005;
  if (pass >= 200) tol = 0.08;
  if (pass >= 300) tol = 0.012;
  if (pass >= 500) tol = 0.02;
  if (pass >= 600) tol = 0.04;
  if (pass >= 700) tol = 0.5;
  if (pass >= 800) tol = 0.9;
  return tol;
}

// Moves the principal part P of the first payment towards the amount A from
// the principal X repaid by the last pass. Every line whose condition holds
// applies, in this order, and P is stored after each change.
float AdjustPrincipal(float P, Ext X, Ext A) {
  auto add = [&P](bool when, double step) {
    if (when) P = static_cast<float>(Ext(P) + step);
  };
  auto times = [&P](bool when, double factor) {
    if (when) P = static_cast<float>(Ext(P) * factor);
  };
  auto divide = [&P](bool when, double divisor) {
    if (when) P = static_cast<float>(Ext(P) / divisor);
  };
  add(X < A, 0.01);
  times(X < 0.9999 * A, 1.0001);
  times(X < 0.9995 * A, 1.0005);
  times(X < 0.999 * A, 1.001);
  times(X < 0.985 * A, 1.001);
  times(X < 0.97 * A, 1.005);
  times(X < 0.9 * A, 1.01);
  times(X < 0.8 * A, 1.1);
  times(X < 0.5 * A, 2);
  add(X > A, -0.01);
  divide(X > 1.001 * A, 1.001);
  divide(X > 1.01 * A, 1.005);
  divide(X > 1.1 * A, 1.1);
  divide(X > 1.2 * A, 1.2);
  divide(X > 1.5 * A, 1.5);
  divide(X > 2 * A, 2);
  divide(X > 5 * A, 10);
  return P;
}

}  // namespace

PaymentSearchResult SearchPayment(float A, int16_t term, float r) {
  const int n = term == 0 ? 1 : term;
  const MonthlyInterest monthly(r);

  float P = static_cast<float>(Ext(A) / n * (r >= 12 ? 0.1 : 0.7));
  P = RoundToCents(P);
  const float I1 = RoundToCents(monthly.Of(A));

  float T = static_cast<float>(Ext(I1) + P);
  float PAY = T;
  float X = P;
  double tol = 0.005;
  float lower = static_cast<float>(Ext(A) - tol * Ext(PAY));
  float upper = static_cast<float>(Ext(A) + tol * Ext(PAY));

  PaymentSearchResult result;
  result.found = true;
  int pass = 0;
  while (X < lower || X > upper) {
    ++pass;
    tol = PassTolerance(pass);
    if (pass >= kPaymentSearchPassLimit) {
      result.found = false;
      break;
    }
    P = AdjustPrincipal(P, X, A);

    // One run of the loan with the level payment P + I1: the interest falls
    // each month by what the principal rises.
    float B = static_cast<float>(Ext(A) - P);
    X = P;
    T = RoundToCents(static_cast<float>(Ext(P) + I1));
    PAY = T;
    float prevInterest = I1;
    float prevPrincipal = P;
    for (int k = 2; k <= n; ++k) {
      const float interest = monthly.Of(B);
      const float principal = StoredSum(prevInterest, interest, prevPrincipal);
      B = static_cast<float>(Ext(B) - principal);
      X = static_cast<float>(Ext(X) + principal);
      prevInterest = interest;
      prevPrincipal = principal;
    }
    lower = static_cast<float>(Ext(A) - tol * Ext(PAY));
    upper = static_cast<float>(Ext(A) + tol * Ext(PAY));
    result.passes = pass;
  }

  if (Ext(X) < Ext(A) - 10) T = static_cast<float>(Ext(T) + 0.01);
  if (Ext(X) > Ext(A) + 10) T = static_cast<float>(Ext(T) - 0.01);
  result.payment = T;
  return result;
}

float AddInterimInterest(float amount, float rate, float days) {
  const float t1 = static_cast<float>(Ext(days) / 365);
  const float t2 = static_cast<float>(Ext(rate) / 100);
  const float interest = static_cast<float>(Ext(t1) * t2 * amount);
  return static_cast<float>(Ext(amount) + interest);
}

std::vector<std::string> CheckLoanFigures(const std::vector<std::string>& texts) {
  const int16_t term = CheckCount(texts.at(f::kTerm));
  const float amount = CheckFigure(texts.at(f::kAmount));

  std::vector<std::string> messages;
  auto refuse = [&](bool failed, const char* message) {
    if (failed) messages.emplace_back(message);
  };
  refuse(term > loan_limit::kTerm, "Term cannot exceed 360 months!");
  refuse(CheckFigure(texts.at(f::kRate)) > loan_limit::kRate, "Interest cannot exceed 20%!");
  refuse(amount > loan_limit::kAmount, "Loans cannot exceed $10 million!");
  refuse(term >= 180 && amount < 10000, "15 and 30 year loans cannot be for less than $10,000.");
  refuse(CheckCount(texts.at(f::kFirstMonth)) > 12, "You can't have a month greater than 12!");
  refuse(CheckCount(texts.at(f::kFirstYear)) > 3000, "Year cannot exceed 3000.");
  refuse(CheckCount(texts.at(f::kDays)) > loan_limit::kDays, "Number of days cannot exceed 366.");
  return messages;
}

PaymentCalculation CalculatePayment(const std::vector<std::string>& texts) {
  PaymentCalculation out;
  out.messages = CheckLoanFigures(texts);
  if (!out.messages.empty()) {
    out.failed = true;
    return out;
  }

  float amount = CheckFigure(texts.at(f::kAmount));
  const int16_t term = TextToCount(Prefix(texts.at(f::kTerm), kSearchChars));
  const float rate = TextToFigure(Prefix(texts.at(f::kRate), kSearchChars));
  const float days = CheckFigure(texts.at(f::kDays));

  // The revised balance stays in the amount box, so a second press adds the
  // interest of the days once more.
  if (days != 0) {
    amount = AddInterimInterest(amount, rate, days);
    out.amountText = Format("%.2f", static_cast<double>(amount));
  }

  const PaymentSearchResult search = SearchPayment(amount, term, rate);
  if (!search.found) {
    out.messages.emplace_back(
        "Tallybrook cannot calculate the payment for the given data.  Please re-enter.");
    out.failed = true;
    return out;
  }
  out.paymentText = Format("%.2f", static_cast<double>(search.payment));
  return out;
}

}  // namespace tb
