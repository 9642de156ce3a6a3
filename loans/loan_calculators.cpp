// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/loan_calculators.h"

#include <array>

#include "loans/amortization.h"
#include "loans/amortization_report.h"
#include "loans/comparison.h"
#include "loans/loan_input.h"
#include "loans/loan_payment.h"
#include "storage/figures.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

namespace f = loan_field;

// Control ids, not positions: the texts are indexed through loan_field, while ScreenLine takes the
// id of the box it reports. Mixing the two would read past the sixteen texts.
constexpr int kAmountBox = 104;
constexpr int kPaymentBox = 106;

// Calculate, as the user presses it: the boxes it writes take their new texts.
PaymentCalculation Calculate(std::vector<std::string>& texts) {
  // The amount is replaced only where the calculation revised it, and even when it failed; the
  // payment is replaced every time, so an old payment text never outlives a press. Both writes go
  // into the vector passed in, which is why each run and outcome works on its own copy of the
  // boxes.
  PaymentCalculation result = CalculatePayment(texts);
  if (result.amountText) texts[f::kAmount] = *result.amountText;
  texts[f::kPayment] = result.paymentText;
  return result;
}

// Calculate where no payment is given (a payment given empty stays empty and
// is refused by OK), then the close check of OK; on success the figures as
// the accepted OK leaves them in the record.
bool AcceptInput(std::vector<std::string>& texts, bool paymentGiven, CalculatorRun& run,
                 LoanFigures& figures) {
  // With a payment given, Calculate is not pressed at all, so the amount stays as typed and is not
  // revised here. A failed calculation ends the run with its own messages, and the close check's
  // messages are not added to them.
  if (!paymentGiven) {
    const PaymentCalculation calculation = Calculate(texts);
    if (calculation.failed) {
      run.refusals = calculation.messages;
      return false;
    }
  }
  // This has to follow Calculate: the check refuses a payment of zero, and an empty box that
  // Calculate was meant to fill would be refused if the order were turned round.
  run.refusals = LoanCloseCheck(texts);
  if (!run.refusals.empty()) return false;
  // A local record with the form's buffer sizes, so that the figures are parsed from a record as
  // the dialog's are while the process-wide LoanAmortXfer stays untouched. The reader holds only a
  // reference to it, so the figures are taken before the record goes out of scope.
  TransferRecord record(LoanAmortForm().BufferSizes());
  record.SetAll(texts);
  figures = ReadLoanFigures(LoanAmortReader(record));
  return true;
}

// The outcomes read the boxes as the user left them: an empty payment box is
// one that Calculate fills.
std::optional<LoanFigures> AcceptedFigures(const std::vector<std::string>& texts) {
  std::vector<std::string> boxes = texts;
  // The refusals collected in this run are dropped: an outcome reports only that it has no figure,
  // not why.
  CalculatorRun run;
  LoanFigures figures;
  if (!AcceptInput(boxes, !texts[f::kPayment].empty(), run, figures)) return std::nullopt;
  return figures;
}

// Calculates whatever the payment box already holds, and skips the close check, so wrong
// additional-principal boxes do not hinder it. The figure is read back from the payment's text, so
// it equals what the box would show and not an unrounded intermediate.
std::optional<double> Payment(const std::vector<std::string>& texts) {
  std::vector<std::string> boxes = texts;
  if (Calculate(boxes).failed) return std::nullopt;
  return static_cast<double>(TextToFigure(boxes[f::kPayment]));
}

// The schedule as its list boxes show it; none where the guard leaves them
// empty.
std::optional<AmortTable> ShownTable(const std::vector<std::string>& texts) {
  // Two separate reasons give no table: boxes that OK refuses, and accepted figures for which the
  // guard does not hold. The guard is asked first because the schedule is computed only for
  // figures that pass it.
  const std::optional<LoanFigures> figures = AcceptedFigures(texts);
  if (!figures || !AmortGuardHolds(*figures)) return std::nullopt;
  return ComputeAmortSchedule(*figures, ReportKind::Screen);
}

// The payoff month comes from the computed table and not from the term box, so additional
// principal is taken into account.
std::optional<double> Months(const std::vector<std::string>& texts) {
  const std::optional<AmortTable> table = ShownTable(texts);
  if (!table) return std::nullopt;
  return table->actualTerm;
}

// Each outcome computes the whole schedule anew from the texts; nothing is cached between them, so
// asking for three outcomes costs three schedules.
std::optional<double> Interest(const std::vector<std::string>& texts) {
  const std::optional<AmortTable> table = ShownTable(texts);
  if (!table) return std::nullopt;
  return static_cast<double>(table->totalInterest);
}

std::optional<double> LastPayment(const std::vector<std::string>& texts) {
  const std::optional<AmortTable> table = ShownTable(texts);
  if (!table) return std::nullopt;
  return static_cast<double>(table->lastPayment);
}

// The comparison's two runs, as its boxes show them.
struct Saved {
  double interest;
  double months;
};

// Both totals come from one reading of the boxes, the first with the additions taken out, so the
// two runs differ in nothing that was typed or calculated separately.
std::optional<Saved> SavedByAdditions(const std::vector<std::string>& texts) {
  const std::optional<LoanFigures> figures = AcceptedFigures(texts);
  if (!figures || !AmortGuardHolds(*figures)) return std::nullopt;
  const AmortTotals original = ComputeAmortTotals(WithoutAdditionalPrincipal(*figures));
  const AmortTotals added = ComputeAmortTotals(*figures);
  // The cast of the first total makes the subtraction run in long double, and only the difference
  // is narrowed to double. The months are counted from the loan's term and not from where the
  // original run stopped: a term of 360 with the added run stopped at 300 gives 60.
  return Saved{
      static_cast<double>(static_cast<long double>(original.totalInterest) - added.totalInterest),
      static_cast<double>(figures->term - added.stoppedAt)};
}

std::optional<double> InterestSaved(const std::vector<std::string>& texts) {
  const std::optional<Saved> saved = SavedByAdditions(texts);
  if (!saved) return std::nullopt;
  return saved->interest;
}

std::optional<double> MonthsSaved(const std::vector<std::string>& texts) {
  const std::optional<Saved> saved = SavedByAdditions(texts);
  if (!saved) return std::nullopt;
  return saved->months;
}

// The loan's boxes, then the additional principal and the payment.
constexpr std::size_t kLoanFlags[] = {f::kRate, f::kAmount,    f::kFirstMonth,
                                      f::kTerm, f::kFirstYear, f::kDays};
// Positions in the record, not control ids. All sixteen boxes are here, against the six of
// kLoanFlags; with kPayment among them the runs can tell a payment that was named from one to be
// calculated.
constexpr std::size_t kScheduleFlags[] = {
    f::kRate,        f::kAmount,       f::kFirstMonth,  f::kTerm,
    f::kFirstYear,   f::kDays,         f::kMonthly,     f::kOneTime,
    f::kAnnual,      f::kAnnualMonth,  f::kAnnualYear,  f::kMonthlyMonth,
    f::kMonthlyYear, f::kOneTimeMonth, f::kOneTimeYear, f::kPayment};

// Offering the screen alone is what lets the loan and comparison adapters ignore the report kind
// they are handed.
constexpr ReportKind kScreenOnly[] = {ReportKind::Screen};
constexpr ReportKind kScheduleReports[] = {ReportKind::Save, ReportKind::Print, ReportKind::Screen};

// The payment box stands beside the calculate button and has no label of
// its own.
constexpr const char* kLoanColumns[] = {"Amount of loan:", "Payment"};
// The order matters beyond display: balanceColumn in the declaration points at "Loan Balance:" by
// its zero-based place, 4, so a column put in before it must move that number too.
constexpr const char* kScheduleColumns[] = {
    "Date:", "Principal:", "Interest:", "Interest YTD:", "Loan Balance:", "Equity:"};
// The loan's figures above the table and its totals under it.
constexpr const char* kScheduleParameterTitles[] = {
    "Term in Months:", "Interest (%):", "Payment:", "Loan Amount:"};
constexpr const char* kLastPaymentTitle[] = {"Last payment:"};
constexpr const char* kActualTermTitle[] = {"Actual term (months):"};
constexpr const char* kTotalInterestTitle[] = {"Total Interest Paid:"};
constexpr const char* kAnnualTitle[] = {"Annually:"};
constexpr const char* kMonthlyTitle[] = {"Monthly:"};
constexpr const char* kOneTimeTitle[] = {"One time:"};
// These ids belong to the schedule's own boxes and overlap with those of the input dialog: 104 is
// the annual addition here but the loan's amount in kLoanFields.
constexpr TitledBox kScheduleBoxes[] = {{102, kScheduleParameterTitles, true},
                                        {108, kLastPaymentTitle},
                                        {106, kActualTermTitle},
                                        {107, kTotalInterestTitle},
                                        {104, kAnnualTitle},
                                        {103, kMonthlyTitle},
                                        {105, kOneTimeTitle}};
// The comparison's boxes in the order that the dialog writes them, each
// titled by its row label and its column heading.
struct ComparisonEntry {
  int box;
  const char* title;
};
// The ids are deliberately not in numeric order. This one table yields both the column titles and
// the blank lines of an empty comparison, so it must keep the order in which ComputeComparison
// returns its boxes, or values would stand under the wrong titles.
constexpr ComparisonEntry kComparisonEntries[] = {
    {103, "Total Interest Paid (ORIGINAL LOAN)"},
    {101, "Loan (ORIGINAL LOAN)"},
    {104, "Total Paid (interest + principal) (ORIGINAL LOAN)"},
    {102, "Term in Years (ORIGINAL LOAN)"},
    {107, "Total Interest Paid (WITH ADDED PRINCIPAL)"},
    {108, "Total Paid (interest + principal) (WITH ADDED PRINCIPAL)"},
    {111, "Total Interest Paid (DIFFERENCE)"},
    {112, "Total Paid (interest + principal) (DIFFERENCE)"},
    {105, "Term in Years (WITH ADDED PRINCIPAL)"},
    {106, "Term in Years (DIFFERENCE)"},
};
// The titles alone, as a declaration's columns.
constexpr auto kComparisonColumns = [] {
  // The length is taken from the entries, so a row added there gets its title here without a
  // second edit.
  std::array<const char*, std::size(kComparisonEntries)> titles{};
  for (std::size_t i = 0; i < titles.size(); ++i) titles[i] = kComparisonEntries[i].title;
  return titles;
}();

constexpr Outcome kLoanOutcomes[] = {
    {"payment", "monthly payment", OutcomeGoal::AtMost, FieldKind::Money, Payment},
};
// A goal on these is an upper bound, as with the payment; the savings of the comparison below take
// a lower bound instead.
constexpr Outcome kScheduleOutcomes[] = {
    {"months", "months until it is paid off", OutcomeGoal::AtMost, FieldKind::Count, Months},
    {"interest", "total interest", OutcomeGoal::AtMost, FieldKind::Money, Interest},
    {"last-payment", "last payment", OutcomeGoal::AtMost, FieldKind::Money, LastPayment},
};
constexpr Outcome kComparisonOutcomes[] = {
    {"interest-saved", "interest saved", OutcomeGoal::AtLeast, FieldKind::Money, InterestSaved},
    {"months-saved", "months saved", OutcomeGoal::AtLeast, FieldKind::Count, MonthsSaved},
};

CalculatorRun RunLoanOf(const std::vector<std::string>& texts, const std::vector<bool>&, ReportKind,
                        const ReportOptions&) {
  return RunLoan(texts);
}

// The flag comes from `given` and not from the text, since a payment named but left empty must
// reach OK and be refused instead of being calculated.
CalculatorRun RunAmortizationOf(const std::vector<std::string>& texts,
                                const std::vector<bool>& given, ReportKind as,
                                const ReportOptions&) {
  return RunAmortization(texts, given[f::kPayment], as);
}

CalculatorRun RunComparisonOf(const std::vector<std::string>& texts, const std::vector<bool>& given,
                              ReportKind, const ReportOptions&) {
  return RunComparison(texts, given[f::kPayment]);
}

// On a refusal the chart is left as it came and the messages are dropped; the caller learns of it
// only from the false.
bool AmortizationChartOf(const std::vector<std::string>& texts, const std::vector<bool>& given,
                         const ReportOptions&, ScheduleChart& chart) {
  std::vector<std::string> boxes = texts;
  CalculatorRun run;
  LoanFigures figures;
  if (!AcceptInput(boxes, given[f::kPayment], run, figures)) return false;
  // Called for what it puts into the chart; the list boxes it returns are not used here.
  AmortScreenItems(figures, &chart);
  return true;
}

}  // namespace

// Stops at Calculate and never runs the close check, because the additions and the payment are no
// input of this calculator. A failure gives refusals and no output; otherwise there are two lines,
// the amount first, which is the typed text where the calculation did not revise it.
CalculatorRun RunLoan(const std::vector<std::string>& texts) {
  CalculatorRun run;
  std::vector<std::string> boxes = texts;
  const PaymentCalculation calculation = Calculate(boxes);
  if (calculation.failed) {
    run.refusals = calculation.messages;
    return run;
  }
  run.output =
      ScreenLine(kAmountBox, boxes[f::kAmount]) + ScreenLine(kPaymentBox, boxes[f::kPayment]);
  return run;
}

CalculatorRun RunAmortization(const std::vector<std::string>& texts, bool paymentGiven,
                              ReportKind as) {
  CalculatorRun run;
  std::vector<std::string> boxes = texts;
  LoanFigures figures;
  // The refusals are already in `run` at this point, so returning it as it is reports them with an
  // empty output.
  if (!AcceptInput(boxes, paymentGiven, run, figures)) return run;
  switch (as) {
    case ReportKind::Save:
      run.output = AmortSaveReport(figures);
      break;
    case ReportKind::Print:
      run.output = AmortPrintReport(figures);
      break;
    // Goes list box by list box, so every item of one column is written before the next column
    // begins; the lines do not run payment by payment.
    case ReportKind::Screen:
      for (const AmortListBox& box : AmortScreenItems(figures))
        for (const std::string& item : box.items) run.output += ScreenLine(box.id, item);
      break;
  }
  return run;
}

CalculatorRun RunComparison(const std::vector<std::string>& texts, bool paymentGiven) {
  CalculatorRun run;
  std::vector<std::string> boxes = texts;
  LoanFigures figures;
  if (!AcceptInput(boxes, paymentGiven, run, figures)) return run;
  std::vector<ComparisonBox> shown = ComputeComparison(figures);
  // Nothing to compare: the boxes keep the record's texts, empty in a new
  // process. Every box has its line all the same, in the order of writing.
  if (shown.empty())
    for (const ComparisonEntry& entry : kComparisonEntries) shown.push_back({entry.box, ""});
  for (const ComparisonBox& box : shown) run.output += ScreenLine(box.id, box.text);
  return run;
}

constinit const Calculator kLoanDeclaration{
    .key = "loan",
    .title = "Loan payment",
    .summary =
        "The monthly payment of a loan, and its amount with the interest of the days before the "
        "first payment",
    .form = LoanAmortForm,
    .flags = kLoanFlags,
    .offers = kScreenOnly,
    .table = 0,
    .columns = kLoanColumns,
    .outcomes = kLoanOutcomes,
    .run = RunLoanOf,
    .input = {103, 3},
};

constinit const Calculator kAmortizationDeclaration{
    .key = "amortization",
    .title = "Loan amortization",
    .summary = "The payment-by-payment schedule of a loan, with optional additional principal",
    .form = LoanAmortForm,
    .flags = kScheduleFlags,
    .offers = kScheduleReports,
    .table = 101,
    .columns = kScheduleColumns,
    .rows = RowPeriod::Payments,
    .balanceColumn = 4,  // "Loan Balance:"
    .boxes = kScheduleBoxes,
    .outcomes = kScheduleOutcomes,
    .run = RunAmortizationOf,
    .chart = AmortizationChartOf,
    .schedule = {104, 15},
};

// Shares its form and flags with the amortization, so the same arguments serve both.
constinit const Calculator kComparisonDeclaration{
    .key = "comparison",
    .title = "Additional principal comparison",
    .summary =
        "A loan with and without its additional principal: its term, total interest and total "
        "paid, and their differences",
    .form = LoanAmortForm,
    .flags = kScheduleFlags,
    .offers = kScreenOnly,
    .table = 0,
    .columns = kComparisonColumns,
    .outcomes = kComparisonOutcomes,
    .run = RunComparisonOf,
    .schedule = {0, 12},  // opened by the amortization schedule's button
};

}  // namespace tb
