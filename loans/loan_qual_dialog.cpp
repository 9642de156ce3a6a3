// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_qual_dialog.h"

#include <QMenu>
#include <memory>

#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/loan_qualifier.h"
#include "loans/max_help_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/dialog_classes.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kQualifierDeclaration.input.resource, MakeDialogOf<loanqual>);

// "Open as a loan…" in the qualifier's menus, below any other entry of its
// own menu and above a box's editing entries.
void OfferLoan(InputFormDialog& dialog, QMenu& menu, QAction* before, int box) {
  auto* qualifier = dynamic_cast<loanqual*>(&dialog);
  if (!qualifier) return;
  auto* open = new QAction(QString::fromUtf8(kOpenAsLoanText), &menu);
  open->setEnabled(qualifier->FoundLoan().has_value());
  QObject::connect(open, &QAction::triggered, qualifier, [qualifier] { qualifier->OpenAsLoan(); });
  menu.insertAction(before, open);
  if (before) menu.insertSeparator(before);
  // The dialog's own menu saves the boxes as they stand, as Print prints
  // them, as a document.
  if (box != 0) return;
  auto* pdf = new QAction(QString::fromUtf8(kPdfMenuText), &menu);
  QObject::connect(pdf, &QAction::triggered, qualifier, [qualifier] {
    SavePdfReport(*qualifier, [qualifier] { return qualifier->Document(); });
  });
  menu.addAction(pdf);
}

const bool offered = RegisterInputMenuEntries(OfferLoan);

}  // namespace

loanqual::loanqual(QWidget* parent, int resourceId)
    : InputFormDialog(parent, resourceId,
                      {.form = loanqualForm(),
                       .xfer = loanqualXfer(),
                       .okPictures = {10, 11, 12},
                       .cancelButton = false}),
      calculate_(this, kCalculate, 77, 78, 79),
      help_(this, kHelp, 1, 2, 3),
      print_(this, kPrint, 22, 23, 24) {
  // Tab follows the screen: the inputs top to bottom, Calculate and the
  // results below them, then the buttons at the right. The boxes are made
  // (and their texts kept) in another order.
  DeclareTabOrder(
      {101, 102, 103, 104, 105, kCalculate, 106, 107, 108, 109, 110, kIdOk, kHelp, kPrint});
  OnCommand(kCalculate, [this] { Calculate(); });
  OnCommand(kHelp, [this] { OpenHelp(); });
  OnCommand(kPrint, [this] { Print(); });
}

ReportDocument loanqual::Document() const {
  const std::vector<std::string> texts = EditTexts();
  std::string lines;
  for (int id : {106, 107, 108, 109, 110})
    lines += ScreenLine(id, texts.at(static_cast<std::size_t>(loanqualForm().FieldIndex(id))));
  return DocumentOf(kQualifierDeclaration, texts, lines);
}

void loanqual::Calculate() {
  const QualifierCalculation result = CalculateMaxLoan(EditTexts());
  for (const std::string& message : result.messages) ShowMessage(message);
  for (const auto& [id, text] : result.boxes) SetEditText(id, text);
  found_.reset();
  const std::vector<std::string> texts = EditTexts();
  if (!result.messages.empty() || texts[qual_field::kLoan].empty()) return;
  // The term as Calculate read it: whole years from the box's first characters.
  found_ = LoanFigures{texts[qual_field::kLoan], texts[qual_field::kRate],
                       std::to_string(CheckCount(texts[qual_field::kTerm]) * 12)};
}

int loanqual::OpenAsLoan() {
  if (!found_) return kIdCancel;
  const std::unique_ptr<Dialog> loan = MakeDialog(kLoanDeclaration.input.resource, this);
  if (!loan) return kIdCancel;
  // Set up first (the stored file fills the boxes), then the found loan; a
  // payment of another loan would not fit it.
  loan->Create();
  const InputForm& form = LoanAmortForm();
  const auto set = [&](std::size_t field, const std::string& text) {
    loan->SetEditText(form.fields[field].id, text);
  };
  set(loan_field::kAmount, found_->amount);
  set(loan_field::kRate, found_->rate);
  set(loan_field::kTerm, found_->months);
  set(loan_field::kPayment, "");
  return loan->Execute();
}

void loanqual::OpenHelp() {
  maxhelp help(this, 31);
  help.Execute();
}

void loanqual::Print() {
  PrintReport(*this, [this] { return QualifierPrintReport(EditTexts()); });
}

}  // namespace tb
