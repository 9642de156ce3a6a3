// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A loan under lender's terms as a user gives it: its boxes by their keys
// ("amount", "rate", ...) and its terms by their flags' names ("basis"),
// each as typed, run through the one function that every caller uses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "loans/lender_schedule.h"
#include "loans/loan_input.h"

namespace tb::test {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct LenderInput {
  Texts boxes;  // a "payment" among them is a payment given
  Texts terms;
};

inline LenderTerms TermsOf(const Texts& given) {
  LenderTerms terms;
  for (const auto& [name, text] : given) {
    const TermSpec* named = FindTerm(name);
    if (!named) {
      ADD_FAILURE() << "no term " << name;
      continue;
    }
    const std::string fault = TakeTerm(terms, named->key, text);
    EXPECT_EQ(fault, "") << name << " " << text;
  }
  return terms;
}

inline std::vector<std::string> BoxesOf(const Texts& given, bool& paymentGiven) {
  std::vector<std::string> boxes(loan_field::kCount);
  paymentGiven = false;
  for (const auto& [key, text] : given) {
    const int i = LoanAmortForm().KeyIndex(key);
    if (i < 0) {
      ADD_FAILURE() << "no box " << key;
      continue;
    }
    boxes[static_cast<std::size_t>(i)] = text;
    if (key == "payment") paymentGiven = true;
  }
  return boxes;
}

inline LenderSchedule RunLender(const LenderInput& input) {
  bool paymentGiven = false;
  const std::vector<std::string> boxes = BoxesOf(input.boxes, paymentGiven);
  return RunLenderTerms(boxes, paymentGiven, TermsOf(input.terms));
}

// The loan's boxes with some replaced or added.
inline Texts With(Texts texts, const Texts& more) {
  for (const auto& [key, text] : more) {
    bool replaced = false;
    for (auto& [k, t] : texts)
      if (k == key) t = text, replaced = true;
    if (!replaced) texts.emplace_back(key, text);
  }
  return texts;
}

// A row as its CSV line gives it, for messages and whole-row comparisons.
inline std::string RowText(const LenderRow& row) {
  return IsoText(row.date) + " " + CentsText(row.payment) + " " + CentsText(row.interest) + " " +
         CentsText(row.principal) + " " + CentsText(row.lump) + " " + CentsText(row.balance);
}

}  // namespace tb::test
