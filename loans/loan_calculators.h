// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan amortization's three calculators as declarations: `loan` (the
// Calculate button of the input dialog: the amount with its interim interest
// and the payment), `amortization` (the schedule) and `comparison` (the
// additional-principal comparison). Each runs the input dialog's checks on the
// box texts and then the core's computation; none keeps a record between
// calls or touches "loandat.dll".
#pragma once

#include <string>
#include <vector>

#include "storage/calculator.h"

namespace tb {

extern const Calculator kLoanDeclaration;
extern const Calculator kAmortizationDeclaration;
extern const Calculator kComparisonDeclaration;

// The runs themselves, pure: `texts` are the sixteen boxes in record order.
CalculatorRun RunLoan(const std::vector<std::string>& texts);
// `paymentGiven`: the payment box was named (perhaps empty); without it
// Calculate finds the payment first, as when the user presses Calculate and
// then OK.
CalculatorRun RunAmortization(const std::vector<std::string>& texts, bool paymentGiven,
                              ReportKind as);
CalculatorRun RunComparison(const std::vector<std::string>& texts, bool paymentGiven);

}  // namespace tb
