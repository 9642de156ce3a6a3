// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// How long the home loan qualifier's Calculate takes. The search runs on the
// dialog's thread, so its longest run (all 499 passes over 360 months) has to
// stay within 10 ms.
#include <benchmark/benchmark.h>

#include "loans/max_loan.h"

namespace {

// The large loan whose two last values repay far too much and far too
// little: the search alternates between them until it stops.
void BM_MaxLoanSearchAlternating(benchmark::State& state) {
  int passes = 0;
  for (auto _ : state) {
    const tb::MaxLoan m = tb::ComputeMaxLoan(500, 750000, .4f, 20, 30);
    benchmark::DoNotOptimize(m.loan);
    passes = m.passes;
  }
  state.counters["passes"] = passes;
}
BENCHMARK(BM_MaxLoanSearchAlternating)->Unit(benchmark::kMillisecond);

// The worked qualification: a search that ends inside its window.
void BM_MaxLoanSearchWorked(benchmark::State& state) {
  int passes = 0;
  for (auto _ : state) {
    const tb::MaxLoan m = tb::ComputeMaxLoan(300, 60000, .36f, 8, 30);
    benchmark::DoNotOptimize(m.loan);
    passes = m.passes;
  }
  state.counters["passes"] = passes;
}
BENCHMARK(BM_MaxLoanSearchWorked)->Unit(benchmark::kMillisecond);

}  // namespace
