// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The Calculate button of the loan input dialog as a pure function: the loan
// checks, the interim interest that revises the amount, and the iterative
// search of the level monthly payment. It does not touch the dialog: the
// caller shows the messages and writes the returned box texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tb {

// A search stops here: the counter reaching this pass ends it as a failure.
inline constexpr int kPaymentSearchPassLimit = 1500;

struct PaymentSearchResult {
  bool found = false;  // false when the counter reached kPaymentSearchPassLimit
  float payment = 0;   // the payment to show, cent correction included
  int passes = 0;      // passes that adjusted the principal and ran the loan
};

// The search for amount `amount`, term `term` months (0 taken as 1) and rate
// `rate` percent a year. It starts from a guess of the first month's
// principal, keeps the first month's interest fixed, and runs the loan with
// that level payment until the principal repaid lies close enough to the
// amount.
PaymentSearchResult SearchPayment(float amount, int16_t term, float rate);

// The amount with the interest of `days` days at `rate` percent added, as the
// amount box shows it afterwards.
float AddInterimInterest(float amount, float rate, float days);

// The loan checks of Calculate, in the dialog's order (each box read from its
// first 9 characters). `texts` are the sixteen boxes in record order.
std::vector<std::string> CheckLoanFigures(const std::vector<std::string>& texts);

struct PaymentCalculation {
  std::vector<std::string> messages;      // to show one by one, in order
  bool failed = false;                    // a check refused, or the search gave up
  std::optional<std::string> amountText;  // new text of the amount box (104)
  std::string paymentText;                // new text of the payment box (106), "" on failure
};

// The Calculate button: `texts` are the sixteen boxes in record order.
PaymentCalculation CalculatePayment(const std::vector<std::string>& texts);

}  // namespace tb
