#include "loans/loan_amort_dialog.h"

#include "controls/placement.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_input.h"
#include "loans/loan_payment.h"
#include "loans/term_help_dialog.h"
#include "storage/input_form.h"

namespace tb {
namespace {
constexpr int kAmountBox = 104;
constexpr int kPaymentBox = 106;
}  // namespace

LoanAmort::LoanAmort(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId, &LoanAmortXfer()),
      ok_(this, kIdOk, 19, 20, 21),
      cancel_(this, kIdCancel, 16, 17, 18),
      calculate_(this, kCalculate, 28, 29, 30),
      termHelp_(this, kTermHelp, 53, 54, 55),
      daysHelp_(this, kDaysHelp, 53, 54, 55) {
  for (const FieldSpec& field : LoanAmortForm().fields)
    DeclareEdit(field.id, field.limit, field.filter);
  OnCommand(kCalculate, [this] { CalculatePayment(); });
  OnCommand(kTermHelp, [this] { OpenTermHelp(); });
  OnCommand(kDaysHelp, [this] { OpenDaysHelp(); });
}

void LoanAmort::SetupWindow() {
  PlaceOnDesktop(*this, 0, -15);
  // The file has no line for the payment: that box keeps the record's text.
  std::vector<std::string> texts = EditTexts();
  if (LoadStoredInputs(LoanAmortForm(), texts)) SetEditTexts(texts);
}

void LoanAmort::CalculatePayment() {
  const PaymentCalculation result = tb::CalculatePayment(EditTexts());
  // The revised balance is in its box before a search that gives up says so.
  if (result.amountText) SetEditText(kAmountBox, *result.amountText);
  for (const std::string& message : result.messages) ShowMessage(message);
  SetEditText(kPaymentBox, result.paymentText);
}

bool LoanAmort::CanClose() {
  const bool admitted = Dialog::CanClose();
  const std::vector<std::string> texts = EditTexts();
  const std::vector<std::string> messages = LoanCloseCheck(texts);
  for (const std::string& message : messages) ShowMessage(message);
  // A refused OK stores the boxes too; a file that cannot be written is skipped.
  StoreInputs(LoanAmortForm(), texts);
  return admitted && messages.empty();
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
