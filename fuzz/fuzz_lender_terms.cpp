// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any lines as a loan's boxes and lender's terms ("amount=250000",
// "basis=30/360", "lump=2030-01-01=500"): a box's text that its filter
// refuses is left out, as the command line refuses it; a malformed term is
// refused by its reader. The schedule is then refused with a reason, or it
// keeps every balance above zero until the last, which is zero, holds at
// most 2,400 rows in the order of their dates, and pays the amount and its
// interest to the cent.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "loans/lender_schedule.h"
#include "loans/loan_input.h"
#include "storage/char_filter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const tb::InputForm& form = tb::LoanAmortForm();
  std::vector<std::string> boxes(tb::loan_field::kCount);
  bool paymentGiven = false;
  tb::LenderTerms terms;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), text = line.substr(eq + 1);
    if (const tb::TermSpec* named = tb::FindTerm(key)) {
      tb::TakeTerm(terms, named->key, text);
      continue;
    }
    const int i = form.KeyIndex(key);
    if (i < 0) continue;
    const tb::FieldSpec& field = form.fields[static_cast<std::size_t>(i)];
    if (!tb::FilterAdmitsAll(field.filter, text) ||
        text.size() >= static_cast<std::size_t>(field.limit))
      continue;
    boxes[static_cast<std::size_t>(i)] = text;
    if (key == "payment") paymentGiven = true;
  }
  const tb::LenderSchedule s = tb::RunLenderTerms(boxes, paymentGiven, terms);
  if (!s.refusals.empty()) {
    if (!s.rows.empty()) std::abort();
    for (const tb::LenderRefusal& r : s.refusals)
      if (r.message.empty()) std::abort();
    return 0;
  }
  if (s.rows.empty() || s.rows.size() > tb::kMostLenderRows || s.rows.back().balance != 0)
    std::abort();
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    const tb::LenderRow& row = s.rows[i];
    if (row.balance < 0 || (i + 1 < s.rows.size() && row.balance == 0)) std::abort();
    if (i > 0 && !(s.rows[i - 1].date < row.date)) std::abort();
    if (row.lump < 0 || row.principal != row.payment - row.interest) std::abort();
  }
  if (s.totalPayments + s.totalLumps != s.loan.amount + s.totalInterest) std::abort();
  if (s.loan.payoffOn) (void)tb::PayoffOn(s, *s.loan.payoffOn);
  return 0;
}
