#include "cli/qualifier_command.h"

#include "loans/loan_qualifier.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Income, debt, ratio, rate, term: the order of the stored file.
const std::vector<int> kQualifierFlags = {101, 102, 103, 104, 105};
// The result boxes, as the screen lists them.
constexpr int kResultBoxes[] = {106, 107, 108, 109, 110};
// Their labels; the payment box beside Calculate has none of its own, and
// takes the name that the printed qualification gives it.
const std::vector<std::string> kResultTitles = {
    "Maximum Payment:",
    "Maximum PITI payment:",
    "Maximum loan or mortgage amount:",
    "Max purchase price with 5% down:",
    "Max purchase price with 20% down:",
};

const std::vector<FlagHelp> kQualifierHelp = {
    {"income", "yearly gross income"},
    {"debt", "monthly payments on the debts you already carry"},
    {"ratio", "debt ratio that the lender allows, as a fraction (.36 is 36%)"},
    {"rate", "yearly interest rate of the loan (8 is 8%)"},
    {"term", "term of the loan in years"},
};

RunOutcome RunQualifier(const std::vector<std::string>& texts, OutputKind as) {
  RunOutcome outcome;
  const QualifierCalculation calculation = CalculateMaxLoan(texts);
  if (!calculation.messages.empty()) {
    outcome.refusals = calculation.messages;
    return outcome;
  }
  // The boxes as the user sees them once Calculate has written its results.
  std::vector<std::string> boxes = texts;
  for (const auto& [id, text] : calculation.boxes)
    boxes.at(static_cast<std::size_t>(loanqualForm().FieldIndex(id))) = text;
  if (as == OutputKind::Print) {
    outcome.output = QualifierPrintReport(boxes);
    return outcome;
  }
  for (int id : kResultBoxes)
    outcome.output += Format("%d\t", id) +
                      boxes.at(static_cast<std::size_t>(loanqualForm().FieldIndex(id))) + "\n";
  return outcome;
}

}  // namespace

ReportCommand MakeQualifierCommand() {
  return ReportCommand{
      "qualifier",
      "The largest payment, loan and purchase price that an income, its debts and a debt ratio "
      "allow",
      kQualifierHelp,
      &loanqualForm(),
      kQualifierFlags,
      {OutputKind::Screen, OutputKind::Print},
      [](const std::vector<std::string>& texts, const std::vector<bool>&, OutputKind as) {
        return RunQualifier(texts, as);
      },
      {0, kResultTitles},
  };
}

}  // namespace tb
