// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/lender_schedule.h"

#include <algorithm>
#include <cmath>

namespace tb {
namespace {

using U128 = unsigned __int128;

U128 Power10(int n) {
  U128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// A whole number of up to 256 bits, as four 64-bit limbs (lowest first):
// the numerator of an interest figure when cents x the rate's digits x days
// outgrow 128 bits (a rate of twenty digits on a large balance).
struct Wide {
  uint64_t limb[4] = {0, 0, 0, 0};
};

Wide Multiply(U128 a, U128 b) {
  const uint64_t x[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
  const uint64_t y[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
  Wide out;
  for (int i = 0; i < 2; ++i) {
    U128 carry = 0;
    for (int j = 0; j < 2; ++j) {
      const U128 t = static_cast<U128>(x[i]) * y[j] + out.limb[i + j] + carry;
      out.limb[i + j] = static_cast<uint64_t>(t);
      carry = t >> 64;
    }
    out.limb[i + 2] = static_cast<uint64_t>(carry);
  }
  return out;
}

// n / d rounded half away from zero, d below 2^126, by long division one
// bit at a time (the remainder stays below 2d, within 128 bits).
U128 RoundedDivide(const Wide& n, U128 d) {
  U128 remainder = 0, quotient = 0;
  bool overflow = false;
  for (int bit = 255; bit >= 0; --bit) {
    remainder = (remainder << 1) | ((n.limb[bit / 64] >> (bit % 64)) & 1);
    const bool one = remainder >= d;
    if (one) remainder -= d;
    if (quotient >> 126) overflow = true;
    quotient = (quotient << 1) | (one ? 1 : 0);
  }
  if (overflow) return static_cast<U128>(kMaxCents);
  return quotient + (remainder >= d - remainder ? 1 : 0);
}

int64_t Saturated(U128 value) {
  return value > static_cast<U128>(kMaxCents) ? kMaxCents : static_cast<int64_t>(value);
}

// The rate's regular fraction of a year for a frequency: 1/12, 1/24, 1/26, 1/52.
int RegularDivisor(Frequency frequency) { return PaymentsPerYear(frequency); }

// Whether `payment` exceeds balance x rate / 100 / periods (exactly), or the
// semi-annual compounding's monthly interest on it.
bool PaysMoreThanInterest(int64_t payment, int64_t balance, const Decimal& rate,
                          Frequency frequency, Compounding compounding) {
  if (compounding == Compounding::SemiAnnual)
    return static_cast<double>(payment) >
           static_cast<double>(balance) * SemiAnnualMonthlyRate(rate);
  // payment x 100 x periods x 10^scale > balance x digits, both sides in 256 bits.
  const Wide left =
      Multiply(static_cast<U128>(payment) * 100 * RegularDivisor(frequency), Power10(rate.scale));
  const Wide right = Multiply(static_cast<U128>(balance), rate.units);
  for (int i = 3; i >= 0; --i)
    if (left.limb[i] != right.limb[i]) return left.limb[i] > right.limb[i];
  return false;
}

// The regular period's interest: balance x rate / 100 / periods, or the
// semi-annual compounding's monthly rate in double.
int64_t RegularInterest(int64_t balance, const Decimal& rate, Frequency frequency,
                        Compounding compounding) {
  if (compounding == Compounding::SemiAnnual)
    return static_cast<int64_t>(
        std::round(static_cast<double>(balance) * SemiAnnualMonthlyRate(rate)));
  return RoundedProduct(static_cast<U128>(balance), rate.units, 1,
                        Power10(rate.scale) * 100 * RegularDivisor(frequency));
}

struct Runner {
  const LenderLoan& loan;
  LenderSchedule& out;
  PaymentCalendar calendar;

  // The rate of a period that starts on `start`: the latest change dated on
  // or before it (of two on one date the later given), else the box's.
  // Returns the change's index, -1 for the box's rate.
  int RateIndexAt(Date start) const {
    int index = -1;
    for (std::size_t i = 0; i < loan.rateChanges.size() && loan.rateChanges[i].date <= start; ++i)
      index = static_cast<int>(i);
    return index;
  }
  const Decimal& RateOf(int index) const {
    return index < 0 ? loan.rate : loan.rateChanges[static_cast<std::size_t>(index)].rate;
  }

  // The interest of the period from `start` to `date` on `balance`.
  int64_t PeriodInterest(int64_t balance, const Decimal& rate, Date start, Date date,
                         bool first) const {
    if (loan.basis != Basis::Monthly) return InterestOfDays(balance, rate, loan.basis, start, date);
    int64_t interest = RegularInterest(balance, rate, loan.frequency, loan.compounding);
    if (first && loan.loanDate) {
      // A regular period plus the odd days between the loan's date and the
      // regular start, rounded on their own (taken off when the loan's date
      // comes after it).
      const Date regular = calendar.At(-1);
      if (*loan.loanDate < regular)
        interest += InterestOfDays(balance, rate, Basis::Monthly, *loan.loanDate, regular);
      else
        interest -= InterestOfDays(balance, rate, Basis::Monthly, regular, *loan.loanDate);
    }
    return interest;
  }

  // The level payment of `balance` at `rate` over what is left of the term
  // after `made` payments: for accelerated biweekly, half the monthly level
  // payment over the months left, raised to the cent.
  int64_t Level(int64_t balance, const Decimal& rate, int made) const {
    if (loan.frequency == Frequency::AcceleratedBiweekly) {
      const int monthsMade = (made * 12 + 13) / 26;  // made x 12 / 26, halves up
      const int months = std::max(1, loan.term - monthsMade);
      const int64_t monthly = LevelPayment(balance, rate, Frequency::Monthly, loan.compounding,
                                           months, loan.paymentRounding);
      return (monthly + 1) / 2;
    }
    const int left = std::max(1, PaymentCount(loan.frequency, loan.term) - made);
    return LevelPayment(balance, rate, loan.frequency, loan.compounding, left,
                        loan.paymentRounding);
  }

  void Refuse(const char* term, std::string message) {
    out.refusals.push_back({term, std::move(message)});
  }

  // The additional principal of the boxes due with payment `k` on `date`:
  // each with the first payment of its month.
  int64_t AdditionsDue(int k, Date date) const {
    if (k > 0 && calendar.At(k - 1).Month() == date.Month() &&
        calendar.At(k - 1).Year() == date.Year())
      return 0;
    const int y = date.Year(), m = date.Month();
    int64_t due = 0;
    if (loan.monthly && (y > loan.monthlyYear || (y == loan.monthlyYear && m >= loan.monthlyMonth)))
      due += loan.monthly;
    if (loan.annual && m == loan.annualMonth && y >= loan.annualYear) due += loan.annual;
    if (loan.oneTime && m == loan.oneTimeMonth && y == loan.oneTimeYear) due += loan.oneTime;
    return due;
  }

  void Run() {
    const Date firstStart = loan.loanDate ? *loan.loanDate : calendar.At(-1);
    out.firstStart = firstStart;
    for (const DatedRate& change : loan.rateChanges)
      if (change.date < firstStart)
        return Refuse("rate-change", "The rate change on " + IsoText(change.date) +
                                         " comes before the first period, which starts on " +
                                         IsoText(firstStart) + ".");
    for (const DatedCents& lump : loan.lumps)
      if (lump.date < firstStart)
        return Refuse("lump", "The lump sum on " + IsoText(lump.date) +
                                  " comes before the first period, which starts on " +
                                  IsoText(firstStart) + ".");
    for (Date skip : loan.skips)
      if (!calendar.Holds(skip))
        return Refuse("skip", "The payment holiday " + IsoText(skip) +
                                  " is not a payment date of the schedule.");
    if (loan.payoffOn && *loan.payoffOn < firstStart)
      return Refuse("payoff-on", "The payoff date " + IsoText(*loan.payoffOn) +
                                     " comes before the first period, which starts on " +
                                     IsoText(firstStart) + ".");

    const int n = PaymentCount(loan.frequency, loan.term);
    // The n-th payment pays the balance and its interest while the payment
    // is the program's level payment; a given payment, a kept payment, a
    // holiday and accelerated payments go on until the loan is paid.
    const bool accelerated = loan.frequency == Frequency::AcceleratedBiweekly;
    bool fixedTerm = !loan.payment && !accelerated;
    int64_t payment = loan.payment ? *loan.payment : Level(loan.amount, loan.rate, 0);

    int64_t balance = loan.amount;
    int made = 0;
    int rateIndex = -1;
    std::size_t nextLump = 0, nextSkip = 0;
    int64_t additionsOwed = 0;
    for (int k = 0;; ++k) {
      if (out.rows.size() == kMostLenderRows)
        return Refuse("", "The schedule would run past " + std::string("2,400") +
                              " payments: the loan is not paid off by " +
                              IsoText(out.rows.back().date) + ".");
      LenderRow row;
      row.date = calendar.At(k);
      row.start = k == 0 ? firstStart : calendar.At(k - 1);
      const int index = RateIndexAt(row.start);
      const bool newRate = index != rateIndex;
      rateIndex = index;
      row.rate = RateOf(index);
      const bool keep = loan.onRateChange == OnRateChange::KeepPayment;
      if (newRate && !keep) {
        // From the first period at a new rate: the level payment of the
        // balance then, at that rate, over the payments left.
        payment = Level(balance, row.rate, made);
        fixedTerm = !accelerated;
      }
      if (newRate && keep) fixedTerm = false;
      if (k == 0) out.levelPayment = payment;
      if ((k == 0 || (newRate && keep)) &&
          !PaysMoreThanInterest(payment, balance, row.rate, loan.frequency, loan.compounding))
        return Refuse(newRate ? "rate-change" : "payment",
                      "The payment of " + CentsText(payment) +
                          " does not exceed a period's interest on the balance of " +
                          CentsText(balance) + " at " + DecimalText(row.rate) +
                          "%: the loan would never be paid off from " + IsoText(row.start) + ".");
      row.interest = PeriodInterest(balance, row.rate, row.start, row.date, k == 0);
      additionsOwed += AdditionsDue(k, row.date);

      if (nextSkip < loan.skips.size() && loan.skips[nextSkip] == row.date) {
        ++nextSkip;
        row.holiday = true;
        row.principal = -row.interest;
        balance += row.interest;
        row.balance = balance;
        fixedTerm = false;
        out.rows.push_back(row);
        continue;
      }

      ++made;
      const int64_t owed = balance + row.interest;
      if ((fixedTerm && made >= n) || owed <= payment) {
        row.payment = owed;
        row.principal = balance;
        balance = 0;
      } else {
        row.payment = payment;
        row.principal = payment - row.interest;
        balance -= row.principal;
        int64_t extra = additionsOwed;
        additionsOwed = 0;
        for (; nextLump < loan.lumps.size() && loan.lumps[nextLump].date <= row.date; ++nextLump)
          extra = std::min(kMaxCents, extra + loan.lumps[nextLump].cents);
        row.lump = std::min(extra, balance);
        balance -= row.lump;
      }
      row.balance = balance;
      out.rows.push_back(row);
      if (balance == 0) break;
    }
    // A holiday after the loan is paid off is left out, as a lump sum is.
    for (const LenderRow& row : out.rows) {
      out.totalPayments += row.payment;
      out.totalInterest += row.interest;
      out.totalLumps += row.lump;
    }
  }
};

}  // namespace

Date PaymentCalendar::At(int k) const {
  switch (frequency_) {
    case Frequency::Monthly:
      return MonthDay(first_.Year(), first_.Month(), k, first_.Day());
    case Frequency::SemiMonthly: {
      // Two dates a month: d, then d + 15 (or the month's last day).
      const int months = k >= 0 ? k / 2 : (k - 1) / 2;
      const bool second = k - months * 2 == 1;
      return MonthDay(first_.Year(), first_.Month(), months, first_.Day() + (second ? 15 : 0));
    }
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
      return first_.PlusDays(14 * k);
    case Frequency::Weekly:
      return first_.PlusDays(7 * k);
  }
  return first_;
}

bool PaymentCalendar::Holds(Date date) const {
  if (date < first_) return false;
  const int days = DaysBetween(first_, date);
  switch (frequency_) {
    case Frequency::Monthly: {
      const int months = (date.Year() - first_.Year()) * 12 + date.Month() - first_.Month();
      return At(months) == date;
    }
    case Frequency::SemiMonthly: {
      const int months = (date.Year() - first_.Year()) * 12 + date.Month() - first_.Month();
      return At(2 * months) == date || At(2 * months + 1) == date;
    }
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
      return days % 14 == 0;
    case Frequency::Weekly:
      return days % 7 == 0;
  }
  return false;
}

int PaymentCount(Frequency frequency, int months) {
  switch (frequency) {
    case Frequency::Monthly:
      return months;
    case Frequency::SemiMonthly:
      return months * 2;
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
      return (months * 26 + 6) / 12;
    case Frequency::Weekly:
      return (months * 52 + 6) / 12;
  }
  return months;
}

double SemiAnnualMonthlyRate(const Decimal& rate) {
  const double r = static_cast<double>(rate.units) / static_cast<double>(Power10(rate.scale));
  return std::pow(1 + r / 200, 1.0 / 6) - 1;
}

int64_t LevelPayment(int64_t balance, const Decimal& rate, Frequency frequency,
                     Compounding compounding, int payments, PaymentRounding rounding) {
  payments = std::max(1, payments);
  int64_t cents;
  if (rate.units == 0) {
    cents = (balance + payments - 1) / payments;  // raised to the cent
    if (rounding == PaymentRounding::UpDollar && cents % 100 != 0) cents += 100 - cents % 100;
    return std::max<int64_t>(cents, 1);
  }
  // i in one division where the divisor is exact in double (a rate of up to
  // twelve decimals); the payment worked in cents, so that the balance is
  // exact in double.
  const double i =
      compounding == Compounding::SemiAnnual
          ? SemiAnnualMonthlyRate(rate)
          : static_cast<double>(rate.units) /
                (static_cast<double>(Power10(rate.scale)) * 100 * RegularDivisor(frequency));
  const double x = static_cast<double>(balance) * i / (1 - std::pow(1 + i, -payments));
  const double whole = std::nearbyint(x);
  double c;
  if (std::fabs(x - whole) <= 1e-6)
    c = whole;
  else if (rounding == PaymentRounding::Cent)
    c = std::round(x);
  else
    c = std::ceil(x);
  cents = c >= static_cast<double>(kMaxCents) ? kMaxCents : static_cast<int64_t>(c);
  if (rounding == PaymentRounding::UpDollar && cents % 100 != 0) cents += 100 - cents % 100;
  return std::max<int64_t>(cents, 1);
}

int64_t RoundedProduct(U128 a, U128 b, U128 c, U128 d) {
  U128 ab = 0, abc = 0;
  if (!__builtin_mul_overflow(a, b, &ab) && !__builtin_mul_overflow(ab, c, &abc)) {
    const U128 q = abc / d, r = abc % d;
    return Saturated(q + (r >= d - r ? 1 : 0));
  }
  // a and c are cents and days (together below 2^90), b a rate's digits.
  U128 ac = 0;
  if (__builtin_mul_overflow(a, c, &ac)) return kMaxCents;
  return Saturated(RoundedDivide(Multiply(ac, b), d));
}

int64_t InterestOfDays(int64_t balance, const Decimal& rate, Basis basis, Date from, Date to) {
  const U128 b = static_cast<U128>(balance);
  const U128 scale = Power10(rate.scale) * 100;
  switch (basis) {
    case Basis::Thirty360:
      return RoundedProduct(b, rate.units, static_cast<U128>(std::max(0, Days360(from, to))),
                            scale * 360);
    case Basis::ActualActual: {
      // Each day over the days of its own year: common/365 + leap/366.
      const YearSplit split = SplitByYear(from, to);
      return RoundedProduct(b, rate.units, static_cast<U128>(366 * split.common + 365 * split.leap),
                            scale * 365 * 366);
    }
    case Basis::Monthly:
    case Basis::Actual365:
      return RoundedProduct(b, rate.units, static_cast<U128>(std::max(0, DaysBetween(from, to))),
                            scale * 365);
  }
  return 0;
}

LenderSchedule ComputeLenderSchedule(const LenderLoan& loan) {
  LenderSchedule out;
  out.loan = loan;
  Runner runner{loan, out, PaymentCalendar(loan.frequency, loan.firstDate)};
  runner.Run();
  if (!out.refusals.empty()) {
    out.rows.clear();
    out.totalPayments = out.totalInterest = out.totalLumps = 0;
  }
  return out;
}

LenderSchedule RunLenderTerms(const std::vector<std::string>& boxes, bool paymentGiven,
                              const LenderTerms& terms) {
  ResolvedLoan resolved = ResolveLenderLoan(boxes, paymentGiven, terms);
  if (!resolved.refusals.empty()) {
    LenderSchedule out;
    out.refusals = std::move(resolved.refusals);
    out.loan = std::move(resolved.loan);
    return out;
  }
  return ComputeLenderSchedule(resolved.loan);
}

LenderLoan WithoutExtraPrincipal(const LenderLoan& loan) {
  LenderLoan plain = loan;
  plain.monthly = plain.annual = plain.oneTime = 0;
  plain.lumps.clear();
  return plain;
}

LenderPayoff PayoffOn(const LenderSchedule& schedule, Date date) {
  LenderPayoff payoff;
  const LenderLoan& loan = schedule.loan;
  if (schedule.rows.empty() || date >= schedule.rows.back().date) return payoff;
  // The balance after the last payment or holiday on or before the date.
  int64_t balance = loan.amount;
  Date from = schedule.firstStart;
  Decimal rate = schedule.rows.front().rate;
  for (const LenderRow& row : schedule.rows) {
    // The date falls in the period that runs from row.start up to row.date
    // (a payment date in the one that starts on it).
    if (row.date > date) {
      rate = row.rate;
      break;
    }
    balance = row.balance;
    from = row.date;
  }
  const Basis basis = loan.basis == Basis::Monthly ? Basis::Actual365 : loan.basis;
  payoff.amount = balance + InterestOfDays(balance, rate, basis, from, date);
  const U128 scale = Power10(rate.scale) * 100;
  const int yearDays = basis == Basis::Thirty360      ? 360
                       : basis == Basis::ActualActual ? DaysInYear(date.Year())
                                                      : 365;
  payoff.perDay = RoundedProduct(static_cast<U128>(balance), rate.units, 1,
                                 scale * static_cast<U128>(yearDays));
  return payoff;
}

std::string LenderTermsTitle(const LenderLoan& loan) {
  std::string title = loan.basis == Basis::Monthly ? "monthly basis" : BasisWord(loan.basis);
  title += std::string(", ") + FrequencyWord(loan.frequency);
  if (loan.compounding == Compounding::SemiAnnual) title += ", compounded semi-annually";
  if (loan.paymentRounding == PaymentRounding::UpCent) title += ", payment raised to the cent";
  if (loan.paymentRounding == PaymentRounding::UpDollar) title += ", payment raised to the dollar";
  if (loan.loanDate) title += ", loan of " + IsoText(*loan.loanDate);
  auto count = [&title](std::size_t n, const char* one, const char* many) {
    if (n) title += ", " + std::to_string(n) + " " + (n == 1 ? one : many);
  };
  count(loan.rateChanges.size(), "rate change", "rate changes");
  if (!loan.rateChanges.empty())
    title +=
        loan.onRateChange == OnRateChange::Reamortize ? " reamortized" : " keeping the payment";
  count(loan.lumps.size(), "lump sum", "lump sums");
  count(loan.skips.size(), "payment holiday", "payment holidays");
  return title;
}

}  // namespace tb
