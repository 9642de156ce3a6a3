// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_qualifier.h"

#include <cmath>
#include <iterator>

#include "loans/max_loan.h"
#include "storage/figures.h"

namespace tb {
namespace {

namespace f = qual_field;

constexpr const char* kDebtMessage = "Debt must be less than ratio(income/12)";
constexpr const char* kIncomeMessage = "Income must not exceed $750,000";
constexpr const char* kTermMessage = "Term must be 10 to 30 years";
constexpr const char* kRatioMessage = "Ratio must be between 0 and 1";
constexpr const char* kRateMessage = "Interest rate must be between 0% and 20%";

using qual_limit::kFewestYears;
using qual_limit::kMostYears;
constexpr float kMostIncome = qual_limit::kIncome;
constexpr float kMostRate = qual_limit::kRate;

constexpr int kLoanBox = 108;
constexpr int kPrice5Box = 109;
constexpr int kPrice20Box = 110;
constexpr int kPaymentBox = 106;
constexpr int kPitiBox = 107;

// A purchase price: the loan over the share that is borrowed, stored as a
// figure before it is rounded or printed.
float PurchasePrice(float loan, double borrowed) {
  return static_cast<float>(static_cast<long double>(loan) / borrowed);
}

constexpr const char* kReportHeading =
    "                           Tallybrook 1.5\n"
    "                       Loan Qualification Information\n\n\n";
constexpr const char* kIncomeLine = "Income:       %10.2f\n\n";
constexpr const char* kDebtLine = "Debt:     %10.2f\n\n";
constexpr const char* kRatioLine = "Debt Ratio:     %.2f\n\n\n";
constexpr const char* kRateLine = "Interest Rate:  %2.2f\n\n";
constexpr const char* kTermLine = "Term of Loan in Years:  %d\n\n\n";
constexpr const char* kPaymentLine = "Maximum Payment:          %10.0f\n\n";
constexpr const char* kPitiLine = "Maximum PITI Payment:     %10.0f\n\n\n";
constexpr const char* kLoanLine = "Maximum Loan Amount:                   %10.0f\n\n";
constexpr const char* kPrice5Line = "Maximum Loan with 5 Percent Down:      %10.0f\n\n";
constexpr const char* kPrice20Line = "Maximum Loan with 20 Percent Down:     %10.0f\n\n";
// With the 27 lines above they fill a page of 60.
constexpr std::size_t kReportFillLines = 33;

InputForm MakeLoanQualForm() {
  InputForm form;
  form.storedFile = "lonqual.dll";
  form.fields = {std::begin(kQualifierFields), std::end(kQualifierFields)};
  form.lines = {
      {f::kIncome, FigureKind::Text}, {f::kDebt, FigureKind::Text}, {f::kRatio, FigureKind::Text},
      {f::kRate, FigureKind::Text},   {f::kTerm, FigureKind::Text},
  };
  return form;
}

std::string Box(float value) { return Format("%.0f", value); }

}  // namespace

const InputForm& loanqualForm() {
  static const InputForm form = MakeLoanQualForm();
  return form;
}

TransferRecord& loanqualXfer() {
  static TransferRecord record(loanqualForm().BufferSizes());
  return record;
}

std::vector<std::string> CheckQualifierFigures(const std::vector<std::string>& texts) {
  const float debt = CheckFigure(texts.at(f::kDebt));
  const float income = CheckFigure(texts.at(f::kIncome));
  const float rate = CheckFigure(texts.at(f::kRate));
  const int16_t term = CheckCount(texts.at(f::kTerm));
  const float ratio = CheckFigure(texts.at(f::kRatio));
  std::vector<std::string> messages;
  // A debt that takes the whole allowance leaves a payment of 0 and passes.
  if (debt < 0 || MaxPitiPayment(debt, income, ratio) < 0) messages.push_back(kDebtMessage);
  if (income < 0 || income > kMostIncome) messages.push_back(kIncomeMessage);
  if (term < kFewestYears || term > kMostYears) messages.push_back(kTermMessage);
  if (ratio < 0 || ratio > qual_limit::kRatio) messages.push_back(kRatioMessage);
  if (rate < 0 || rate > kMostRate) messages.push_back(kRateMessage);
  return messages;
}

QualifierCalculation CalculateMaxLoan(const std::vector<std::string>& texts) {
  QualifierCalculation result;
  result.messages = CheckQualifierFigures(texts);
  if (!result.messages.empty()) return result;
  const MaxLoan max = ComputeMaxLoan(CheckFigure(texts[f::kDebt]), CheckFigure(texts[f::kIncome]),
                                     CheckFigure(texts[f::kRatio]), CheckFigure(texts[f::kRate]),
                                     CheckCount(texts[f::kTerm]));
  result.boxes.push_back({kPaymentBox, Box(max.payment)});
  result.boxes.push_back({kPitiBox, Box(max.piti)});
  // No payment, no loan: the loan and the prices are emptied.
  if (max.payment == 0) {
    for (int id : {kLoanBox, kPrice5Box, kPrice20Box}) result.boxes.push_back({id, ""});
    return result;
  }
  // Each rounded up to a whole dollar, from the loan before it is rounded.
  result.boxes.push_back({kLoanBox, Box(std::ceil(max.loan))});
  result.boxes.push_back({kPrice5Box, Box(std::ceil(PurchasePrice(max.loan, 0.95)))});
  result.boxes.push_back({kPrice20Box, Box(std::ceil(PurchasePrice(max.loan, 0.8)))});
  return result;
}

std::string QualifierPrintReport(const std::vector<std::string>& texts) {
  // The prices are the rounded loan of its box divided, rounded to the
  // nearest dollar: a dollar apart from the boxes where those differ.
  const float loan = CheckFigure(texts.at(f::kLoan));
  std::string out = kReportHeading;
  out += Format(kIncomeLine, CheckFigure(texts.at(f::kIncome)));
  out += Format(kDebtLine, CheckFigure(texts.at(f::kDebt)));
  out += Format(kRatioLine, CheckFigure(texts.at(f::kRatio)));
  out += Format(kRateLine, CheckFigure(texts.at(f::kRate)));
  out += Format(kTermLine, CheckCount(texts.at(f::kTerm)));
  out += Format(kPaymentLine, CheckFigure(texts.at(f::kPayment)));
  out += Format(kPitiLine, CheckFigure(texts.at(f::kPiti)));
  out += Format(kLoanLine, loan);
  out += Format(kPrice5Line, PurchasePrice(loan, 0.95));
  out += Format(kPrice20Line, PurchasePrice(loan, 0.8));
  out += std::string(kReportFillLines, '\n');
  return out;
}

namespace {

// Income, debt, ratio, rate, term: the order of the stored file.
constexpr std::size_t kFlags[] = {f::kIncome, f::kDebt, f::kRatio, f::kRate, f::kTerm};
constexpr ReportKind kReports[] = {ReportKind::Screen, ReportKind::Print};
// The result boxes, as the screen lists them.
constexpr int kResultBoxes[] = {kPaymentBox, kPitiBox, kLoanBox, kPrice5Box, kPrice20Box};
// Their labels; the payment box beside Calculate has none of its own, and
// takes the name that the printed qualification gives it.
constexpr const char* kColumns[] = {
    "Maximum Payment:",
    "Maximum PITI payment:",
    "Maximum loan or mortgage amount:",
    "Max purchase price with 5% down:",
    "Max purchase price with 20% down:",
};

std::size_t Index(int id) { return static_cast<std::size_t>(loanqualForm().FieldIndex(id)); }

CalculatorRun RunQualifier(const std::vector<std::string>& texts, const std::vector<bool>&,
                           ReportKind as, const ReportOptions&) {
  CalculatorRun run;
  const QualifierCalculation calculation = CalculateMaxLoan(texts);
  if (!calculation.messages.empty()) {
    run.refusals = calculation.messages;
    return run;
  }
  // The boxes as the user sees them once Calculate has written its results.
  std::vector<std::string> boxes = texts;
  for (const auto& [id, text] : calculation.boxes) boxes.at(Index(id)) = text;
  if (as == ReportKind::Print) {
    run.output = QualifierPrintReport(boxes);
    return run;
  }
  for (int id : kResultBoxes) run.output += ScreenLine(id, boxes.at(Index(id)));
  return run;
}

// A result box of Calculate as a figure: its whole dollars, 0 where
// Calculate emptied it (no payment, no loan).
template <int Box>
std::optional<double> ResultBox(const std::vector<std::string>& texts) {
  const QualifierCalculation calculation = CalculateMaxLoan(texts);
  if (!calculation.messages.empty()) return std::nullopt;
  for (const auto& [id, text] : calculation.boxes)
    if (id == Box) return static_cast<double>(TextToFigure(text));
  return std::nullopt;
}

constexpr Outcome kOutcomes[] = {
    {"max-loan", "maximum loan", OutcomeGoal::AtLeast, FieldKind::Money, ResultBox<kLoanBox>},
    {"price-5", "purchase price with 5% down", OutcomeGoal::AtLeast, FieldKind::Money,
     ResultBox<kPrice5Box>},
    {"price-20", "purchase price with 20% down", OutcomeGoal::AtLeast, FieldKind::Money,
     ResultBox<kPrice20Box>},
    {"payment", "maximum payment", OutcomeGoal::AtLeast, FieldKind::Money, ResultBox<kPaymentBox>},
};

}  // namespace

constinit const Calculator kQualifierDeclaration{
    .key = "qualifier",
    .title = "Home loan qualifier",
    .summary =
        "The largest payment, loan and purchase price that an income, its debts and a debt ratio "
        "allow",
    .form = loanqualForm,
    .flags = kFlags,
    .offers = kReports,
    .table = 0,
    .columns = kColumns,
    .outcomes = kOutcomes,
    .run = RunQualifier,
    .input = {123, 30},
};

}  // namespace tb
