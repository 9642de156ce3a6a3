// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// How long Calculate and the amortization schedule take. The payment search
// runs on the dialog's thread, so its longest run (every one of its 1499
// passes over 360 months) has to stay within 10 ms.
#include <benchmark/benchmark.h>

#include "loans/amortization.h"
#include "loans/loan_payment.h"

namespace {

// 100 over 360 months: a cent of principal moves what 360 months repay by
// more than the widest tolerance admits, so the search runs until it gives
// up. Calculate refuses such a small loan over 30 years, but the search
// itself does not.
void BM_LoanPaymentSearchGivingUp(benchmark::State& state) {
  int passes = 0;
  for (auto _ : state) {
    const tb::PaymentSearchResult r = tb::SearchPayment(100, 360, 8);
    benchmark::DoNotOptimize(r.payment);
    passes = r.passes;
  }
  state.counters["passes"] = passes;
}
BENCHMARK(BM_LoanPaymentSearchGivingUp)->Unit(benchmark::kMillisecond);

// The longest search among the loans that Calculate accepts over 360 months.
void BM_LoanPaymentSearchLongestAccepted(benchmark::State& state) {
  int passes = 0;
  for (auto _ : state) {
    const tb::PaymentSearchResult r = tb::SearchPayment(12991, 360, 20);
    benchmark::DoNotOptimize(r.payment);
    passes = r.passes;
  }
  state.counters["passes"] = passes;
}
BENCHMARK(BM_LoanPaymentSearchLongestAccepted)->Unit(benchmark::kMillisecond);

void BM_AmortSchedule360Rows(benchmark::State& state) {
  tb::LoanFigures loan;
  loan.payment = 733.77f;
  loan.amount = 100000;
  loan.rate = 8;
  loan.term = 360;
  loan.firstMonth = 1;
  loan.firstYear = 1995;
  for (auto _ : state) {
    const tb::AmortTable s = ComputeAmortSchedule(loan, tb::ReportKind::Screen);
    benchmark::DoNotOptimize(s.rows.data());
  }
}
BENCHMARK(BM_AmortSchedule360Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
