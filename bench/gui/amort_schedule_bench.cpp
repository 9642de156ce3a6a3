// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// How long the amortization schedule takes to open with a 360-payment loan:
// the dialog's controls built, the table computed and its 360 rows put into
// the list box, within 30 ms. Run on Qt's offscreen platform, so no display
// is needed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "loans/amort_schedule_dialog.h"
#include "loans/loan_input.h"
#include "platform/look.h"

namespace {

void SetWorkedLoan() {
  // rate, amount, month, term and year of the first payment, ..., payment.
  tb::LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
}

// What pressing "Amortization Schedule" costs before the window is drawn.
void BM_OpenAmortSchedule360Rows(benchmark::State& state) {
  SetWorkedLoan();
  for (auto _ : state) {
    tb::AmortSchedule schedule(nullptr, 15);
    schedule.Create();
    benchmark::DoNotOptimize(&schedule);
  }
}
BENCHMARK(BM_OpenAmortSchedule360Rows)->Unit(benchmark::kMillisecond);

// The same with the window shown and drawn once.
void BM_OpenAndDrawAmortSchedule360Rows(benchmark::State& state) {
  SetWorkedLoan();
  for (auto _ : state) {
    tb::AmortSchedule schedule(nullptr, 15);
    schedule.Create();
    QPixmap shot = schedule.grab();
    benchmark::DoNotOptimize(&shot);
  }
}
BENCHMARK(BM_OpenAndDrawAmortSchedule360Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  tb::ApplyApplicationLook();
  std::setlocale(LC_NUMERIC, "C");  // as the program starts
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
