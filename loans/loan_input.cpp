// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_input.h"

#include <iterator>

#include "storage/figures.h"

namespace tb {
namespace {

namespace f = loan_field;

// Two orders live in this form. The fields keep the order of kLoanFields, which is also the index
// of every text in the record; the lines give the order in the stored file, where the annual
// addition comes first although its place in the record is 7. There are fifteen lines for sixteen
// boxes, the payment being left out.
InputForm MakeLoanAmortForm() {
  InputForm form;
  form.storedFile = "loandat.dll";
  form.fields = {std::begin(kLoanFields), std::end(kLoanFields)};
  // The additions as figures first, then the loan's boxes as typed; the
  // payment is not kept.
  form.lines = {
      {f::kAnnual, FigureKind::Money},      {f::kMonthly, FigureKind::Money},
      {f::kOneTime, FigureKind::Money},     {f::kAnnualMonth, FigureKind::Count},
      {f::kAnnualYear, FigureKind::Count},  {f::kMonthlyMonth, FigureKind::Count},
      {f::kMonthlyYear, FigureKind::Count}, {f::kOneTimeMonth, FigureKind::Count},
      {f::kOneTimeYear, FigureKind::Count}, {f::kTerm, FigureKind::Text},
      {f::kRate, FigureKind::Text},         {f::kAmount, FigureKind::Text},
      {f::kFirstMonth, FigureKind::Text},   {f::kFirstYear, FigureKind::Text},
      {f::kDays, FigureKind::Text},
  };
  return form;
}

}  // namespace

// Built at the first call and shared from then on. The calculators hold this function and not the
// form, so they need no form to exist at program start.
const InputForm& LoanAmortForm() {
  static const InputForm form = MakeLoanAmortForm();
  return form;
}

// Its buffer sizes come from the form, which the call builds if nothing has asked for it yet, so
// no order of initialization has to be kept.
TransferRecord& LoanAmortXfer() {
  static TransferRecord record(LoanAmortForm().BufferSizes());
  return record;
}

// Every getter parses anew, so a reader made before the record changes returns the new figures
// afterwards.
float LoanAmortReader::Rate() const { return TextToFigure(xfer_.Text(f::kRate)); }
float LoanAmortReader::Amount() const { return TextToFigure(xfer_.Text(f::kAmount)); }
int16_t LoanAmortReader::FirstMonth() const { return TextToCount(xfer_.Text(f::kFirstMonth)); }
int16_t LoanAmortReader::Term() const { return TextToCount(xfer_.Text(f::kTerm)); }
int16_t LoanAmortReader::FirstYear() const { return TextToCount(xfer_.Text(f::kFirstYear)); }
float LoanAmortReader::Monthly() const { return TextToFigure(xfer_.Text(f::kMonthly)); }
float LoanAmortReader::OneTime() const { return TextToFigure(xfer_.Text(f::kOneTime)); }
float LoanAmortReader::Annual() const { return TextToFigure(xfer_.Text(f::kAnnual)); }
int16_t LoanAmortReader::AnnualMonth() const { return TextToCount(xfer_.Text(f::kAnnualMonth)); }
// The three addition years are read as a figure and cut toward zero, since their boxes admit a
// decimal point: "2028.9" gives 2028. The first payment's year has a digits-only box and is read
// as a plain count.
int16_t LoanAmortReader::AnnualYear() const {
  return TextToTruncatedCount(xfer_.Text(f::kAnnualYear));
}
int16_t LoanAmortReader::MonthlyMonth() const { return TextToCount(xfer_.Text(f::kMonthlyMonth)); }
int16_t LoanAmortReader::MonthlyYear() const {
  return TextToTruncatedCount(xfer_.Text(f::kMonthlyYear));
}
int16_t LoanAmortReader::OneTimeMonth() const { return TextToCount(xfer_.Text(f::kOneTimeMonth)); }
int16_t LoanAmortReader::OneTimeYear() const {
  return TextToTruncatedCount(xfer_.Text(f::kOneTimeYear));
}
float LoanAmortReader::Payment() const { return TextToFigure(xfer_.Text(f::kPayment)); }

// Works on the texts passed in, not on the record, so it can run before they are accepted. All
// sixteen must be there, as at() throws on a missing one.
std::vector<std::string> LoanCloseCheck(const std::vector<std::string>& texts) {
  const char* const kMonthTooLarge = "Month cannot exceed 12!";
  const char* const kYearTooLate = "Year of additional principal cannot exceed term of loan!";
  // The limit is 30 years after the first payment's year, whatever the term.
  // Summed as int so that a saturated year cannot wrap round.
  const int lastYear = CheckCount(texts.at(f::kFirstYear)) + 30;

  std::vector<std::string> messages;
  // Collects instead of stopping, so all failures are reported in the order of the calls below,
  // and one message can appear up to three times.
  auto refuse = [&](bool failed, const char* message) {
    if (failed) messages.emplace_back(message);
  };
  // The limits themselves are admitted: 500000 passes, anything above is refused.
  refuse(CheckFigure(texts.at(f::kAnnual)) > loan_limit::kAnnual,
         "Annual principal addition cannot exceed $500,000!");
  refuse(CheckFigure(texts.at(f::kMonthly)) > loan_limit::kMonthly,
         "Monthly principal addition cannot exceed $100,000!");
  refuse(CheckFigure(texts.at(f::kOneTime)) > loan_limit::kOneTime,
         "One-time principal addition cannot exceed 1 million!");
  // Only the upper end is checked, so a month of 0 passes.
  refuse(CheckCount(texts.at(f::kAnnualMonth)) > 12, kMonthTooLarge);
  // With a first payment in 2025 the last admitted year is 2055; 2056 is refused, and a 12-month
  // loan gets the same limit.
  refuse(CheckCount(texts.at(f::kAnnualYear)) > lastYear, kYearTooLate);
  refuse(CheckCount(texts.at(f::kMonthlyMonth)) > 12, kMonthTooLarge);
  refuse(CheckCount(texts.at(f::kMonthlyYear)) > lastYear, kYearTooLate);
  refuse(CheckCount(texts.at(f::kOneTimeMonth)) > 12, kMonthTooLarge);
  refuse(CheckCount(texts.at(f::kOneTimeYear)) > lastYear, kYearTooLate);
  // An empty payment counts as zero and is refused too, so Calculate or the user must fill the box
  // before OK.
  refuse(CheckFigure(texts.at(f::kPayment)) == 0,
         "Payment must be non-zero before schedule can be generated.");
  return messages;
}

}  // namespace tb
