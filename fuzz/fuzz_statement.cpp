// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any bytes as a lender's statement: reading either refuses them at a line
// of the file, or gives rows each on a real day of 1900 to 2100 in the order
// of their lines; held to a loan's schedule, the check either agrees or
// names one of those rows.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "loans/loan_input.h"
#include "loans/statement_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const tb::StatementRead read = tb::ReadStatement(bytes, {});
  int lines = 1;
  for (char c : bytes) lines += c == '\n' || c == '\r';
  if (read.fault) {
    if (read.fault->line < 1 || read.fault->line > lines || read.fault->message.empty())
      std::abort();
    return 0;
  }
  int previous = 1;
  for (const tb::StatementRow& row : read.statement.rows) {
    const tb::CivilDate date = row.date.Civil();
    if (row.line <= previous || row.line > lines || !tb::IsRealDay(date) ||
        date.year < tb::kFirstLenderYear || date.year > tb::kLastLenderYear)
      std::abort();
    previous = row.line;
  }
  std::vector<std::string> boxes(tb::loan_field::kCount);
  boxes[tb::loan_field::kAmount] = "100000";
  boxes[tb::loan_field::kRate] = "6";
  boxes[tb::loan_field::kTerm] = "360";
  boxes[tb::loan_field::kFirstMonth] = "1";
  boxes[tb::loan_field::kFirstYear] = "2027";
  tb::LenderTerms terms;
  terms.given = true;
  const tb::StatementCheck check = tb::CheckStatement(read.statement, boxes, false, terms);
  if (!check.refusals.empty()) std::abort();
  const tb::StatementComparison& c = check.comparison;
  if (!c.agrees) {
    bool named = false;
    for (const tb::StatementRow& row : read.statement.rows)
      named = named || (row.line == c.line && row.date == c.date);
    if (!named || (c.differences.empty() && !c.noSuchPayment)) std::abort();
  }
  if (tb::StatementCheckText(check).empty()) std::abort();
  return 0;
}
