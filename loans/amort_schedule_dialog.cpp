// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/amort_schedule_dialog.h"

#include "controls/placement.h"
#include "loans/amortization_report.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/more_dialog.h"
#include "output/chart_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/dialog_classes.h"
#include "platform/list_box.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kAmortizationDeclaration.schedule.resource, MakeDialogOf<AmortSchedule>);

// Control ids of the list boxes, compared with the ids that AmortScreenItems gives its boxes.
// kRows is the table that carries the chart and PDF offers.
constexpr int kRows = 101;
constexpr int kFigures = 102;
constexpr int kAnnually = 104;
constexpr int kMonthly = 103;
constexpr int kOneTime = 105;

}  // namespace

AmortSchedule::AmortSchedule(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId),
      close_(this, kIdCancel, 10, 11, 12),
      print_(this, kPrint, 22, 23, 24),
      moreInfo_(this, kMoreInfo, 43, 44, 45),
      save_(this, kSave, 59, 60, 61) {
  OnCommand(kPrint, [this] { Print(); });
  OnCommand(kMoreInfo, [this] { OpenComparison(); });
  OnCommand(kSave, [this] { Save(); });
}

// One call to AmortScreenItems gives the boxes' texts and also fills chart_, so the list boxes and
// the chart come from the same reading of the loan's figures.
void AmortSchedule::SetupWindow() {
  PlaceOnDesktop(*this, 0, -11);
  // The chart shows the loan's figures and its additional principal.
  std::vector<ChartFigures> figures;
  for (const AmortListBox& box : AmortScreenItems(ReadLoanFigures(), &chart_)) {
    // Taken before the control is looked up, so a figure reaches the chart even if its list box
    // doesn't exist. An empty box gives an empty text.
    if (box.id == kFigures || box.id == kAnnually || box.id == kMonthly || box.id == kOneTime)
      figures.push_back({box.id, box.items.empty() ? std::string() : box.items[0]});
    ListBoxBase* list = ListBoxControl(box.id);
    if (!list) continue;
    list->ClearList();
    list->SetTabStops(box.tabStops);
    for (const std::string& item : box.items) list->AddString(item);
  }
  // Needs the finished loop: chart_ is filled and figures is complete only then.
  NameChart(chart_, Template(), kRows, figures);
  if (ListBox* rows = TableControl(kRows)) {
    // The functions run on request and use this dialog, so they return chart_ and the document as
    // they are at that moment.
    OfferChart(*this, *rows, [this] { return chart_; });
    OfferPdf(*this, *rows, [this] { return Document(); });
  }
}

// Builds the lines anew from the loan's figures instead of reading the list boxes. The chart isn't
// rebuilt: it is the one SetupWindow stored in chart_.
ReportDocument AmortSchedule::Document() const {
  std::string lines;
  for (const AmortListBox& box : AmortScreenItems(ReadLoanFigures()))
    for (const std::string& item : box.items) lines += ScreenLine(box.id, item);
  ReportDocument document = DocumentOf(
      kAmortizationDeclaration, RecordTexts(LoanAmortXfer(), LoanAmortForm().fields.size()), lines);
  // A chart without x values is left out of the document.
  if (!chart_.x.empty()) document.chart = chart_;
  return document;
}

void AmortSchedule::Print() {
  PrintReport(*this, [] { return AmortPrintReport(ReadLoanFigures()); });
}

void AmortSchedule::Save() {
  SaveReport(*this, [] { return AmortSaveReport(ReadLoanFigures()); });
}

void AmortSchedule::OpenComparison() {
  // A local object, so the comparison dialog is destroyed as soon as Execute returns.
  more comparison(this, kComparisonDeclaration.schedule.resource);
  comparison.Execute();
}

}  // namespace tb
