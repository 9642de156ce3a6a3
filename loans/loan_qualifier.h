// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The home loan qualifier's figures without its window: the process-wide
// record of its ten box texts (`loanqualXfer`), the table of its boxes and
// of "lonqual.dll", its Calculate button (the five checks, then the payments
// and the largest loan of max_loan.h as box texts) and its printed report.
// It shows no message and writes no file itself.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "storage/calculator.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// The figures that Calculate's checks admit; each box's range below is read
// from them, so the searches over a box and its check cannot part.
namespace qual_limit {
inline constexpr float kIncome = 750000;  // "Income must not exceed $750,000"
inline constexpr int kFewestYears = 10;   // "Term must be 10 to 30 years"
inline constexpr int kMostYears = 30;
inline constexpr float kRatio = 1;  // "Ratio must be between 0 and 1"
inline constexpr float kRate = 20;  // "Interest rate must be between 0% and 20%"
// The debt may be as large as ratio x income / 12: at most the whole
// allowance of the largest income at the largest ratio.
inline constexpr double kDebt = double{kRatio} * kIncome / 12;
}  // namespace qual_limit

// The boxes in the order in which the dialog creates them: the order of the
// record's texts. Each box's place below is found from its control id.
inline constexpr FieldSpec kQualifierFields[] = {
    {102, "Enter monthly debt:", "0-9.", kLongLimit, "debt", FieldKind::Money,
     "monthly payments on the debts you already carry", FieldRange{0, qual_limit::kDebt},
     "Monthly debt payments"},
    {109, "Max purchase price with 5% down:", "", kLongLimit, nullptr, FieldKind::Money},
    {101, "Enter annual gross income:", "0-9.", kLongLimit, "income", FieldKind::Money,
     "yearly gross income", FieldRange{0, qual_limit::kIncome}, "Annual gross income"},
    {104, "Enter loan interest rate:  (Ex: 8 is 8%)", "0-9.", kLongLimit, "rate",
     FieldKind::Percent, "yearly interest rate of the loan (8 is 8%)",
     FieldRange{0, qual_limit::kRate}, "Interest rate"},
    {105, "Enter term of loan in years:", "0-9.", kLongLimit, "term", FieldKind::Count,
     "term of the loan in years", FieldRange{qual_limit::kFewestYears, qual_limit::kMostYears},
     "Term (years)"},
    {108, "Maximum loan or mortgage amount:", "", kLongLimit, nullptr, FieldKind::Money},
    {106, "", "", kLongLimit, nullptr, FieldKind::Money},  // beside Calculate, no label
    {107, "Maximum PITI payment:", "", kLongLimit, nullptr, FieldKind::Money},
    {103, "Enter debt ratio:  (Ex: .36 is 36%)", "0-9.", kLongLimit, "ratio", FieldKind::Fraction,
     "debt ratio that the lender allows, as a fraction (.36 is 36%)",
     FieldRange{0, qual_limit::kRatio}, "Debt ratio"},
    {110, "Max purchase price with 20% down:", "", kLongLimit, nullptr, FieldKind::Money},
};

namespace qual_field {
inline constexpr std::size_t kDebt = FieldPosition(kQualifierFields, 102);
inline constexpr std::size_t kPrice5 = FieldPosition(kQualifierFields, 109);
inline constexpr std::size_t kIncome = FieldPosition(kQualifierFields, 101);
inline constexpr std::size_t kRate = FieldPosition(kQualifierFields, 104);
inline constexpr std::size_t kTerm = FieldPosition(kQualifierFields, 105);
inline constexpr std::size_t kLoan = FieldPosition(kQualifierFields, 108);
inline constexpr std::size_t kPayment = FieldPosition(kQualifierFields, 106);
inline constexpr std::size_t kPiti = FieldPosition(kQualifierFields, 107);
inline constexpr std::size_t kRatio = FieldPosition(kQualifierFields, 103);
inline constexpr std::size_t kPrice20 = FieldPosition(kQualifierFields, 110);
inline constexpr std::size_t kCount = 10;
}  // namespace qual_field

// Dialog 30's boxes and "lonqual.dll" (the five inputs as typed). OK tests
// no figure, so the form has no bound checks.
const InputForm& loanqualForm();

// The ten box texts as the last accepted OK left them; empty at program start.
TransferRecord& loanqualXfer();

// The checks of Calculate in their order, one message per failing check;
// each box is read from its first 9 characters. `texts` are the ten boxes.
std::vector<std::string> CheckQualifierFigures(const std::vector<std::string>& texts);

struct QualifierCalculation {
  std::vector<std::string> messages;  // to show one by one, in order
  // The result boxes to write, in the order they are written (106, 107,
  // then 108, 109, 110); none when a check failed.
  std::vector<std::pair<int, std::string>> boxes;
};

// The Calculate button (111): `texts` are the ten boxes in record order.
QualifierCalculation CalculateMaxLoan(const std::vector<std::string>& texts);

// The bytes of the printed qualification, from the ten boxes as they stand
// (each read from its first 9 characters; an empty box prints as 0).
std::string QualifierPrintReport(const std::vector<std::string>& texts);

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kQualifierDeclaration;

}  // namespace tb
