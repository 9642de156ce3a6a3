// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan amortization input dialog's figures without its window: the
// process-wide record of its sixteen box texts (`LoanAmortXfer`), the table of
// its boxes and of "loandat.dll", the getters that parse the record, and the
// close check of its OK. It shows no message and writes no file itself; the
// payment search of its Calculate button lives in loan_payment.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// The largest figures that the checks of Calculate and of OK admit; each
// box's range below is read from them, so the searches over a box and its
// check cannot part.
namespace loan_limit {
inline constexpr double kRate = 20;          // "Interest cannot exceed 20%!"
inline constexpr double kAmount = 10000000;  // "Loans cannot exceed $10 million!"
inline constexpr int kTerm = 360;            // "Term cannot exceed 360 months!"
inline constexpr int kDays = 366;            // "Number of days cannot exceed 366."
inline constexpr double kMonthly = 100000;   // the monthly additional principal
inline constexpr double kAnnual = 500000;    // the annual additional principal
inline constexpr double kOneTime = 1000000;  // the one-time additional principal
}  // namespace loan_limit

// The boxes in the order in which the dialog creates them: the order of the
// record's texts. Each box's place below is found from its control id. A
// month runs over 1 to 12 and a year over the years a person plans for (the
// kinds' own ranges); the payment is money up to the largest loan.
inline constexpr FieldSpec kLoanFields[] = {
    {103, "Interest rate: (10 is 10%)", "0-9.", kShortLimit, "rate", FieldKind::Percent,
     "yearly interest rate in percent (10 is 10%)", FieldRange{0, loan_limit::kRate},
     "Interest rate"},
    {104, "Amount of loan:", "0-9.", kShortLimit, "amount", FieldKind::Money, "amount of the loan",
     FieldRange{0, loan_limit::kAmount}, "Amount of loan"},
    {101, "Month of first payment:", "0-9", kShortLimit, "month", FieldKind::Month,
     "month of the first payment (1 to 12)", std::nullopt, "First payment"},
    {102, "Term of loan in months:", "0-9", kShortLimit, "term", FieldKind::Count,
     "term of the loan in months", FieldRange{1, loan_limit::kTerm}, "Term (months)"},
    {105, "Year of first payment:", "0-9", kShortLimit, "year", FieldKind::Year,
     "year of the first payment (four digits)", std::nullopt, "First payment"},
    {108, "Monthly:", "0-9.", kLongLimit, "monthly", FieldKind::Money,
     "additional principal paid every month (optional)", FieldRange{0, loan_limit::kMonthly},
     "Additional principal, monthly"},
    {110, "One Time:", "0-9.", kLongLimit, "one-time", FieldKind::Money,
     "additional principal paid once (optional)", FieldRange{0, loan_limit::kOneTime},
     "Additional principal, once"},
    {109, "Annually:", "0-9.", kLongLimit, "annual", FieldKind::Money,
     "additional principal paid every year (optional)", FieldRange{0, loan_limit::kAnnual},
     "Additional principal, yearly"},
    {113, "Month:", "0-9.", kLongLimit, "annual-month", FieldKind::Month,
     "month the annual additional principal starts", std::nullopt,
     "Additional principal, yearly, from"},
    {114, "Year: ", "0-9.", kLongLimit, "annual-year", FieldKind::Year,
     "year the annual additional principal starts", std::nullopt,
     "Additional principal, yearly, from"},
    {111, "Month:", "0-9.", kLongLimit, "monthly-month", FieldKind::Month,
     "month the monthly additional principal starts", std::nullopt,
     "Additional principal, monthly, from"},
    {112, "Year: ", "0-9.", kLongLimit, "monthly-year", FieldKind::Year,
     "year the monthly additional principal starts", std::nullopt,
     "Additional principal, monthly, from"},
    {115, "Month:", "0-9.", kLongLimit, "one-time-month", FieldKind::Month,
     "month the one-time additional principal is paid", std::nullopt,
     "Additional principal, once, in"},
    {116, "Year: ", "0-9.", kLongLimit, "one-time-year", FieldKind::Year,
     "year the one-time additional principal is paid", std::nullopt,
     "Additional principal, once, in"},
    {106, "Press here to calculate payment:", "0-9.", kLongLimit, "payment", FieldKind::Money,
     "monthly payment (without it, the calculated payment)", FieldRange{0, loan_limit::kAmount},
     "Monthly payment"},
    {117, "Days between date of loan and first payment (optional, see help):", "0-9", kLongLimit,
     "days", FieldKind::Count,
     "days between the loan's date and the first payment; their interest is added to the loan "
     "(optional)",
     FieldRange{0, loan_limit::kDays}, "Time from the loan's date to the first payment (days)"},
};

namespace loan_field {
inline constexpr std::size_t kRate = FieldPosition(kLoanFields, 103);
inline constexpr std::size_t kAmount = FieldPosition(kLoanFields, 104);
inline constexpr std::size_t kFirstMonth = FieldPosition(kLoanFields, 101);
inline constexpr std::size_t kTerm = FieldPosition(kLoanFields, 102);
inline constexpr std::size_t kFirstYear = FieldPosition(kLoanFields, 105);
inline constexpr std::size_t kMonthly = FieldPosition(kLoanFields, 108);
inline constexpr std::size_t kOneTime = FieldPosition(kLoanFields, 110);
inline constexpr std::size_t kAnnual = FieldPosition(kLoanFields, 109);
inline constexpr std::size_t kAnnualMonth = FieldPosition(kLoanFields, 113);
inline constexpr std::size_t kAnnualYear = FieldPosition(kLoanFields, 114);
inline constexpr std::size_t kMonthlyMonth = FieldPosition(kLoanFields, 111);
inline constexpr std::size_t kMonthlyYear = FieldPosition(kLoanFields, 112);
inline constexpr std::size_t kOneTimeMonth = FieldPosition(kLoanFields, 115);
inline constexpr std::size_t kOneTimeYear = FieldPosition(kLoanFields, 116);
inline constexpr std::size_t kPayment = FieldPosition(kLoanFields, 106);
inline constexpr std::size_t kDays = FieldPosition(kLoanFields, 117);
inline constexpr std::size_t kCount = 16;
}  // namespace loan_field

// Dialog 3's boxes and "loandat.dll". The form has no bound checks of its own:
// three of the OK checks compare with the year of the first payment, so the
// whole check is LoanCloseCheck below.
const InputForm& LoanAmortForm();

// The texts of the sixteen boxes as the last accepted OK left them; empty at
// program start. Five buffers of 25 bytes, then eleven of 255.
TransferRecord& LoanAmortXfer();

// The getters of the input dialog: each parses the record's whole text when
// called (an empty or non-numeric text gives 0). There is no getter for the
// days of interim interest.
class LoanAmortReader {
 public:
  explicit LoanAmortReader(const TransferRecord& xfer = LoanAmortXfer()) : xfer_(xfer) {}

  float Rate() const;
  float Amount() const;
  int16_t FirstMonth() const;
  int16_t Term() const;
  int16_t FirstYear() const;
  float Monthly() const;
  float OneTime() const;
  float Annual() const;
  int16_t AnnualMonth() const;
  int16_t AnnualYear() const;  // text to double, truncated toward zero
  int16_t MonthlyMonth() const;
  int16_t MonthlyYear() const;  // text to double, truncated toward zero
  int16_t OneTimeMonth() const;
  int16_t OneTimeYear() const;  // text to double, truncated toward zero
  float Payment() const;

 private:
  const TransferRecord& xfer_;
};

// The close check of OK: the messages of the additional-principal checks and
// of the payment check, in the dialog's order (each box read from its first 9
// characters). The dialog may close when there is none; "loandat.dll" is
// written either way (StoreInputs with LoanAmortForm()).
std::vector<std::string> LoanCloseCheck(const std::vector<std::string>& texts);

}  // namespace tb
