#include "cli/loan_commands.h"

#include "loans/amortization_report.h"
#include "loans/comparison.h"
#include "loans/loan_input.h"
#include "loans/loan_payment.h"
#include "storage/figures.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

namespace f = loan_field;

constexpr int kAmountBox = 104;
constexpr int kPaymentBox = 106;

// The loan's boxes, then the additional principal and the payment.
const std::vector<int> kLoanFlags = {103, 104, 101, 102, 105, 117};
const std::vector<int> kScheduleFlags = {103, 104, 101, 102, 105, 117, 108, 110,
                                         109, 113, 114, 111, 112, 115, 116, 106};

// The comparison's boxes in the order that the dialog writes them, each
// titled by its row label and its column heading.
const std::vector<int> kComparisonBoxes = {103, 101, 104, 102, 107, 108, 111, 112, 105, 106};
const std::vector<std::string> kComparisonTitles = {
    "Total Interest Paid (ORIGINAL LOAN)",
    "Loan (ORIGINAL LOAN)",
    "Total Paid (interest + principal) (ORIGINAL LOAN)",
    "Term in Years (ORIGINAL LOAN)",
    "Total Interest Paid (WITH ADDED PRINCIPAL)",
    "Total Paid (interest + principal) (WITH ADDED PRINCIPAL)",
    "Total Interest Paid (DIFFERENCE)",
    "Total Paid (interest + principal) (DIFFERENCE)",
    "Term in Years (WITH ADDED PRINCIPAL)",
    "Term in Years (DIFFERENCE)",
};

// What each box of the loan input is, for all three commands.
const std::vector<FlagHelp> kLoanHelp = {
    {"rate", "yearly interest rate in percent (10 is 10%)"},
    {"amount", "amount of the loan"},
    {"month", "month of the first payment (1 to 12)"},
    {"term", "term of the loan in months"},
    {"year", "year of the first payment (four digits)"},
    {"days",
     "days between the loan's date and the first payment; their interest is added to the loan "
     "(optional)"},
    {"monthly", "additional principal paid every month (optional)"},
    {"one-time", "additional principal paid once (optional)"},
    {"annual", "additional principal paid every year (optional)"},
    {"annual-month", "month the annual additional principal starts"},
    {"annual-year", "year the annual additional principal starts"},
    {"monthly-month", "month the monthly additional principal starts"},
    {"monthly-year", "year the monthly additional principal starts"},
    {"one-time-month", "month the one-time additional principal is paid"},
    {"one-time-year", "year the one-time additional principal is paid"},
    {"payment", "monthly payment (without it, the calculated payment)"},
};

std::string BoxLine(int id, const std::string& text) { return Format("%d\t", id) + text + "\n"; }

// Calculate, as the user presses it: the boxes it writes take their new texts.
PaymentCalculation Calculate(std::vector<std::string>& texts) {
  PaymentCalculation result = CalculatePayment(texts);
  if (result.amountText) texts[f::kAmount] = *result.amountText;
  texts[f::kPayment] = result.paymentText;
  return result;
}

// Calculate where no payment is given (a payment given empty stays empty and
// is refused by OK), then the close check of OK; on success the figures as
// the accepted OK leaves them in the record.
bool AcceptInput(std::vector<std::string>& texts, bool paymentGiven, RunOutcome& outcome,
                 LoanFigures& figures) {
  if (!paymentGiven) {
    const PaymentCalculation calculation = Calculate(texts);
    if (calculation.failed) {
      outcome.refusals = calculation.messages;
      return false;
    }
  }
  outcome.refusals = LoanCloseCheck(texts);
  if (!outcome.refusals.empty()) return false;
  TransferRecord record(LoanAmortForm().BufferSizes());
  record.SetAll(texts);
  figures = ReadLoanFigures(LoanAmortReader(record));
  return true;
}

}  // namespace

RunOutcome RunLoan(const std::vector<std::string>& texts) {
  RunOutcome outcome;
  std::vector<std::string> boxes = texts;
  const PaymentCalculation calculation = Calculate(boxes);
  if (calculation.failed) {
    outcome.refusals = calculation.messages;
    return outcome;
  }
  outcome.output =
      BoxLine(kAmountBox, boxes[f::kAmount]) + BoxLine(kPaymentBox, boxes[f::kPayment]);
  return outcome;
}

RunOutcome RunAmortization(const std::vector<std::string>& texts, bool paymentGiven,
                           OutputKind as) {
  RunOutcome outcome;
  std::vector<std::string> boxes = texts;
  LoanFigures figures;
  if (!AcceptInput(boxes, paymentGiven, outcome, figures)) return outcome;
  switch (as) {
    case OutputKind::Save:
      outcome.output = AmortSaveReport(figures);
      break;
    case OutputKind::Print:
      outcome.output = AmortPrintReport(figures);
      break;
    case OutputKind::Screen:
      for (const AmortListBox& box : AmortScreenItems(figures))
        for (const std::string& item : box.items) outcome.output += BoxLine(box.id, item);
      break;
  }
  return outcome;
}

RunOutcome RunComparison(const std::vector<std::string>& texts, bool paymentGiven) {
  RunOutcome outcome;
  std::vector<std::string> boxes = texts;
  LoanFigures figures;
  if (!AcceptInput(boxes, paymentGiven, outcome, figures)) return outcome;
  std::vector<ComparisonBox> shown = ComputeComparison(figures);
  // Nothing to compare: the boxes keep the record's texts, empty in a new
  // process. Every box has its line all the same, in the order of writing.
  if (shown.empty())
    for (int id : kComparisonBoxes) shown.push_back({id, ""});
  for (const ComparisonBox& box : shown) outcome.output += BoxLine(box.id, box.text);
  return outcome;
}

ReportCommand MakeLoanCommand() {
  return ReportCommand{
      "loan",
      "The monthly payment of a loan, and its amount with the interest of the days before the "
      "first payment",
      kLoanHelp,
      &LoanAmortForm(),
      kLoanFlags,
      {OutputKind::Screen},
      [](const std::vector<std::string>& texts, const std::vector<bool>&, OutputKind) {
        return RunLoan(texts);
      },
      // The payment box stands beside the calculate button and has no label
      // of its own.
      {0, {"Amount of loan:", "Payment"}},
  };
}

ReportCommand MakeAmortizationCommand() {
  return ReportCommand{
      "amortization",
      "The payment-by-payment schedule of a loan, with optional additional principal",
      kLoanHelp,
      &LoanAmortForm(),
      kScheduleFlags,
      {OutputKind::Save, OutputKind::Print, OutputKind::Screen},
      [](const std::vector<std::string>& texts, const std::vector<bool>& given, OutputKind as) {
        return RunAmortization(texts, given[loan_field::kPayment], as);
      },
      {101, {"Date:", "Principal:", "Interest:", "Interest YTD:", "Loan Balance:", "Equity:"}},
  };
}

ReportCommand MakeComparisonCommand() {
  return ReportCommand{
      "comparison",
      "A loan with and without its additional principal: its term, total interest and total "
      "paid, and their differences",
      kLoanHelp,
      &LoanAmortForm(),
      kScheduleFlags,
      {OutputKind::Screen},
      [](const std::vector<std::string>& texts, const std::vector<bool>& given, OutputKind) {
        return RunComparison(texts, given[loan_field::kPayment]);
      },
      {0, kComparisonTitles},
  };
}

}  // namespace tb
