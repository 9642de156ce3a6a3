// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_amort_dialog.h"

#include "loans/days_help_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/loan_payment.h"
#include "loans/term_help_dialog.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kLoanDeclaration.input.resource, MakeDialogOf<LoanAmort>);

constexpr int kAmountBox = 104;
constexpr int kPaymentBox = 106;

std::vector<std::string> LoanCheck(const InputForm&, const std::vector<std::string>& texts) {
  return LoanCloseCheck(texts);
}
}  // namespace

LoanAmort::LoanAmort(QWidget* parent, int resourceId)
    : InputFormDialog(
          parent, resourceId,
          {.form = LoanAmortForm(), .xfer = LoanAmortXfer(), .dy = -15, .check = LoanCheck}),
      calculate_(this, kCalculate, 28, 29, 30),
      termHelp_(this, kTermHelp, 53, 54, 55),
      daysHelp_(this, kDaysHelp, 53, 54, 55) {
  OnCommand(kCalculate, [this] { CalculatePayment(); });
  OnCommand(kTermHelp, [this] { OpenTermHelp(); });
  OnCommand(kDaysHelp, [this] { OpenDaysHelp(); });
}

void LoanAmort::CalculatePayment() {
  const PaymentCalculation result = tb::CalculatePayment(EditTexts());
  // The revised balance is in its box before a search that gives up says so.
  if (result.amountText) SetEditText(kAmountBox, *result.amountText);
  for (const std::string& message : result.messages) ShowMessage(message);
  SetEditText(kPaymentBox, result.paymentText);
}

void LoanAmort::OpenTermHelp() {
  term_help help(this, 17);
  help.Execute();
}

void LoanAmort::OpenDaysHelp() {
  days_help help(this, 18);
  help.Execute();
}

}  // namespace tb
