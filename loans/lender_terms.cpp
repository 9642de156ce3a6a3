// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/lender_terms.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "loans/loan_input.h"
#include "loans/loan_payment.h"
#include "storage/figures.h"

namespace tb {
namespace {

namespace f = loan_field;

using U128 = unsigned __int128;

constexpr int kMostDigits = 30;  // 10^30 < 2^100: a product with cents and days fits in 256 bits

// n is at most 30 here, as ParseDecimal lets no larger scale through; 10^38 is the largest power
// that 128 bits hold. An n of 0 gives 1.
U128 Power10(int n) {
  U128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The box characters of a rate and of an amount, and their limits.
constexpr const char* kNumberCharacters = "0-9.";
// Limits for the rates and amounts inside dated terms, taken from the limits of the loan's own
// boxes, so a term takes no longer text than a box of its kind. They count characters, the point
// included.
constexpr std::size_t kRateLimit = kShortLimit - 1;
constexpr std::size_t kAmountLimit = kLongLimit - 1;

// Looks at characters only: an empty text, "." and "1.2.3" pass here. Whether the text is a number
// is settled by ResolveLenderLoan.
bool OnlyNumberCharacters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The fault of a rate's or an amount's text, "" where its box takes it.
std::string NumberFault(std::string_view text, std::size_t limit) {
  // The characters are judged before the length, so a text with both faults is told of its
  // characters. The message has no subject when it is about length; TakeTerm puts "the rate" or
  // "the amount" in front.
  if (!OnlyNumberCharacters(text))
    return std::string("\"") + std::string(text) + "\" takes only the characters \"" +
           kNumberCharacters + "\"";
  if (text.size() > limit) return "takes at most " + std::to_string(limit) + " characters";
  return "";
}

// Each word term's words, in the order of its enum's values: a word's
// place in its list is the value it names.
constexpr TermWord kFrequencies[] = {
    {"monthly", "a payment every month"},
    {"semi-monthly", "on day d of 1 to 15 and on d + 15 of every month"},
    {"biweekly", "a payment every 14 days"},
    {"accelerated-biweekly", "half the monthly payment every 14 days"},
    {"weekly", "a payment every 7 days"}};
constexpr TermWord kBases[] = {
    {"monthly", "a twelfth of the yearly rate a month (a 24th, 26th or 52nd)"},
    {"30/360", "the days of the 30/360 rule over 360"},
    {"actual/365", "the actual days over 365"},
    {"actual/actual", "each day over the days of its own year"}};
constexpr TermWord kCompoundings[] = {{"period", "as the interest basis gives it"},
                                      {"semi-annual", "the yearly rate compounded twice a year"}};
constexpr TermWord kRoundings[] = {{"cent", "the level payment to the nearest cent"},
                                   {"up-cent", "the level payment raised to the next cent"},
                                   {"up-dollar", "the level payment raised to the next dollar"}};
constexpr TermWord kOnRateChanges[] = {
    {"reamortize", "the level payment of the balance over the payments left"},
    {"keep-payment", "the same payment, paid for longer or shorter"}};

// Finds a word by exact, case-sensitive comparison and gives its index, which the caller casts to
// the enum. On a match the fault is left as it was; otherwise it lists the choices, as in "daily"
// is not one of period, semi-annual.
template <std::size_t N>
std::optional<int> WordValue(const TermWord (&words)[N], std::string_view text,
                             std::string& fault) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == words[i].text) return static_cast<int>(i);
  fault = "\"" + std::string(text) + "\" is not one of ";
  for (std::size_t i = 0; i < N; ++i) fault += (i ? ", " : "") + std::string(words[i].text);
  return std::nullopt;
}

// The way back from an enum's value to its word. A value outside the list gives an empty text
// instead of reading past the array.
template <std::size_t N>
const char* WordOf(const TermWord (&words)[N], int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? words[value].text : "";
}

// The one table of the terms, from which FindTerm looks up names and TermBoxName the names of
// boxes. The flag is true for the three terms that TakeTerm adds to a list (rate changes, lump
// sums, holidays); a second value for one of the others replaces the first. A new term needs a row
// here and its cases in TakeTerm and TermTexts.
constexpr TermSpec kTerms[] = {
    {TermKey::LoanDate, "loan-date", "Date of the loan", "YYYY-MM-DD", false,
     "the loan's date: the first period runs from it to the first payment (without it, one "
     "regular period)"},
    {TermKey::FirstDate, "first-date", "First payment", "YYYY-MM-DD", false,
     "the first payment's date, in the month and year of the first payment (without it, the "
     "1st of that month)"},
    {TermKey::Frequency, "frequency", "Payment frequency", "WORD", false,
     "monthly (the default), semi-monthly (on day d of 1 to 15 and d + 15), biweekly, "
     "accelerated-biweekly (half the monthly payment every 14 days) or weekly"},
    {TermKey::Basis, "basis", "Interest basis", "WORD", false,
     "the interest of a period: monthly (the default: a twelfth of the yearly rate, a 24th, "
     "26th or 52nd), 30/360, actual/365 or actual/actual"},
    {TermKey::Compounding, "compounding", "Compounding", "WORD", false,
     "period (the default, as the basis gives it) or semi-annual (the monthly rate of a rate "
     "compounded twice a year; monthly frequency and basis only)"},
    {TermKey::PaymentRounding, "payment-rounding", "Payment rounding", "WORD", false,
     "the level payment to the nearest cent (cent, the default), or raised to the next cent "
     "(up-cent) or dollar (up-dollar)"},
    {TermKey::RateChange, "rate-change", "Rate changes", "YYYY-MM-DD=RATE", true,
     "the yearly rate from the first period that starts on or after that date (repeatable)"},
    {TermKey::OnRateChange, "on-rate-change", "On a rate change", "WORD", false,
     "reamortize (the default: the level payment of the balance over the payments left) or "
     "keep-payment"},
    {TermKey::Lump, "lump", "Lump sums", "YYYY-MM-DD=AMOUNT", true,
     "a lump sum paid with the first payment on or after that date (repeatable)"},
    {TermKey::Skip, "skip", "Payment holidays", "YYYY-MM-DD", true,
     "a payment holiday: the payment due that day is not made, its interest is added to the "
     "balance (repeatable)"},
    {TermKey::PayoffOn, "payoff-on", "Payoff date", "YYYY-MM-DD", false,
     "write the amount that pays the loan off on that date and the interest per day, instead "
     "of the schedule"},
};

// Checks the form alone and sets the fault when it fails. Whether the day exists and lies in the
// years allowed is left to Refusals::Day, when the loan is resolved.
std::optional<CivilDate> DateTerm(std::string_view text, std::string& fault) {
  std::optional<CivilDate> date = ParseIsoDate(text);
  if (!date) fault = "\"" + std::string(text) + "\" is not YYYY-MM-DD";
  return date;
}

// "YYYY-MM-DD=TEXT": the date and the text after the sign.
std::optional<CivilDate> DatedTerm(std::string_view text, const char* what, std::string& after,
                                   std::string& fault) {
  // Splits at the first sign: "2027-03-01=5.25" gives the date and "5.25". A second sign stays in
  // the text after it and fails there as a character no number takes.
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) {
    // `what` is the word shown for the second half, RATE or AMOUNT, so the message tells the whole
    // form.
    fault = "\"" + std::string(text) + "\" is not YYYY-MM-DD=" + what;
    return std::nullopt;
  }
  std::optional<CivilDate> date = ParseIsoDate(text.substr(0, eq));
  if (!date) {
    fault = "\"" + std::string(text.substr(0, eq)) + "\" is not YYYY-MM-DD";
    return std::nullopt;
  }
  after = std::string(text.substr(eq + 1));
  return date;
}

// What the boxes and terms are called in a refusal.
struct BoxName {
  // The index of the box in the vector of texts. `key` goes into the refusal as its term, and
  // `name` begins the sentence of the message.
  std::size_t field;
  const char* key;
  const char* name;
};
// The boxes whose texts must be decimals before anything is computed. The months and years of the
// additional principal are among them although they are read as counts later. The term, the days
// and the first payment's month and year are not; ResolveLenderLoan checks those by their own
// rules.
constexpr BoxName kDecimalBoxes[] = {
    {f::kRate, "rate", "The interest rate"},
    {f::kAmount, "amount", "The amount of the loan"},
    {f::kMonthly, "monthly", "The monthly additional principal"},
    {f::kOneTime, "one-time", "The one-time additional principal"},
    {f::kAnnual, "annual", "The annual additional principal"},
    {f::kAnnualMonth, "annual-month", "The month of the annual additional principal"},
    {f::kAnnualYear, "annual-year", "The year of the annual additional principal"},
    {f::kMonthlyMonth, "monthly-month", "The month of the monthly additional principal"},
    {f::kMonthlyYear, "monthly-year", "The year of the monthly additional principal"},
    {f::kOneTimeMonth, "one-time-month", "The month of the one-time additional principal"},
    {f::kOneTimeYear, "one-time-year", "The year of the one-time additional principal"},
    {f::kPayment, "payment", "The payment"},
};

// The rate box's own limit: "Interest cannot exceed 20%!".
constexpr int64_t kMostRate = 20;
// The amount box's: "Loans cannot exceed $10 million!".
constexpr int64_t kMostAmountCents = int64_t{10000000} * 100;

// Gathers refusals in the order they are found, so that the user sees several faults at once and
// not one for each try.
class Refusals {
 public:
  void Add(const char* term, std::string message) {
    refusals_.push_back({term, std::move(message)});
  }
  // Gives the list itself, not a copy: ResolveLenderLoan asks it whether to stop and moves it out
  // when it returns.
  std::vector<LenderRefusal>& List() { return refusals_; }

  // The day `date` of the term, where it exists and lies within 1900 to 2100.
  std::optional<Date> Day(const char* term, const char* what, const CivilDate& date) {
    // Existence is settled before the years, and only a date that passes both becomes a Date, so
    // code that gets one here need not check it again.
    if (!IsRealDay(date)) {
      Add(term, std::string(what) + " " + IsoText(date) + " does not exist.");
      return std::nullopt;
    }
    if (date.year < kFirstLenderYear || date.year > kLastLenderYear) {
      Add(term, std::string(what) + " " + IsoText(date) + " is outside the years " +
                    std::to_string(kFirstLenderYear) + " to " + std::to_string(kLastLenderYear) +
                    ".");
      return std::nullopt;
    }
    return Date::Of(date);
  }

 private:
  std::vector<LenderRefusal> refusals_;
};

// The month or year box of an addition as the loan's getter reads it, or
// the first payment's where it is empty or 0.
int OrFirst(int value, int first) { return value == 0 ? first : value; }

}  // namespace

// One point at most and at least one digit: "5.", ".5" and "007" are decimals; "", ".", "-1" and
// "1.2.3" are not. The length is not limited here.
bool IsDecimalText(std::string_view text) {
  bool point = false, digit = false;
  for (char c : text) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Reads the digits as one whole number and counts those after the point as its scale, so nothing
// is rounded: "05.250" becomes 5250 with scale 3, then 525 with scale 2. Gives nothing for a text
// that is no decimal or needs more than kMostDigits.
std::optional<Decimal> ParseDecimal(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  Decimal out;
  bool point = false;
  int digits = 0;
  for (char c : text) {
    if (c == '.') {
      point = true;
      continue;
    }
    // Counted before the zeros are skipped: in "0.05" the first 0 after the point adds no digit
    // but must move the 5 to the second place, giving units 5 and scale 2.
    if (point) ++out.scale;
    // Leading zeros hold no digit (those after the point still move it).
    if (out.units == 0 && c == '0') continue;
    // Tested before the multiplication, so units stays below 10^30 and cannot overflow.
    if (++digits > kMostDigits) return std::nullopt;
    out.units = out.units * 10 + static_cast<unsigned>(c - '0');
  }
  // A small number can have few digits and still a long scale, as zeros after the point are not
  // counted as digits. This bound is what keeps Power10 within 128 bits.
  if (out.scale > kMostDigits) return std::nullopt;
  // Trailing zeros after the point say nothing of the value.
  while (out.scale > 0 && out.units % 10 == 0 && out.units != 0) {
    // Dropping a zero and a place together keeps the value, so "5.250" and "5.25" end as the same
    // units and scale.
    out.units /= 10;
    --out.scale;
  }
  // The loop above leaves zero alone, so "0.00" gets its scale of 0 here and prints as "0".
  if (out.units == 0) out.scale = 0;
  return out;
}

// Works digit by digit in whole numbers, rounding half a cent up: "1234.565" gives 123456 from its
// first two decimals, and the third, a 5, makes it 123457; "12.3" gives 1230. A text that is no
// decimal gives 0, the same as a real zero, so callers that must tell them apart check
// IsDecimalText first.
int64_t CentsOfText(std::string_view text) {
  if (!IsDecimalText(text)) return 0;
  // Without a point, find gives npos, and the minimum makes the whole text the part before it.
  const std::size_t point = std::min(text.find('.'), text.size());
  int64_t cents = 0;
  // Adds a digit or stops at kMaxCents. The test divides the limit instead of multiplying the sum,
  // so it cannot overflow itself, and a sum already at the limit stays there with further digits.
  auto add = [&cents](int64_t digit) {
    cents = cents > (kMaxCents - digit) / 10 ? kMaxCents : cents * 10 + digit;
  };
  for (std::size_t i = 0; i < point; ++i) add(text[i] - '0');
  // The first two decimals are cents; the third says whether what follows
  // is half a cent or more.
  for (std::size_t i = point + 1; i < point + 3; ++i) add(i < text.size() ? text[i] - '0' : 0);
  // The third decimal alone decides: any later digits cannot bring a 4 to half a cent. The last
  // test keeps the rounding from stepping over kMaxCents.
  if (point + 3 < text.size() && text[point + 3] >= '5' && cents < kMaxCents) ++cents;
  return cents;
}

// Compares without dividing, so no digit is lost: 20.01 is 2001 with scale 2 and exceeds 20, as
// 2001 > 20 x 100, while 20 itself does not. `whole` must not be negative, because it is cast to
// an unsigned type.
bool Exceeds(const Decimal& value, int64_t whole) {
  return value.units > static_cast<U128>(whole) * Power10(value.scale);
}

// The way back from ParseDecimal's form, written by hand because the standard's to_string takes no
// 128-bit number. Zeros that ParseDecimal dropped do not come back: "5.250" is written as 5.25.
std::string DecimalText(const Decimal& value) {
  std::string digits;
  U128 units = value.units;
  // The test stands at the end so that a value of 0 still gives one digit.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
    units /= 10;
  } while (units != 0);
  if (value.scale == 0) return digits;
  // Puts zeros in front until a digit stands before the point. Units 525 with scale 4 has three
  // digits, gets 4 - 3 + 1 = 2 zeros, "00525", and becomes "0.0525".
  if (static_cast<int>(digits.size()) <= value.scale)
    digits.insert(0, static_cast<std::size_t>(value.scale) - digits.size() + 1, '0');
  digits.insert(digits.size() - static_cast<std::size_t>(value.scale), ".");
  return digits;
}

// Always two decimals and no separators of thousands: 5 is "0.05" and -1636 is "-16.36".
std::string CentsText(int64_t cents) {
  const bool negative = cents < 0;
  // Negated as an unsigned number, since the lowest int64_t has no positive counterpart and
  // negating it would overflow.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
  std::string digits = std::to_string(magnitude / 100);
  const unsigned fraction = static_cast<unsigned>(magnitude % 100);
  digits += '.';
  digits += static_cast<char>('0' + fraction / 10);
  digits += static_cast<char>('0' + fraction % 10);
  return negative ? "-" + digits : digits;
}

const char* FrequencyWord(Frequency value) { return WordOf(kFrequencies, static_cast<int>(value)); }
const char* BasisWord(Basis value) { return WordOf(kBases, static_cast<int>(value)); }
const char* CompoundingWord(Compounding value) {
  return WordOf(kCompoundings, static_cast<int>(value));
}
const char* PaymentRoundingWord(PaymentRounding value) {
  return WordOf(kRoundings, static_cast<int>(value));
}
const char* OnRateChangeWord(OnRateChange value) {
  return WordOf(kOnRateChanges, static_cast<int>(value));
}

// Accelerated biweekly counts 26 like plain biweekly, as both pay every 14 days; they differ in
// the amount of the payment.
int PaymentsPerYear(Frequency frequency) {
  switch (frequency) {
    case Frequency::Monthly:
      return 12;
    case Frequency::SemiMonthly:
      return 24;
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
      return 26;
    case Frequency::Weekly:
      return 52;
  }
  // Reached only by a value outside the enum, which is counted as monthly.
  return 12;
}

std::span<const TermWord> TermWords(TermKey key) {
  switch (key) {
    case TermKey::Frequency:
      return kFrequencies;
    case TermKey::Basis:
      return kBases;
    case TermKey::Compounding:
      return kCompoundings;
    case TermKey::PaymentRounding:
      return kRoundings;
    case TermKey::OnRateChange:
      return kOnRateChanges;
    // The remaining terms are dates, or dates with a number, and have no words to choose from; the
    // caller gets an empty span.
    default:
      return {};
  }
}

std::span<const TermSpec> TermSpecs() { return kTerms; }

// The name is compared exactly and without leading dashes, as the table has it. The pointer leads
// into the static table, so it stays valid and must not be deleted; an unknown name gives nullptr.
const TermSpec* FindTerm(std::string_view name) {
  for (const TermSpec& named : kTerms)
    if (name == named.name) return &named;
  return nullptr;
}

std::string TermBoxName(TermKey key) {
  for (const TermSpec& term : kTerms)
    if (term.key == key) return term.box;
  return "";
}

// Reads one term from its text into `terms` and returns the fault, empty when it was taken. Dates
// and numbers are checked for their form alone; what depends on the loan or on other terms waits
// for ResolveLenderLoan, so the terms can be given in whatever order. The fault does not name the
// term: the caller puts that in front.
std::string TakeTerm(LenderTerms& terms, TermKey key, std::string_view text) {
  std::string fault;
  std::string after;
  switch (key) {
    case TermKey::LoanDate:
      // Assigned even on a fault, so an unreadable text also clears the date held before; the same
      // goes for the other two single dates. A word that is not known, by contrast, leaves its
      // term unchanged.
      terms.loanDate = DateTerm(text, fault);
      break;
    case TermKey::FirstDate:
      terms.firstDate = DateTerm(text, fault);
      break;
    case TermKey::PayoffOn:
      terms.payoffOn = DateTerm(text, fault);
      break;
    case TermKey::Skip:
      if (const std::optional<CivilDate> date = DateTerm(text, fault)) terms.skips.push_back(*date);
      break;
    case TermKey::Frequency:
      if (const std::optional<int> v = WordValue(kFrequencies, text, fault))
        terms.frequency = static_cast<Frequency>(*v);
      break;
    case TermKey::Basis:
      if (const std::optional<int> v = WordValue(kBases, text, fault))
        terms.basis = static_cast<Basis>(*v);
      break;
    case TermKey::Compounding:
      if (const std::optional<int> v = WordValue(kCompoundings, text, fault))
        terms.compounding = static_cast<Compounding>(*v);
      break;
    case TermKey::PaymentRounding:
      if (const std::optional<int> v = WordValue(kRoundings, text, fault))
        terms.paymentRounding = static_cast<PaymentRounding>(*v);
      break;
    case TermKey::OnRateChange:
      if (const std::optional<int> v = WordValue(kOnRateChanges, text, fault))
        terms.onRateChange = static_cast<OnRateChange>(*v);
      break;
    case TermKey::RateChange:
      if (const std::optional<CivilDate> date = DatedTerm(text, "RATE", after, fault)) {
        // The number is kept as the text typed, so TermTexts can give it back unchanged; it is
        // parsed when the loan is resolved. An empty text, as in "2027-03-01=", passes here and is
        // refused there.
        fault = NumberFault(after, kRateLimit);
        if (fault.empty())
          terms.rateChanges.push_back({*date, after});
        else
          fault = "the rate " + fault;
      }
      break;
    case TermKey::Lump:
      if (const std::optional<CivilDate> date = DatedTerm(text, "AMOUNT", after, fault)) {
        fault = NumberFault(after, kAmountLimit);
        if (fault.empty())
          terms.lumps.push_back({*date, after});
        else
          fault = "the amount " + fault;
      }
      break;
  }
  // Marks that a term was taken, even where its value equals the default. A fault leaves the mark
  // as it was.
  if (fault.empty()) terms.given = true;
  return fault;
}

// The reverse of TakeTerm: texts in the form it reads. The word terms give one text even at their
// default, an unset date gives none, and the repeatable terms give one for each entry in the order
// held.
std::vector<std::string> TermTexts(const LenderTerms& t, TermKey key) {
  auto date = [](const std::optional<CivilDate>& d) {
    return d ? std::vector<std::string>{IsoText(*d)} : std::vector<std::string>{};
  };
  std::vector<std::string> out;
  switch (key) {
    case TermKey::LoanDate:
      return date(t.loanDate);
    case TermKey::FirstDate:
      return date(t.firstDate);
    case TermKey::PayoffOn:
      return date(t.payoffOn);
    case TermKey::Frequency:
      return {FrequencyWord(t.frequency)};
    case TermKey::Basis:
      return {BasisWord(t.basis)};
    case TermKey::Compounding:
      return {CompoundingWord(t.compounding)};
    case TermKey::PaymentRounding:
      return {PaymentRoundingWord(t.paymentRounding)};
    case TermKey::OnRateChange:
      return {OnRateChangeWord(t.onRateChange)};
    case TermKey::RateChange:
      for (const RateChangeTerm& c : t.rateChanges) out.push_back(IsoText(c.date) + "=" + c.rate);
      return out;
    case TermKey::Lump:
      for (const LumpTerm& l : t.lumps) out.push_back(IsoText(l.date) + "=" + l.amount);
      return out;
    case TermKey::Skip:
      for (const CivilDate& d : t.skips) out.push_back(IsoText(d));
      return out;
  }
  return out;
}

bool TakesLenderTerms(std::string_view calculator) {
  return calculator == "loan" || calculator == "amortization" || calculator == "comparison";
}

// The payoff date is for the amortization alone; the other terms go with all three calculators
// that TakesLenderTerms names.
bool TakesLenderTerm(std::string_view calculator, TermKey key) {
  return TakesLenderTerms(calculator) && (key != TermKey::PayoffOn || calculator == "amortization");
}

// Turns texts and terms into a loan of exact figures. The first stages return as soon as one has
// refusals, because later steps read the boxes as if those checks had passed; from the rate onward
// the faults are gathered and returned together. Checks that need the payment dates are left to
// ComputeLenderSchedule.
ResolvedLoan ResolveLenderLoan(const std::vector<std::string>& boxes, bool paymentGiven,
                               const LenderTerms& terms) {
  ResolvedLoan out;
  LenderLoan& loan = out.loan;
  Refusals refusals;
  // Ends both the early returns and the normal one, where the list may be empty. It moves the list
  // away, so nothing may be added after it has been called.
  auto refused = [&] {
    out.refusals = std::move(refusals.List());
    return out;
  };

  // The loan's own checks first, with their messages: Calculate's of the
  // loan's boxes, then OK's of the additional principal and the payment
  // (the level payment under the terms, where none is given, is never 0).
  for (std::string& message : CheckLoanFigures(boxes)) refusals.Add("", std::move(message));
  if (!refusals.List().empty()) return refused();
  std::vector<std::string> closing = boxes;
  // Changed in the copy only: it gets an ungiven payment past the check of its box and enters no
  // figure of the loan.
  if (!paymentGiven) closing[f::kPayment] = "1";
  for (std::string& message : LoanCloseCheck(closing)) refusals.Add("", std::move(message));
  if (!refusals.List().empty()) return refused();

  // Every box that holds a figure in cents or a rate is an exact decimal;
  // an empty box is 0.
  for (const BoxName& box : kDecimalBoxes) {
    const std::string& text = boxes[box.field];
    // The text left in the box of a payment that was not given plays no part, so it is not held
    // against the loan.
    if (box.field == f::kPayment && !paymentGiven) continue;
    if (!text.empty() && !IsDecimalText(text))
      refusals.Add(box.key, std::string(box.name) + " \"" + text + "\" is not a decimal number.");
  }
  // CentsOfText reads a text that is no decimal as 0, so going on would take a mistyped figure for
  // none at all.
  if (!refusals.List().empty()) return refused();

  // A rate box holds at most 24 characters: its decimal is exact.
  loan.rate =
      boxes[f::kRate].empty() ? Decimal{} : ParseDecimal(boxes[f::kRate]).value_or(Decimal{});
  // The exact decimal is compared, so 20 passes and 20.001 is refused.
  if (Exceeds(loan.rate, kMostRate)) refusals.Add("rate", "Interest cannot exceed 20%!");
  loan.amount = CentsOfText(boxes[f::kAmount]);
  if (loan.amount > kMostAmountCents) refusals.Add("amount", "Loans cannot exceed $10 million!");
  // An amount that rounds to no cents, such as 0.004, is refused here like an empty one.
  if (loan.amount == 0) refusals.Add("amount", "There is no loan to amortize: its amount is 0.");
  loan.term = TextToCount(boxes[f::kTerm]);
  if (loan.term < 1) refusals.Add("term", "The term of the loan must be at least one month.");
  if (paymentGiven) loan.payment = CentsOfText(boxes[f::kPayment]);
  if (CheckCount(boxes[f::kDays]) != 0)
    refusals.Add("days",
                 "The days between the loan's date and the first payment cannot be given with the "
                 "lender's terms: give the loan's date instead.");

  // The first payment: in the month and year of its boxes.
  const int boxMonth = TextToCount(boxes[f::kFirstMonth]);
  const int boxYear = TextToCount(boxes[f::kFirstYear]);
  // Kept as a flag because the month is needed twice below: to hold a given first date against it,
  // and to make a date on the 1st where none was given.
  const bool boxMonthReal =
      boxMonth >= 1 && boxMonth <= 12 && boxYear >= kFirstLenderYear && boxYear <= kLastLenderYear;
  if (!boxMonthReal)
    refusals.Add("month",
                 "The month and year of the first payment must name a month of the years " +
                     std::to_string(kFirstLenderYear) + " to " + std::to_string(kLastLenderYear) +
                     ".");
  // Stays empty when no usable date is found. The checks below that need it are then skipped, so
  // one wrong date does not bring a string of further refusals.
  std::optional<Date> first;
  if (terms.firstDate) {
    first = refusals.Day("first-date", "The first payment's date", *terms.firstDate);
    // With 3 and 2027 in the boxes, a first date of 2027-04-15 is refused, and the message names
    // the month as (2027-03). Boxes that name no real month have their refusal already and are not
    // compared.
    if (first && boxMonthReal && (first->Month() != boxMonth || first->Year() != boxYear)) {
      refusals.Add("first-date", "The first payment's date " + IsoText(*first) +
                                     " is not in the month of the first payment (" +
                                     IsoText(CivilDate{boxYear, boxMonth, 1}).substr(0, 7) + ").");
      // Dropped so that the loan's date and the semi-monthly day are not judged against a date
      // already refused.
      first.reset();
    }
  } else if (boxMonthReal) {
    first = Date::Of(boxYear, boxMonth, 1);
  }
  if (first) loan.firstDate = *first;
  if (terms.loanDate) {
    loan.loanDate = refusals.Day("loan-date", "The loan's date", *terms.loanDate);
    // The same day is refused too: the first period would have no days.
    if (loan.loanDate && first && *first <= *loan.loanDate)
      refusals.Add("first-date", "The first payment (" + IsoText(*first) +
                                     ") must come after the loan's date (" +
                                     IsoText(*loan.loanDate) + ").");
  }

  loan.frequency = terms.frequency;
  loan.basis = terms.basis;
  loan.compounding = terms.compounding;
  loan.paymentRounding = terms.paymentRounding;
  loan.onRateChange = terms.onRateChange;
  // From a first day of 1 to 15 the second payment falls on 16 to 30, still in the same month; a
  // first day of 16 would already need a 31st.
  if (loan.frequency == Frequency::SemiMonthly && first && first->Day() > 15)
    refusals.Add("first-date",
                 "Semi-monthly payments fall on a day of 1 to 15 and 15 days "
                 "later: the first payment's day " +
                     std::to_string(first->Day()) + " is after the 15th.");
  // The semi-annual formula yields a monthly rate, so it has no meaning for shorter periods or for
  // a basis that counts days.
  if (loan.compounding == Compounding::SemiAnnual &&
      (loan.frequency != Frequency::Monthly || loan.basis != Basis::Monthly))
    refusals.Add("compounding",
                 "Semi-annual compounding is for monthly payments on the monthly basis only.");

  // Adds its refusal and lets the work go on, so the single entries are still checked and their
  // faults reported as well.
  auto tooMany = [&](std::size_t count, const char* term, const char* what) {
    if (count > kMostDatedTerms)
      refusals.Add(term, "At most " + std::to_string(kMostDatedTerms) + " " + what +
                             " can be given, not " + std::to_string(count) + ".");
  };
  // Rate changes and lump sums are counted as given, those on the same date included.
  tooMany(terms.rateChanges.size(), "rate-change", "rate changes");
  tooMany(terms.lumps.size(), "lump", "lump sums");
  // A date given twice is one holiday.
  std::vector<CivilDate> skips = terms.skips;
  // std::unique removes equal neighbours only, so the dates have to be sorted first.
  std::sort(skips.begin(), skips.end(), [](const CivilDate& a, const CivilDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
  });
  skips.erase(std::unique(skips.begin(), skips.end()), skips.end());
  tooMany(skips.size(), "skip", "payment holidays");

  for (const RateChangeTerm& change : terms.rateChanges) {
    const std::optional<Date> date =
        refusals.Day("rate-change", "The rate change's date", change.date);
    // TakeTerm has checked the characters and the length, so what fails here is a text such as
    // "1.2.3", "." or an empty one.
    const std::optional<Decimal> rate = ParseDecimal(change.rate);
    if (!rate)
      refusals.Add("rate-change", "The rate \"" + change.rate + "\" of the rate change on " +
                                      IsoText(change.date) + " is not a decimal number.");
    else if (Exceeds(*rate, kMostRate))
      refusals.Add("rate-change", "The rate of the rate change on " + IsoText(change.date) +
                                      ": interest cannot exceed 20%.");
    // Date and rate are judged separately, so an entry wrong in both gets two refusals; it joins
    // the loan only when both hold.
    if (date && rate) loan.rateChanges.push_back({*date, *rate});
  }
  // By date; two on one date keep the order given, so the later given wins.
  std::stable_sort(loan.rateChanges.begin(), loan.rateChanges.end(),
                   [](const DatedRate& a, const DatedRate& b) { return a.date < b.date; });

  for (const LumpTerm& lump : terms.lumps) {
    const std::optional<Date> date = refusals.Day("lump", "The lump sum's date", lump.date);
    const bool amount = IsDecimalText(lump.amount);
    if (!amount)
      refusals.Add("lump", "The lump sum \"" + lump.amount + "\" on " + IsoText(lump.date) +
                               " is not a decimal number.");
    // Lump sums on one date stay separate entries, and the stable sort below keeps them in the
    // order given.
    if (date && amount) loan.lumps.push_back({*date, CentsOfText(lump.amount)});
  }
  std::stable_sort(loan.lumps.begin(), loan.lumps.end(),
                   [](const DatedCents& a, const DatedCents& b) { return a.date < b.date; });

  for (const CivilDate& skip : terms.skips)
    if (const std::optional<Date> date = refusals.Day("skip", "The payment holiday", skip))
      loan.skips.push_back(*date);
  // Leaves the holidays in order of date and without duplicates, so a date given three times is
  // one holiday here as it was in the count above.
  std::sort(loan.skips.begin(), loan.skips.end());
  loan.skips.erase(std::unique(loan.skips.begin(), loan.skips.end()), loan.skips.end());

  // Refusals::Day gives nothing for a date it refuses, so payoffOn is then empty and the refusal
  // tells why.
  if (terms.payoffOn) loan.payoffOn = refusals.Day("payoff-on", "The payoff date", *terms.payoffOn);

  // The additional principal, as the loan's getters read its boxes.
  if (first) {
    loan.monthly = CentsOfText(boxes[f::kMonthly]);
    loan.annual = CentsOfText(boxes[f::kAnnual]);
    loan.oneTime = CentsOfText(boxes[f::kOneTime]);
    // Month and year fall back separately: with a first payment in March 2027, a month of 6 and an
    // empty year mean June 2027, and two empty boxes mean March 2027.
    loan.monthlyMonth = OrFirst(TextToCount(boxes[f::kMonthlyMonth]), first->Month());
    loan.monthlyYear = OrFirst(TextToTruncatedCount(boxes[f::kMonthlyYear]), first->Year());
    loan.annualMonth = OrFirst(TextToCount(boxes[f::kAnnualMonth]), first->Month());
    loan.annualYear = OrFirst(TextToTruncatedCount(boxes[f::kAnnualYear]), first->Year());
    loan.oneTimeMonth = OrFirst(TextToCount(boxes[f::kOneTimeMonth]), first->Month());
    loan.oneTimeYear = OrFirst(TextToTruncatedCount(boxes[f::kOneTimeYear]), first->Year());
  }
  // The loan is returned even when there are refusals, and may then be filled in part, so callers
  // must look at the refusals before using a figure.
  return refused();
}

}  // namespace tb
