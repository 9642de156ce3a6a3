// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// How long the lender's arithmetic takes: a 30-year weekly schedule with ten
// rate changes and a hundred lump sums (within 1 ms), and a statement of 360
// rows read and held to its schedule with the search over the other bases,
// compoundings and payment roundings (within 20 ms), each on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "loans/lender_schedule.h"
#include "loans/loan_input.h"
#include "loans/statement_check.h"

namespace {

namespace f = tb::loan_field;

// 250,000 at 6.25 % over 360 months from January 2027.
std::vector<std::string> Boxes() {
  std::vector<std::string> boxes(f::kCount);
  boxes[f::kAmount] = "250000";
  boxes[f::kRate] = "6.25";
  boxes[f::kTerm] = "360";
  boxes[f::kFirstMonth] = "1";
  boxes[f::kFirstYear] = "2027";
  return boxes;
}

void Take(tb::LenderTerms& terms, const char* name, const std::string& text) {
  tb::TakeTerm(terms, tb::FindTerm(name)->key, text);
}

void BM_LenderWeekly30YearsTenRateChangesHundredLumps(benchmark::State& state) {
  const std::vector<std::string> boxes = Boxes();
  tb::LenderTerms terms;
  Take(terms, "frequency", "weekly");
  Take(terms, "basis", "actual/actual");
  Take(terms, "loan-date", "2026-12-20");
  Take(terms, "first-date", "2027-01-04");
  for (int i = 0; i < 10; ++i)
    Take(terms, "rate-change",
         std::to_string(2028 + 2 * i) + "-03-15=" + std::to_string(5 + i % 4) + ".375");
  for (int i = 0; i < 100; ++i)
    Take(terms, "lump",
         tb::IsoText(tb::MonthDay(2027, 2, i * 3, 10)) + "=" + std::to_string(100 + 7 * i));
  std::size_t rows = 0;
  for (auto _ : state) {
    const tb::LenderSchedule s = tb::RunLenderTerms(boxes, false, terms);
    benchmark::DoNotOptimize(s.rows.data());
    rows = s.rows.size();
    if (!s.refusals.empty()) state.SkipWithError(s.refusals.front().message.c_str());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LenderWeekly30YearsTenRateChangesHundredLumps)->Unit(benchmark::kMicrosecond);

// A statement made under actual/365 held to the monthly basis: every other
// term is tried, and actual/365 makes every row agree.
void BM_LenderStatementCheck360RowsWithSearch(benchmark::State& state) {
  const std::vector<std::string> boxes = Boxes();
  tb::LenderTerms made;
  Take(made, "basis", "actual/365");
  const tb::LenderSchedule schedule = tb::RunLenderTerms(boxes, false, made);
  std::string bytes = "Date;Payment;Interest;Principal;Balance\n";
  for (const tb::LenderRow& r : schedule.rows)
    bytes += tb::IsoText(r.date) + ";$" + tb::CentsText(r.payment) + ";$" +
             tb::CentsText(r.interest) + ";$" + tb::CentsText(r.principal) + ";$" +
             tb::CentsText(r.balance) + "\n";
  tb::LenderTerms checked;
  Take(checked, "basis", "monthly");
  std::size_t agreeing = 0;
  for (auto _ : state) {
    const tb::StatementRead read = tb::ReadStatement(bytes, {});
    const tb::StatementCheck check = tb::CheckStatement(read.statement, boxes, false, checked);
    benchmark::DoNotOptimize(check.comparison.line);
    agreeing = check.agreeingTerms.size();
  }
  state.counters["agreeing"] = static_cast<double>(agreeing);
  state.counters["rows"] = static_cast<double>(schedule.rows.size());
}
BENCHMARK(BM_LenderStatementCheck360RowsWithSearch)->Unit(benchmark::kMicrosecond);

// The heaviest check: a statement that agrees until its last row, so that
// every other term is tried on every row before it.
void BM_LenderStatementCheckDifferingInItsLastRow(benchmark::State& state) {
  const std::vector<std::string> boxes = Boxes();
  tb::LenderTerms terms;
  Take(terms, "basis", "30/360");
  const tb::LenderSchedule schedule = tb::RunLenderTerms(boxes, false, terms);
  std::string bytes = "Date,Interest,Balance\n";
  for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
    const tb::LenderRow& r = schedule.rows[i];
    bytes += tb::IsoText(r.date) + "," + tb::CentsText(r.interest) + "," +
             tb::CentsText(r.balance + (i + 1 == schedule.rows.size() ? 1 : 0)) + "\n";
  }
  for (auto _ : state) {
    const tb::StatementRead read = tb::ReadStatement(bytes, {});
    const tb::StatementCheck check = tb::CheckStatement(read.statement, boxes, false, terms);
    benchmark::DoNotOptimize(check.comparison.line);
  }
}
BENCHMARK(BM_LenderStatementCheckDifferingInItsLastRow)->Unit(benchmark::kMicrosecond);

}  // namespace
