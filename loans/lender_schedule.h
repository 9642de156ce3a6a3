// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A loan's schedule as a lender computes it: a row for each payment date
// (payment, interest, principal, lump sum, balance, in whole cents), the
// interest of each period its exact value rounded once to the cent, the
// level payment, rate changes, lump sums, the additional principal boxes,
// payment holidays, and the payoff on any date with the interest per day.
// `RunLenderTerms` is the one function from the loan's boxes and the terms
// to the rows or the refusals; the dialogs, the command line, the
// comparison and the statement check all call it. It formats nothing.
//
// Interest is worked exactly: balance x rate / 100 x (a fraction of a year)
// is one quotient of whole numbers (cents, the rate's digits over its power
// of ten, the days over 360, 365 or 365 x 366), rounded once, half away from
// zero. The only doubles are the level payment and the semi-annual rate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "loans/lender_date.h"
#include "loans/lender_terms.h"

namespace tb {

// The payment dates of a frequency from its first payment: monthly on the
// first payment's day (the month's last day where it has none), semi-monthly
// on day d and d + 15 (the month's last day where d + 15 does not exist),
// biweekly and accelerated every 14 days, weekly every 7.
class PaymentCalendar {
 public:
  PaymentCalendar(Frequency frequency, Date first) : frequency_(frequency), first_(first) {}
  // The date of payment `k` (0 the first); payment -1 is the start of a
  // regular first period.
  Date At(int k) const;
  // Whether `date` is one of the payment dates.
  bool Holds(Date date) const;

 private:
  Frequency frequency_;
  Date first_;
};

// The number of level payments of a term of `months`: the months, twice
// them semi-monthly, x 26 / 12 biweekly and x 52 / 12 weekly (rounded to the
// nearest whole number, halves up). Accelerated biweekly has no number: its
// payments go on until the loan is paid.
int PaymentCount(Frequency frequency, int months);

// The level payment in cents of `balance` cents over `payments` at `rate`
// percent a year: balance x i / (1 - (1 + i)^-n) in double, with i the
// regular fraction of the rate for `frequency` (1/12, 1/24, 1/26 or 1/52)
// or, under semi-annual compounding, (1 + r/200)^(1/6) - 1; a value within
// 10^-6 of a whole number of cents is that number, else it is rounded by
// `rounding` (half away from zero, or up to the cent or the dollar). A rate
// of 0 pays balance / n raised to the cent. Never below a cent.
int64_t LevelPayment(int64_t balance, const Decimal& rate, Frequency frequency,
                     Compounding compounding, int payments, PaymentRounding rounding);

// The monthly rate of a yearly rate compounded twice a year.
double SemiAnnualMonthlyRate(const Decimal& rate);

// round(numerator / denominator), half away from zero, of the exact product
// a x b x c over d (all not negative, d below 2^126): the one rounding of
// every interest figure. Saturated at kMaxCents.
int64_t RoundedProduct(unsigned __int128 a, unsigned __int128 b, unsigned __int128 c,
                       unsigned __int128 d);

// The interest in cents of `balance` at `rate` for the days from `from` to
// `to` counted by `basis` (the days over 365 under the monthly basis, which
// counts none): a payoff's interest and the odd days of a first period.
int64_t InterestOfDays(int64_t balance, const Decimal& rate, Basis basis, Date from, Date to);

struct LenderRow {
  Date date;            // the payment's date
  Date start;           // the period's start: the previous payment's, or the first period's
  int64_t payment = 0;  // 0 on a holiday
  int64_t interest = 0;
  int64_t principal = 0;  // payment - interest: the interest, negative, on a holiday
  int64_t lump = 0;       // lump sums and additional principal paid after the principal
  int64_t balance = 0;    // after the payment and the lump sum
  bool holiday = false;
  Decimal rate;  // the period's
};

struct LenderSchedule {
  std::vector<LenderRefusal> refusals;  // nothing else holds when there is one
  LenderLoan loan;
  Date firstStart;           // the first period's start: the loan's date, or one period before
  int64_t levelPayment = 0;  // the first payment's amount, the program's or the one given
  std::vector<LenderRow> rows;
  int64_t totalPayments = 0;
  int64_t totalInterest = 0;
  int64_t totalLumps = 0;
};

// More rows than this (holidays counted) is refused.
inline constexpr std::size_t kMostLenderRows = 2400;

// The schedule of a loan whose figures and terms have passed their checks
// (ResolveLenderLoan), with the checks that need its dates: a rate change,
// lump sum or payoff date before the first period's start, a holiday that
// is no payment date, a payment that would never pay the loan off, a
// schedule past 2,400 rows.
LenderSchedule ComputeLenderSchedule(const LenderLoan& loan);

// The loan's sixteen box texts and the terms to the schedule or its
// refusals: ResolveLenderLoan, then ComputeLenderSchedule.
LenderSchedule RunLenderTerms(const std::vector<std::string>& boxes, bool paymentGiven,
                              const LenderTerms& terms);

// The same loan without the additional principal of its boxes and without
// its lump sums: the comparison's original loan.
LenderLoan WithoutExtraPrincipal(const LenderLoan& loan);

struct LenderPayoff {
  int64_t amount = 0;  // what pays the loan off on the date
  int64_t perDay = 0;  // the interest of a day on the balance then
};

// The payoff on `date` (not before the first period's start): the balance
// after the last payment or holiday on or before it, plus the interest from
// then (or from the first period's start) to the date at the rate of the
// period the date falls in, rounded once; and the interest of a day on that
// balance. Both 0 once the loan is paid off.
LenderPayoff PayoffOn(const LenderSchedule& schedule, Date date);

// What the schedule's title says of its terms: "actual/365, biweekly".
std::string LenderTermsTitle(const LenderLoan& loan);

}  // namespace tb
