// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A lender's terms of a loan: its dates, payment frequency, interest basis,
// compounding, payment rounding, rate changes, dated lump sums, payment
// holidays and the payoff date. `LenderTerms` holds them as the user gave
// them (one record, whatever asks: the command line, a dialog, a file);
// `TakeTerm` reads one term's text and says when it is malformed (a usage
// fault: not YYYY-MM-DD, an unknown word, a character that the box does not
// admit). `ResolveLenderLoan` holds the terms and the loan's boxes to the
// checks of a well-formed figure that cannot stand (a day that does not
// exist, a first payment on the loan's date, ...) and gives the loan in
// exact figures: money in whole cents, rates as exact decimals, days of the
// calendar. It computes no schedule (lender_schedule.h does).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loans/lender_date.h"

namespace tb {

// An exact decimal number: `units` / 10^`scale` (5.125 is 5125 / 10^3).
struct Decimal {
  unsigned __int128 units = 0;
  int scale = 0;
};

// Whether `text` is a decimal number: digits with at most one point and at
// least one digit ("5", "5.", ".5", "007.250"; not "5.5.5", a lone point or
// an empty text).
bool IsDecimalText(std::string_view text);

// A decimal number's text as an exact decimal; no value for any other text,
// or for one of more than 30 digits (a rate box holds at most 24).
std::optional<Decimal> ParseDecimal(std::string_view text);

// A decimal number's text in whole cents, rounded half away from zero
// (10.005 is 1001 cents, 10.00499 is 1000): the third decimal decides.
// Saturated at kMaxCents, more than any balance the terms admit, so that an
// amount of 254 digits is simply more than the balance. 0 for a text that
// is no decimal number.
inline constexpr int64_t kMaxCents = int64_t{1} << 60;
int64_t CentsOfText(std::string_view text);

// Whether `value` is above `whole` (a whole number).
bool Exceeds(const Decimal& value, int64_t whole);

// The decimal as the shortest text that holds it exactly ("5.125", "8", "0.5").
std::string DecimalText(const Decimal& value);

// Whole cents as "1234.56" ("-0.05"); no separators, whatever the locale.
std::string CentsText(int64_t cents);

enum class Frequency { Monthly, SemiMonthly, Biweekly, AcceleratedBiweekly, Weekly };
enum class Basis { Monthly, Thirty360, Actual365, ActualActual };
enum class Compounding { Period, SemiAnnual };
enum class PaymentRounding { Cent, UpCent, UpDollar };
enum class OnRateChange { Reamortize, KeepPayment };

// The command line's words for each ("semi-monthly", "30/360", ...).
const char* FrequencyWord(Frequency value);
const char* BasisWord(Basis value);
const char* CompoundingWord(Compounding value);
const char* PaymentRoundingWord(PaymentRounding value);
const char* OnRateChangeWord(OnRateChange value);

// Payments a year: 12, 24, 26 (biweekly, accelerated), 52.
int PaymentsPerYear(Frequency frequency);

struct RateChangeTerm {
  CivilDate date;
  std::string rate;  // as typed: the rate box's characters
};
struct LumpTerm {
  CivilDate date;
  std::string amount;  // as typed: an amount box's characters
};

// The terms as given. Dates are as typed (YYYY-MM-DD) and may name a day
// that does not exist; rates and amounts are texts of their boxes'
// characters. A default-constructed record is the default of every term.
struct LenderTerms {
  std::optional<CivilDate> loanDate;
  std::optional<CivilDate> firstDate;
  Frequency frequency = Frequency::Monthly;
  Basis basis = Basis::Monthly;
  Compounding compounding = Compounding::Period;
  PaymentRounding paymentRounding = PaymentRounding::Cent;
  std::vector<RateChangeTerm> rateChanges;  // in the order given
  OnRateChange onRateChange = OnRateChange::Reamortize;
  std::vector<LumpTerm> lumps;
  std::vector<CivilDate> skips;
  std::optional<CivilDate> payoffOn;
  // Whether any term was given, even one that names its default: the loan
  // is then computed as a lender computes it.
  bool given = false;
};

// The terms, each as the command line names it.
enum class TermKey {
  LoanDate,
  FirstDate,
  Frequency,
  Basis,
  Compounding,
  PaymentRounding,
  RateChange,
  OnRateChange,
  Lump,
  Skip,
  PayoffOn,
};

struct TermSpec {
  TermKey key;
  const char* name;   // "loan-date": the flag without its dashes
  const char* box;    // what the terms window and a list of inputs call it: "Date of the loan"
  const char* value;  // what it takes, for the usage: "YYYY-MM-DD"
  bool repeatable;    // each one given counts; otherwise the last one given
  const char* about;  // what it is, in one line, with its default
};

// Every term, in the order of the usage.
std::span<const TermSpec> TermSpecs();

// A word that a term takes, and what it means in a few words.
struct TermWord {
  const char* text;   // "semi-monthly", as the command line takes it
  const char* about;  // "on day d of 1 to 15 and on d + 15 of every month"
};
// The words of term `key`, its default first, as TakeTerm takes them (the
// frequency, the basis, the compounding, the payment rounding and what a
// rate change does); none for a term that takes a date or a figure.
std::span<const TermWord> TermWords(TermKey key);
const TermSpec* FindTerm(std::string_view name);

// What a term's box is called where a person reads it: the terms dialog's
// label and its refusals, and a report's list of inputs ("Date of the loan").
std::string TermBoxName(TermKey key);

// Reads `text` as term `key` into `terms` (a repeatable term is added, any
// other replaced) and marks the terms given. Returns the usage fault, ""
// where the text is well formed: "is not YYYY-MM-DD", "is not one of
// monthly, semi-monthly, ...", "takes only the characters \"0-9.\"".
std::string TakeTerm(LenderTerms& terms, TermKey key, std::string_view text);

// The texts of term `key` as the command line gives them, in the order
// given: a date (none where it was not given), a word (every word term has
// one, its default where none was given), or one text for each dated entry
// ("2032-02-01=7.25", "2028-01-15=5000", "2029-12-01"). Each is a text that
// TakeTerm takes back as it was; the terms' stored file and a scenario's
// [terms] are both written from them.
std::vector<std::string> TermTexts(const LenderTerms& terms, TermKey key);

// Whether the calculator of key `calculator` takes the lender's terms: the
// loan, its schedule and the comparison; and whether it takes term `key`
// (the payoff on a date is the schedule's alone).
bool TakesLenderTerms(std::string_view calculator);
bool TakesLenderTerm(std::string_view calculator, TermKey key);

// More than this many rate changes, lump sums or holidays is refused.
inline constexpr std::size_t kMostDatedTerms = 100;

// A term or a box that cannot stand, and why: `term` is the term's name
// ("loan-date") or the box's key ("amount"), for the dialog to name its
// box; the message is a sentence for the user.
struct LenderRefusal {
  std::string term;
  std::string message;
};

struct DatedRate {
  Date date;
  Decimal rate;  // percent a year
};
struct DatedCents {
  Date date;
  int64_t cents;
};

// The loan in exact figures, with every term checked.
struct LenderLoan {
  int64_t amount = 0;              // cents
  Decimal rate;                    // percent a year, the rate box's
  int term = 0;                    // months
  std::optional<int64_t> payment;  // cents, where the payment box was given
  // The additional principal boxes: each amount in cents with the month and
  // year it is first paid in (the first payment's where its box is empty or 0).
  int64_t monthly = 0, annual = 0, oneTime = 0;
  int monthlyMonth = 0, monthlyYear = 0;
  int annualMonth = 0, annualYear = 0;
  int oneTimeMonth = 0, oneTimeYear = 0;

  std::optional<Date> loanDate;
  Date firstDate;
  Frequency frequency = Frequency::Monthly;
  Basis basis = Basis::Monthly;
  Compounding compounding = Compounding::Period;
  PaymentRounding paymentRounding = PaymentRounding::Cent;
  OnRateChange onRateChange = OnRateChange::Reamortize;
  std::vector<DatedRate> rateChanges;  // by date; of one date, in the order given
  std::vector<DatedCents> lumps;       // by date
  std::vector<Date> skips;             // by date, each once
  std::optional<Date> payoffOn;
};

struct ResolvedLoan {
  std::vector<LenderRefusal> refusals;  // the loan is only meaningful without any
  LenderLoan loan;
};

// The loan's sixteen box texts (in the order of the loan's form, each within
// its box's characters and limit) and the terms: the classic checks of the
// loan's boxes first (as Calculate and OK make them, with their messages),
// then the terms' own. `paymentGiven` says whether the payment box was
// named (an empty one given is refused as OK refuses it; one left out is
// the level payment under the terms). The checks that need the schedule's
// dates (a holiday that is no payment date, a rate change before the first
// period) are lender_schedule.h's.
ResolvedLoan ResolveLenderLoan(const std::vector<std::string>& boxes, bool paymentGiven,
                               const LenderTerms& terms);

}  // namespace tb
