// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/comparison.h"

#include "storage/figures.h"
#include "storage/input_form.h"

namespace tb {
namespace {

using Ext = long double;

// The box texts are formed from sums and quotients evaluated in extended
// precision and not stored back to float: 164149.30 + 100000 shows as
// 264149.30, where the float sum would show 264149.31.
std::string Money(Ext value) { return Format("%.2f", static_cast<double>(value)); }

}  // namespace

TransferRecord& moreXfer() {
  static TransferRecord record(std::vector<int>(kComparisonBoxIds.size(), kLongLimit));
  return record;
}

LoanFigures WithoutAdditionalPrincipal(const LoanFigures& figures) {
  LoanFigures plain = figures;
  plain.monthly = plain.annual = plain.oneTime = 0;
  return plain;
}

std::vector<ComparisonBox> ComputeComparison(const LoanFigures& figures) {
  if (!AmortGuardHolds(figures)) return {};

  const AmortTotals original = ComputeAmortTotals(WithoutAdditionalPrincipal(figures));
  const AmortTotals added = ComputeAmortTotals(figures);

  const Ext amount = figures.amount;
  const Ext term = figures.term;
  const std::string difference = Money(Ext(original.totalInterest) - added.totalInterest);
  return {
      {103, Money(original.totalInterest)},
      {101, Money(amount)},
      {104, Money(original.totalInterest + amount)},
      // The nominal term, not the month in which the plain loan stopped.
      {102, Money(term / 12)},
      {107, Money(added.totalInterest)},
      {108, Money(added.totalInterest + amount)},
      {111, difference},
      // The difference in total paid is the difference in interest.
      {112, difference},
      {105, Money(Ext(added.stoppedAt) / 12)},
      {106, Money((term - added.stoppedAt) / 12)},
  };
}

}  // namespace tb
