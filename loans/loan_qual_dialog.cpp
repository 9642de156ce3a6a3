// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_qual_dialog.h"

#include "loans/loan_qualifier.h"
#include "loans/max_help_dialog.h"
#include "output/report_dialogs.h"
#include "platform/dialog_classes.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kQualifierDeclaration.input.resource, MakeDialogOf<loanqual>);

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

void loanqual::Calculate() {
  const QualifierCalculation result = CalculateMaxLoan(EditTexts());
  for (const std::string& message : result.messages) ShowMessage(message);
  for (const auto& [id, text] : result.boxes) SetEditText(id, text);
}

void loanqual::OpenHelp() {
  maxhelp help(this, 31);
  help.Execute();
}

void loanqual::Print() {
  PrintReport(*this, [this] { return QualifierPrintReport(EditTexts()); });
}

}  // namespace tb
