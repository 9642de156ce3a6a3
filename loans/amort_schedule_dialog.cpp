// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/amort_schedule_dialog.h"

#include <QLabel>
#include <map>

#include "controls/placement.h"
#include "loans/amortization_report.h"
#include "loans/lender_document.h"
#include "loans/lender_report.h"
#include "loans/lender_schedule_dialogs.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/more_dialog.h"
#include "output/chart_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/context_menu.h"
#include "platform/dialog_classes.h"
#include "platform/list_box.h"

namespace tb {
namespace {

// The class of the dialog that the declaration names.
const bool registered =
    RegisterDialogClass(kAmortizationDeclaration.schedule.resource, MakeDialogOf<AmortSchedule>);

// These ids must match the box ids that AmortScreenItems gives its items and the number that opens
// each line of LenderScreenReport; both fills below find their list boxes by them.
constexpr int kRows = 101;
constexpr int kFigures = 102;
constexpr int kAnnually = 104;
constexpr int kMonthly = 103;
constexpr int kOneTime = 105;
constexpr int kTitle = 100;  // the screen report's title line

// The column titles of the template beside those of the schedule under
// lender's terms, and the count of payments.
constexpr std::pair<const char*, const char*> kLenderTitles[] = {
    {"Date:", "Date:"},
    {"Principal:", "Payment:"},
    {"Interest:", "Interest:"},
    {"Interest YTD:", "Principal:"},
    {"Loan Balance:", "Lump sum:"},
    {"Equity:", "Balance:"},
    {"Actual term (months):", "Payments:"}};

}  // namespace

LenderSchedule LoanUnderTerms() {
  // The second argument tells RunLenderTerms that the payment box counts as given. Nothing is
  // cached, so each call computes the schedule from the record as it then stands.
  return RunLenderTerms(RecordTexts(LoanAmortXfer(), LoanAmortForm().fields.size()), true,
                        LoanLenderTerms());
}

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

void AmortSchedule::SetupWindow() {
  PlaceOnDesktop(*this, 0, -11);
  // Document, Print and Save branch on the same flag, so that what is shown, printed, saved and
  // written as PDF comes from one kind of schedule.
  if (LoanLenderTerms().given) {
    ShowUnderTerms();
  } else {
    ShowClassic();
  }
}

void AmortSchedule::ShowUnderTerms() {
  const LenderSchedule schedule = LoanUnderTerms();
  // A refused loan has no rows to show: after its messages the titles and list boxes are left as
  // they were, and no chart, PDF or menu entry is offered.
  for (const LenderRefusal& refusal : schedule.refusals) ShowMessage(refusal.message);
  if (!schedule.refusals.empty()) return;
  // Labels are found by their text, and the inner loop goes on after a match, so the order of
  // kLenderTitles matters. "Interest YTD:" becomes "Principal:" only after the "Principal:" pair
  // has been passed; the other way round it would end as "Payment:".
  for (QLabel* label : findChildren<QLabel*>())
    for (const auto& [classic, lender] : kLenderTitles)
      if (label->text() == QLatin1String(classic)) label->setText(QString::fromUtf8(lender));
  const std::string report = LenderScreenReport(schedule);
  std::map<int, std::vector<std::string>> items;
  // Each line is a box id, a tab and the item, whose further tabs part its columns: "104\t500.00"
  // adds "500.00" to items[104]. Every line, the last included, must end in a newline, as npos + 1
  // wraps to 0 and would start the walk again.
  for (std::size_t at = 0; at < report.size();) {
    const std::size_t end = report.find('\n', at);
    const std::string line = report.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    items[std::stoi(line.substr(0, tab))].push_back(line.substr(tab + 1));
  }
  // The report must hold a title line, since at(0) throws when there is none.
  setWindowTitle(QString::fromStdString(items[kTitle].at(0)));
  for (int id : {kFigures, kRows, 108, kAnnually, kMonthly, kOneTime, 106, 107}) {
    ListBoxBase* list = ListBoxControl(id);
    if (!list) continue;
    list->ClearList();
    if (id == kFigures) list->SetTabStops({80, 155, 214});
    // Five stops part the six columns; the first is at 55, against 45 in the classic table, which
    // leaves the date more room.
    if (id == kRows) list->SetTabStops({55, 105, 160, 220, 280});
    for (const std::string& item : items[id]) list->AddString(item);
  }
  if (ListBox* rows = TableControl(kRows)) {
    OfferChart(*this, *rows, [this] { return chart_; });
    OfferPdf(*this, *rows, [this] { return Document(); });
  }
  // What a lender's schedule answers, in the menus of the window and its table.
  for (QWidget* target :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(TableControl(kRows))}) {
    // The table may be absent; the window still gets its entries.
    if (!target) continue;
    AddContextMenuEntry(*target, {kPayoffMenuText, {}, [this] { OpenPayoffOn(*this); }});
    AddContextMenuEntry(*target,
                        {kCheckStatementMenuText, {}, [this] { CheckStatementAsked(*this); }});
  }
}

void AmortSchedule::ShowClassic() {
  // The chart shows the loan's figures and its additional principal.
  std::vector<ChartFigures> figures;
  for (const AmortListBox& box : AmortScreenItems(ReadLoanFigures(), &chart_)) {
    // Taken before the control is looked up, so the chart gets its figures even when a list box is
    // missing. A box without items gives an empty text.
    if (box.id == kFigures || box.id == kAnnually || box.id == kMonthly || box.id == kOneTime)
      figures.push_back({box.id, box.items.empty() ? std::string() : box.items[0]});
    ListBoxBase* list = ListBoxControl(box.id);
    if (!list) continue;
    list->ClearList();
    list->SetTabStops(box.tabStops);
    for (const std::string& item : box.items) list->AddString(item);
  }
  // This waits for the loop, which gathers the figures; AmortScreenItems has filled chart_ by
  // then.
  NameChart(chart_, Template(), kRows, figures);
  if (ListBox* rows = TableControl(kRows)) {
    OfferChart(*this, *rows, [this] { return chart_; });
    OfferPdf(*this, *rows, [this] { return Document(); });
  }
}

ReportDocument AmortSchedule::Document() const {
  if (LoanLenderTerms().given) {
    const LenderSchedule schedule = LoanUnderTerms();
    return LenderDocument(kAmortizationDeclaration,
                          RecordTexts(LoanAmortXfer(), LoanAmortForm().fields.size()),
                          LoanLenderTerms(), schedule, LenderScreenReport(schedule));
  }
  std::string lines;
  for (const AmortListBox& box : AmortScreenItems(ReadLoanFigures()))
    for (const std::string& item : box.items) lines += ScreenLine(box.id, item);
  ReportDocument document = DocumentOf(
      kAmortizationDeclaration, RecordTexts(LoanAmortXfer(), LoanAmortForm().fields.size()), lines);
  // The chart has one x for each row, so it is left out when set-up made no rows.
  if (!chart_.x.empty()) document.chart = chart_;
  return document;
}

void AmortSchedule::Print() {
  if (LoanLenderTerms().given)
    return PrintReport(*this, [] { return LenderPrintReport(LoanUnderTerms()); });
  // AmortPrintReport makes its text even when AmortGuardHolds fails, whereas AmortSaveReport then
  // returns an empty one.
  PrintReport(*this, [] { return AmortPrintReport(ReadLoanFigures()); });
}

void AmortSchedule::Save() {
  if (LoanLenderTerms().given)
    return SaveReport(*this, [] { return LenderSaveReport(LoanUnderTerms()); });
  SaveReport(*this, [] { return AmortSaveReport(ReadLoanFigures()); });
}

void AmortSchedule::OpenComparison() {
  more comparison(this, kComparisonDeclaration.schedule.resource);
  comparison.Execute();
}

}  // namespace tb
