// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_qual_dialog.h"

#include <QMenu>
#include <ctime>
#include <memory>
#include <utility>

#include "loans/loan_amort_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/loan_qualifier.h"
#include "loans/max_help_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/dialog_classes.h"
#include "platform/seams.h"
#include "storage/figures.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kQualifierDeclaration.input.resource, MakeDialogOf<loanqual>);

// "Open as a loan…" and "Open the loan's schedule…" in the qualifier's
// menus, below any other entry of its own menu and above a box's editing
// entries; before a Calculate they say that it comes first.
void OfferLoan(InputFormDialog& dialog, QMenu& menu, QAction* before, int box) {
  auto* qualifier = dynamic_cast<loanqual*>(&dialog);
  if (!qualifier) return;
  const bool calculated = qualifier->Calculated();
  const auto entry = [&](const char* text, int (loanqual::*open)()) {
    QString words = QString::fromUtf8(text);
    if (!calculated) words += QString::fromUtf8(kCalculateFirstText);
    auto* action = new QAction(words, &menu);
    action->setEnabled(calculated);
    if (!calculated) {
      const QString why = QStringLiteral("Calculate first: the loan is the maximum loan it finds.");
      action->setToolTip(why);
      action->setStatusTip(why);
    }
    QObject::connect(action, &QAction::triggered, qualifier,
                     [qualifier, open] { (qualifier->*open)(); });
    menu.insertAction(before, action);
  };
  entry(kOpenAsLoanText, &loanqual::OpenAsLoan);
  entry(kOpenLoanScheduleText, &loanqual::OpenSchedule);
  menu.setToolTipsVisible(true);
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

namespace {

// The inputs of the qualifier's boxes: what a Calculate reads.
std::vector<std::string> Inputs(const std::vector<std::string>& texts) {
  return {texts[qual_field::kIncome], texts[qual_field::kDebt], texts[qual_field::kRatio],
          texts[qual_field::kRate], texts[qual_field::kTerm]};
}

// The month after the one of `now` on the local calendar: its month (1 to
// 12) and its year.
std::pair<int, int> NextMonth(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  const int month = local.tm_mon + 1;  // this month, 1 to 12
  const int year = local.tm_year + 1900;
  return month == 12 ? std::pair{1, year + 1} : std::pair{month + 1, year};
}

}  // namespace

void loanqual::Calculate() {
  const QualifierCalculation result = CalculateMaxLoan(EditTexts());
  for (const std::string& message : result.messages) ShowMessage(message);
  for (const auto& [id, text] : result.boxes) SetEditText(id, text);
  calculated_.reset();
  const std::vector<std::string> texts = EditTexts();
  if (result.messages.empty() && !texts[qual_field::kLoan].empty()) calculated_ = Inputs(texts);
}

std::unique_ptr<Dialog> loanqual::LoanDialog() {
  if (!calculated_) return nullptr;
  // Figures typed since the last Calculate are calculated first.
  if (Inputs(EditTexts()) != *calculated_) Calculate();
  if (!calculated_) return nullptr;
  const std::vector<std::string> texts = EditTexts();
  std::unique_ptr<Dialog> loan = MakeDialog(kLoanDeclaration.input.resource, this);
  if (!loan) return nullptr;
  // Set up first (the stored file fills the boxes), then the qualifier's
  // loan: the term as Calculate reads it, whole years from the box's first
  // characters; the first payment next month.
  loan->Create();
  const InputForm& form = LoanAmortForm();
  const auto set = [&](std::size_t field, const std::string& text) {
    loan->SetEditText(form.fields[field].id, text);
  };
  const auto [month, year] = NextMonth(Now());
  set(loan_field::kAmount, texts[qual_field::kLoan]);
  set(loan_field::kRate, texts[qual_field::kRate]);
  set(loan_field::kTerm, std::to_string(CheckCount(texts[qual_field::kTerm]) * 12));
  set(loan_field::kFirstMonth, std::to_string(month));
  set(loan_field::kFirstYear, std::to_string(year));
  // The payment as the loan's own Calculate finds it (a payment of another
  // loan would not fit this one); its messages, if any, are said.
  set(loan_field::kPayment, "");
  loan->Command(LoanAmort::kCalculate);
  return loan;
}

int loanqual::OpenAsLoan() {
  const std::unique_ptr<Dialog> loan = LoanDialog();
  return loan ? loan->Execute() : kIdCancel;
}

int loanqual::OpenSchedule() {
  const std::unique_ptr<Dialog> loan = LoanDialog();
  if (!loan || loan->EditText(LoanAmortForm().fields[loan_field::kPayment].id).empty())
    return kIdCancel;
  // The schedule reads the loan's record: it holds the qualifier's loan
  // while the schedule is open, and the loan's own figures again after.
  TransferRecord& record = LoanAmortXfer();
  const std::vector<std::string> kept = RecordTexts(record, record.Size());
  record.SetAll(loan->EditTexts());
  struct Restore {
    TransferRecord& record;
    const std::vector<std::string>& texts;
    ~Restore() { record.SetAll(texts); }
  } restore{record, kept};
  const std::unique_ptr<Dialog> schedule =
      MakeDialog(kAmortizationDeclaration.schedule.resource, this);
  return schedule ? schedule->Execute() : kIdCancel;
}

void loanqual::OpenHelp() {
  maxhelp help(this, 31);
  help.Execute();
}

void loanqual::Print() {
  PrintReport(*this, [this] { return QualifierPrintReport(EditTexts()); });
}

}  // namespace tb
