// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "calculators/calculators.h"

#include "accounts/acct401k.h"
#include "accounts/asset_allocation.h"
#include "accounts/cd.h"
#include "accounts/defcomp.h"
#include "accounts/fund.h"
#include "accounts/ira.h"
#include "accounts/payout.h"
#include "accounts/savings.h"
#include "loans/loan_calculators.h"
#include "loans/loan_qualifier.h"

namespace tb {
namespace {

// Holds addresses alone, so constinit can have it ready before any dynamic initialization runs.
// Its order is the one that callers see.
constinit const Calculator* const kAll[] = {
    &kSavingsDeclaration,      &kCDDeclaration,         &kFundDeclaration,
    &kIraDeclaration,          &kAcct401kDeclaration,   &kDefcompDeclaration,
    &kPayoutDeclaration,       &kAllocationDeclaration, &kLoanDeclaration,
    &kAmortizationDeclaration, &kComparisonDeclaration, &kQualifierDeclaration,
};

}  // namespace

// The span refers to the static array and stays valid for the whole run.
std::span<const Calculator* const> Calculators() { return kAll; }

// Compares the whole key, case included: "savings" matches, "Savings" gives nullptr, which callers
// must check for.
const Calculator* FindCalculator(std::string_view key) {
  for (const Calculator* calculator : kAll)
    if (key == calculator->key) return calculator;
  return nullptr;
}

}  // namespace tb
