// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "loans/lender_outcomes.h"

#include <algorithm>

#include "loans/loan_calculators.h"

namespace tb {
namespace {

namespace f = loan_field;

// The amount of one dated lump sum, as an amount box takes it.
constexpr FieldSpec kLumpField = {0,
                                  "Lump sum:",
                                  "0-9.",
                                  kLongLimit,
                                  "lump",
                                  FieldKind::Money,
                                  "amount of the lump sum",
                                  FieldRange{0, loan_limit::kAmount},
                                  "Lump sum"};

// The lump sum's box is appended last, which is what places it at index kLenderLumpField; a field
// added after the loan's boxes but before it would break that index.
InputForm MakeLenderSolveForm() {
  InputForm form = LoanAmortForm();
  form.fields.push_back(kLumpField);
  form.storedFile = "";  // never stored: the terms keep their lump sums
  form.lines.clear();
  return form;
}

// PayoffOn is asked only when the loan names a payoff date; otherwise there is no value rather
// than a zero.
std::optional<double> Payoff(const LenderSchedule& schedule) {
  if (!schedule.loan.payoffOn) return std::nullopt;
  return static_cast<double>(PayoffOn(schedule, *schedule.loan.payoffOn).amount);
}
std::optional<double> FirstPayment(const LenderSchedule& schedule) {
  return static_cast<double>(schedule.levelPayment);
}
std::optional<double> TotalInterest(const LenderSchedule& schedule) {
  return static_cast<double>(schedule.totalInterest);
}
// Counts the rows that are not holidays: 26 rows with 2 holidays are 24 payments.
std::optional<double> PaymentsMade(const LenderSchedule& schedule) {
  return static_cast<double>(std::count_if(schedule.rows.begin(), schedule.rows.end(),
                                           [](const LenderRow& row) { return !row.holiday; }));
}
std::optional<double> LastPayment(const LenderSchedule& schedule) {
  // A schedule without rows has no last row to read, so it gives no value.
  if (schedule.rows.empty()) return std::nullopt;
  return static_cast<double>(schedule.rows.back().payment);
}
// Costs a second full schedule, that of the plain monthly loan, each time it is read.
std::optional<double> MonthsSaved(const LenderSchedule& schedule) {
  const std::optional<int> months = LenderMonthsSaved(schedule);
  if (!months) return std::nullopt;
  return static_cast<double>(*months);
}

// Each outcome's reading of the schedule, by its key. The values are in
// cents where they are money: a grid or a solve shows them as figures.
struct Reading {
  const char* key;
  std::optional<double> (*of)(const LenderSchedule&);
  bool cents;
};
// The keys must match those of the Outcome declarations below, because ReadingOf finds a reading
// by its key alone. An outcome declared without an entry here would have no value. The flag is
// false for counts, which must not be divided by 100.
constexpr Reading kReadings[] = {
    {"payoff", Payoff, true},
    {"payment", FirstPayment, true},
    {"interest", TotalInterest, true},
    {"payments", PaymentsMade, false},
    {"last-payment", LastPayment, true},
    {"months-saved", MonthsSaved, false},
};

const Reading* ReadingOf(std::string_view key) {
  for (const Reading& reading : kReadings)
    if (key == reading.key) return &reading;
  return nullptr;
}

// The outcomes' declarations: the same keys, titles, goals and kinds for
// each calculator, in the order that makes its first the grid's default.
constexpr Outcome kPayoff = {"payoff", "payoff on the date", OutcomeGoal::AtMost, FieldKind::Money,
                             nullptr};
constexpr Outcome kPayment = {"payment", "payment", OutcomeGoal::AtMost, FieldKind::Money, nullptr};
constexpr Outcome kInterest = {"interest", "total interest", OutcomeGoal::AtMost, FieldKind::Money,
                               nullptr};
constexpr Outcome kPayments = {"payments", "payments made", OutcomeGoal::AtMost, FieldKind::Count,
                               nullptr};
constexpr Outcome kLastPayment = {"last-payment", "last payment", OutcomeGoal::AtMost,
                                  FieldKind::Money, nullptr};
constexpr Outcome kMonthsSaved = {"months-saved", "months saved", OutcomeGoal::AtLeast,
                                  FieldKind::Count, nullptr};

// The payoff needs the payoff date, which only the schedule takes.
constexpr Outcome kLoanOutcomes[] = {kPayment, kPayments, kInterest, kLastPayment, kMonthsSaved};
constexpr Outcome kScheduleOutcomes[] = {kPayments, kInterest,    kLastPayment,
                                         kPayment,  kMonthsSaved, kPayoff};
constexpr Outcome kComparisonOutcomes[] = {kMonthsSaved, kInterest, kPayments, kPayment,
                                           kLastPayment};

// A classic declaration under the terms: its boxes and the lump sum's
// amount, and the outcomes under the terms. It has no run and no chart of
// its own: a solve or a grid reads only its form, flags and outcomes.
Calculator UnderTerms(const Calculator& classic, std::span<const Outcome> outcomes,
                      const std::vector<std::size_t>& flags) {
  // Copies the classic declaration, so the key and title stay the same. `outcomes` is only a view:
  // the array behind it has to outlive the call, as the constants above do.
  Calculator out = classic;
  out.form = LenderSolveForm;
  out.flags = flags;
  out.outcomes = outcomes;
  out.run = nullptr;
  out.chart = nullptr;
  return out;
}

// The lump sum's index goes after the classic ones, so the boxes that could be varied before keep
// their places.
std::vector<std::size_t> FlagsWithLump(const Calculator& classic) {
  std::vector<std::size_t> flags = classic.FlagFields();
  flags.push_back(kLenderLumpField);
  return flags;
}

}  // namespace

// Built at the first call and kept, so the reference stays valid for the rest of the run.
const InputForm& LenderSolveForm() {
  static const InputForm form = MakeLenderSolveForm();
  return form;
}

const Calculator* LenderSolveCalculator(std::string_view key) {
  // The flag lists are initialized before the calculators that take them. All are static, so the
  // returned pointers stay valid and each call gives the same objects.
  static const std::vector<std::size_t> loanFlags = FlagsWithLump(kLoanDeclaration);
  static const std::vector<std::size_t> scheduleFlags = FlagsWithLump(kAmortizationDeclaration);
  static const std::vector<std::size_t> comparisonFlags = FlagsWithLump(kComparisonDeclaration);
  static const Calculator loan = UnderTerms(kLoanDeclaration, kLoanOutcomes, loanFlags);
  static const Calculator schedule =
      UnderTerms(kAmortizationDeclaration, kScheduleOutcomes, scheduleFlags);
  static const Calculator comparison =
      UnderTerms(kComparisonDeclaration, kComparisonOutcomes, comparisonFlags);
  if (key == loan.key) return &loan;
  if (key == schedule.key) return &schedule;
  if (key == comparison.key) return &comparison;
  return nullptr;
}

// An unknown key and a refused schedule both give no value, so a search never takes a refused loan
// for a figure. An interest of 123456 cents comes out as 1234.56.
std::optional<double> LenderOutcomeOf(std::string_view key, const LenderSchedule& schedule) {
  const Reading* reading = ReadingOf(key);
  if (!reading || !schedule.refusals.empty()) return std::nullopt;
  const std::optional<double> value = reading->of(schedule);
  // Money as the boxes show it: in whole units with its cents.
  if (value && reading->cents) return *value / 100;
  return value;
}

LenderLoan MonthlyPlainLoan(const LenderLoan& loan) {
  LenderLoan plain = WithoutExtraPrincipal(loan);
  // A payment or holiday set for, say, a biweekly loan has no meaning on monthly dates, so both go
  // when the frequency changes.
  if (plain.frequency != Frequency::Monthly) {
    plain.frequency = Frequency::Monthly;
    plain.payment.reset();
    plain.skips.clear();
  }
  // The months saved are read from the last row's date alone, so the plain loan needs no payoff
  // date.
  plain.payoffOn.reset();
  return plain;
}

int WholeMonthsBetween(Date from, Date to) {
  // Swapped once at most: in the inner call the dates are in order, and the sign is turned on
  // return.
  if (to < from) return -WholeMonthsBetween(to, from);
  int months = (to.Year() - from.Year()) * 12 + to.Month() - from.Month();
  // The difference of calendar months can be one too many: 15 January to 14 March starts as 2, but
  // 15 March is past the end, so it becomes 1. From 31 January to 28 February 2027 it stays 1,
  // because MonthDay clamps to the 28th.
  if (MonthDay(from.Year(), from.Month(), months, from.Day()) > to) --months;
  return months;
}

// Both schedules need a last row to compare. If the loan ends on 2050-03-01 and the plain one on
// 2055-03-01, the result is 60.
std::optional<int> LenderMonthsSaved(const LenderSchedule& schedule) {
  if (!schedule.refusals.empty() || schedule.rows.empty()) return std::nullopt;
  const LenderSchedule plain = ComputeLenderSchedule(MonthlyPlainLoan(schedule.loan));
  if (!plain.refusals.empty() || plain.rows.empty()) return std::nullopt;
  return WholeMonthsBetween(schedule.rows.back().date, plain.rows.back().date);
}

std::optional<double> LenderOutcomeValue(const Outcome& outcome,
                                         const std::vector<std::string>& texts,
                                         const LenderTerms& terms,
                                         std::optional<std::size_t> lump) {
  // Takes the loan's boxes without the lump sum's text. The min keeps the end iterator inside a
  // shorter list, which the next test then turns away.
  const std::vector<std::string> boxes(texts.begin(),
                                       texts.begin() + std::min(texts.size(), kLenderLumpField));
  if (boxes.size() != kLenderLumpField) return std::nullopt;
  const bool paymentGiven = !boxes[f::kPayment].empty();
  if (!lump) return LenderOutcomeOf(outcome.key, RunLenderTerms(boxes, paymentGiven, terms));
  // Guards both accesses below: the index among the terms' lump sums and the text that holds the
  // amount.
  if (*lump >= terms.lumps.size() || texts.size() <= kLenderLumpField) return std::nullopt;
  // Varied on a copy, so the caller's terms keep their amount and one evaluation does not affect
  // the next.
  LenderTerms varied = terms;
  varied.lumps[*lump].amount = texts[kLenderLumpField];
  return LenderOutcomeOf(outcome.key, RunLenderTerms(boxes, paymentGiven, varied));
}

OutcomeEvaluator LenderEvaluator(const Outcome& outcome, const LenderTerms& terms,
                                 std::optional<std::size_t> lump) {
  // The terms are copied but `outcome` is held by reference, so it must outlive the evaluator. The
  // outcomes of a LenderSolveCalculator do, since they are static.
  return [&outcome, terms, lump](const std::vector<std::string>& texts) {
    return LenderOutcomeValue(outcome, texts, terms, lump);
  };
}

std::optional<std::size_t> NamedLump(const LenderTerms& terms, std::string_view name,
                                     std::string& fault) {
  // Expects a name that begins with "lump"; what follows those four characters is the date part.
  // The min keeps substr from throwing on a shorter name.
  const std::string_view date = name.substr(std::min(name.size(), std::string_view("lump").size()));
  if (terms.lumps.empty()) {
    fault = "there is no lump sum to vary: give one with --lump YYYY-MM-DD=AMOUNT";
    return std::nullopt;
  }
  if (date.empty()) {
    // Without a date the name is clear only when there is a single lump sum, at index 0.
    if (terms.lumps.size() == 1) return 0;
    fault = "there are " + std::to_string(terms.lumps.size()) +
            " lump sums: name one by its date, lump@YYYY-MM-DD";
    return std::nullopt;
  }
  // The date part is not empty here, so front() may be read.
  const std::optional<CivilDate> day =
      date.front() == '@' ? ParseIsoDate(date.substr(1)) : std::nullopt;
  if (!day) {
    fault = "\"" + std::string(name) + "\" is not lump or lump@YYYY-MM-DD";
    return std::nullopt;
  }
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < terms.lumps.size(); ++i) {
    if (!(terms.lumps[i].date == *day)) continue;
    // The search goes on after a match so that a second lump sum of the same date is noticed;
    // picking the first would vary only part of that day's money.
    if (found) {
      fault = "two lump sums are dated " + IsoText(*day) + ": give them as one to vary it";
      return std::nullopt;
    }
    found = i;
  }
  if (!found) fault = "no lump sum is dated " + IsoText(*day);
  return found;
}

std::string LenderTermsWords(const LenderTerms& terms) {
  // The title's words are of the terms alone, not of the loan's boxes.
  LenderLoan loan;
  loan.frequency = terms.frequency;
  loan.basis = terms.basis;
  loan.compounding = terms.compounding;
  loan.paymentRounding = terms.paymentRounding;
  loan.onRateChange = terms.onRateChange;
  // Date::Of takes only a day that exists, so a date such as 2027-02-30 is left out.
  if (terms.loanDate && IsRealDay(*terms.loanDate)) loan.loanDate = Date::Of(*terms.loanDate);
  // Only the number of rate changes and lump sums is carried over; the entries themselves are left
  // at their defaults.
  loan.rateChanges.resize(terms.rateChanges.size());
  loan.lumps.resize(terms.lumps.size());
  // A holiday given twice counts once, so 2027-03-29 named two times adds a single entry to the
  // loan.
  std::vector<CivilDate> skips;
  for (const CivilDate& skip : terms.skips)
    if (std::find(skips.begin(), skips.end(), skip) == skips.end()) skips.push_back(skip);
  loan.skips.resize(skips.size());
  return LenderTermsTitle(loan);
}

}  // namespace tb
