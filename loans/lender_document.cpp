// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "loans/lender_document.h"

#include "loans/lender_report.h"
#include "loans/loan_input.h"

namespace tb {
namespace {

// The count of payments is no term in months under the terms: the window
// and the document call it what it is.
constexpr const char* kPaymentsTitle[] = {"Payments:"};
constexpr int kPaymentsBox = 106;

}  // namespace

// Entries are appended in the order the caller will show them. A term that can occur several times
// adds one entry per occurrence under the same box name.
std::vector<DocumentInput> TermInputs(const LenderTerms& terms) {
  std::vector<DocumentInput> inputs;
  if (!terms.given) return inputs;
  // The loan form's own rate and amount fields format the figures of the terms, so they read like
  // the figures of the boxes.
  const std::vector<FieldSpec>& fields = LoanAmortForm().fields;
  auto add = [&inputs](TermKey key, std::string figure) {
    inputs.push_back({TermBoxName(key), std::move(figure)});
  };
  if (terms.loanDate) add(TermKey::LoanDate, IsoText(*terms.loanDate));
  if (terms.firstDate) add(TermKey::FirstDate, IsoText(*terms.firstDate));
  add(TermKey::Frequency, FrequencyWord(terms.frequency));
  add(TermKey::Basis, BasisWord(terms.basis));
  add(TermKey::Compounding, CompoundingWord(terms.compounding));
  add(TermKey::PaymentRounding, PaymentRoundingWord(terms.paymentRounding));
  for (const RateChangeTerm& change : terms.rateChanges)
    add(TermKey::RateChange,
        TableFigure(fields[loan_field::kRate], change.rate) + " from " + IsoText(change.date));
  // The choice has an effect only where the rate changes, so it is listed only then.
  if (!terms.rateChanges.empty()) add(TermKey::OnRateChange, OnRateChangeWord(terms.onRateChange));
  for (const LumpTerm& lump : terms.lumps)
    add(TermKey::Lump,
        TableFigure(fields[loan_field::kAmount], lump.amount) + " on " + IsoText(lump.date));
  for (const CivilDate& day : terms.skips) add(TermKey::Skip, IsoText(day));
  return inputs;
}

// Adjusts a copy of the declaration, lets DocumentOf build the document from it, then replaces the
// title and appends the terms to the inputs.
ReportDocument LenderDocument(const Calculator& calculator, const std::vector<std::string>& texts,
                              const LenderTerms& terms, const LenderSchedule& schedule,
                              const std::string& screen) {
  // The calculator's own declaration, its table under the titles of the
  // rows that the terms give.
  Calculator shown = calculator;
  // Retitling is done on this copy, so the calculator's declaration keeps its own titles for the
  // loan without terms.
  std::vector<TitledBox> boxes(calculator.boxes.begin(), calculator.boxes.end());
  // A table marks the schedule. The loan and the comparison have none and keep their columns and
  // box titles.
  if (calculator.table != 0) {
    shown.columns = kLenderColumns;
    for (TitledBox& box : boxes)
      if (box.id == kPaymentsBox) box.titles = kPaymentsTitle;
    shown.boxes = boxes;
  }
  // Must come before the lines below: they overwrite the title it set and add the terms after the
  // inputs it took from the boxes.
  ReportDocument document = DocumentOf(shown, texts, screen);
  document.title = calculator.table != 0 ? LenderScheduleTitle(schedule)
                                         : std::string(calculator.title) + " (" +
                                               LenderTermsTitle(schedule.loan) + ")";
  for (DocumentInput& input : TermInputs(terms))
    document.inputs.emplace_back(std::move(input.name), std::move(input.figure));
  return document;
}

}  // namespace tb
