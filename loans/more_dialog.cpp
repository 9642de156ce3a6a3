// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/more_dialog.h"

#include "controls/placement.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/comparison.h"
#include "loans/lender_report.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "output/pdf_report_dialogs.h"
#include "platform/dialog_classes.h"
#include "storage/input_form.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kComparisonDeclaration.schedule.resource, MakeDialogOf<more>);

}  // namespace

more::more(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId, &moreXfer()), ok_(this, kIdOk, 10, 11, 12) {
  // The boxes take any character: they show figures, nobody types them.
  for (int id : kComparisonBoxIds) DeclareEdit(id, kLongLimit, "");
}

void more::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  if (LoanLenderTerms().given) {
    // Both columns under the same terms, the original loan without its
    // additional principal and lump sums; a refused loan leaves the texts.
    const LenderSchedule added = LoanUnderTerms();
    if (!added.refusals.empty()) return;
    const LenderSchedule plain = ComputeLenderSchedule(WithoutExtraPrincipal(added.loan));
    if (!plain.refusals.empty()) return;
    for (const LenderBox& box : LenderComparisonBoxes(plain, added)) SetEditText(box.id, box.text);
    return;
  }
  for (const ComparisonBox& box : ComputeComparison(ReadLoanFigures()))
    SetEditText(box.id, box.text);
  // The comparison as a document: its boxes computed afresh from the record.
  OfferPdf(*this, *this, [] {
    std::string lines;
    for (const ComparisonBox& box : ComputeComparison(ReadLoanFigures()))
      lines += ScreenLine(box.id, box.text);
    return DocumentOf(kComparisonDeclaration,
                      RecordTexts(LoanAmortXfer(), LoanAmortForm().fields.size()), lines);
  });
}

}  // namespace tb
