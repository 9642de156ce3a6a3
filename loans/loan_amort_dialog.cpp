// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_amort_dialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "loans/days_help_dialog.h"
#include "loans/lender_schedule.h"
#include "loans/lender_terms_dialog.h"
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
const QKeySequence kTermsKey(Qt::CTRL | Qt::Key_T);

std::vector<std::string> LoanCheck(const InputForm&, const std::vector<std::string>& texts) {
  return LoanCloseCheck(texts);
}

// "Lender's terms…" at the foot of the loan dialog's menus, below a box's
// editing entries and the dialog's own.
void OfferTerms(InputFormDialog& dialog, QMenu& menu, QAction*, int) {
  auto* loan = dynamic_cast<LoanAmort*>(&dialog);
  if (!loan) return;
  auto* terms = new QAction(QString::fromUtf8(kLenderTermsMenuText), &menu);
  terms->setShortcut(kTermsKey);
  QObject::connect(terms, &QAction::triggered, loan, [loan] { loan->OpenLenderTerms(); });
  if (!menu.isEmpty()) menu.addSeparator();
  menu.addAction(terms);
}

const bool offered = RegisterInputMenuEntries(OfferTerms);

// A refusal under the terms: a term's with its box named.
std::string RefusalText(const LenderRefusal& refusal) {
  const TermSpec* named = FindTerm(refusal.term);
  if (!named) return refusal.message;
  std::string text = "Lender's terms, ";
  text.append(TermBoxName(named->key)).append(": ").append(refusal.message);
  return text;
}

}  // namespace

LoanAmort::LoanAmort(QWidget* parent, int resourceId)
    : InputFormDialog(
          parent, resourceId,
          {.form = LoanAmortForm(), .xfer = LoanAmortXfer(), .dy = -15, .check = LoanCheck}),
      calculate_(this, kCalculate, 28, 29, 30),
      termHelp_(this, kTermHelp, 53, 54, 55),
      daysHelp_(this, kDaysHelp, 53, 54, 55),
      terms_(LoanLenderTerms()) {
  OnCommand(kCalculate, [this] { CalculatePayment(); });
  OnCommand(kTermHelp, [this] { OpenTermHelp(); });
  OnCommand(kDaysHelp, [this] { OpenDaysHelp(); });
}

void LoanAmort::keyPressEvent(QKeyEvent* event) {
  // Ctrl+T from any box (a box takes no such key) or the dialog.
  if (QKeySequence(event->keyCombination()) == kTermsKey) {
    event->accept();
    return OpenLenderTerms();
  }
  InputFormDialog::keyPressEvent(event);
}

void LoanAmort::SetupWindow() {
  InputFormDialog::SetupWindow();
  terms_ = LoanLenderTerms();
  LoadLoanTerms(terms_);
}

bool LoanAmort::CanClose() {
  bool admitted = InputFormDialog::CanClose();
  // The terms are stored with the boxes, refused or not, as "loandat.dll" is.
  if (!StoreLoanTerms(terms_)) ShowMessage("The lender's terms could not be kept in loanterm.txt.");
  if (admitted && terms_.given) {
    const LenderSchedule schedule = RunLenderTerms(EditTexts(), true, terms_);
    for (const LenderRefusal& refusal : schedule.refusals) ShowMessage(RefusalText(refusal));
    admitted = schedule.refusals.empty();
  }
  if (admitted) LoanLenderTerms() = terms_;
  return admitted;
}

void LoanAmort::OpenLenderTerms() {
  LenderTermsDialog dialog(this, EditTexts(), terms_);
  if (dialog.exec() == QDialog::Accepted) terms_ = dialog.Terms();
}

void LoanAmort::CalculatePayment() {
  if (terms_.given) {
    // The level payment under the terms, as the command line's loan gives it.
    const LenderSchedule schedule = RunLenderTerms(EditTexts(), false, terms_);
    for (const LenderRefusal& refusal : schedule.refusals) ShowMessage(RefusalText(refusal));
    SetEditText(kPaymentBox, schedule.refusals.empty() ? CentsText(schedule.levelPayment) : "");
    return;
  }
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
