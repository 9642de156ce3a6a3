// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The solver's slowest solve of each calculator, with the runs of its
// outcome that it took, and 1,000-cell grids. A solve must stay within 15 ms
// on one core (the qualifier's, whose every run searches) and 10 ms for the
// others, so that the dialog's answer feels instant; a 1,000-cell grid
// within 1 s on two cores (run under `taskset -c 0,1`).
// The inputs are the slowest that a seeded search over random figures,
// every box and every outcome found (bench/README.md names them).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "calculators/calculators.h"
#include "calculators/grid.h"
#include "calculators/solver.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Lays the figures out in the order of the form's boxes, which need not be the map's key order.
// Boxes that `byKey` leaves out keep an empty text. The keys have to be ones of this form: at()
// throws on an index past the boxes instead of writing outside the vector.
std::vector<std::string> TextsOf(const tb::Calculator& c, const Texts& byKey) {
  std::vector<std::string> texts(c.form().fields.size());
  for (const auto& [key, text] : byKey)
    texts.at(static_cast<std::size_t>(c.form().KeyIndex(key))) = text;
  return texts;
}

// One row of the table below, held as keys and not as pointers or indices, so that it can be built
// before main; BM_SlowestSolve looks the keys up when it runs.
struct SolveCase {
  const char* calculator;
  // The box to solve for. Each entry gives this box a figure in `texts` as well.
  const char* field;
  const char* outcome;
  // The value that the outcome is to reach, in the outcome's own unit: an amount for "payment", a
  // number of years for "years".
  double target;
  Texts texts;
};

// Has to stand above kSlowest, whose loan entry copies it: objects at namespace scope are
// initialized in the order of their definitions within a source file. Two cases of BM_Grid1000
// copy it too.
const Texts kWorkedLoan = {
    {"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}};

// The position in this table is the benchmark's argument, so a new entry in the middle renumbers
// the ones after it; the label set in BM_SlowestSolve still tells them apart.
const SolveCase kSlowest[] = {
    {"savings",
     "balance",
     "earned",
     1598677.61,
     {{"balance", "1124246.60"},
      {"rate", "23.11"},
      {"deposit", "860759.34"},
      {"tax", "4.24"},
      {"years", "1"}}},
    {"cd",
     "balance",
     "earned",
     2120493.33,
     {{"rate", "7.34"}, {"months", "58"}, {"balance", "4997533.61"}}},
    {"fund",
     "balance",
     "balance",
     4107586.95,
     {{"deposit", "6.23"},
      {"balance", "8736.78"},
      {"rate", "50.99"},
      {"tax", "6.52"},
      {"years", "16"}}},
    {"ira",
     "balance",
     "balance",
     32742500.4,
     {{"contribution", "195968.46"}, {"balance", "892741.96"}, {"rate", "50.83"}, {"years", "8"}}},
    {"401k",
     "balance",
     "earned",
     3688229.50,
     {{"contribution", "182059.07"},
      {"rate", "1.00"},
      {"limit", "0.16"},
      {"periods", "1"},
      {"match", "0.01"},
      {"years", "47"},
      {"balance", "1676971.66"}}},
    {"defcomp",
     "deferral",
     "earned",
     2034271.66,
     {{"balance", "312647.47"},
      {"deferral", "5.50"},
      {"periods", "10"},
      {"rate", "95.79"},
      {"years", "3"}}},
    {"payout",
     "balance",
     "years",
     1101,
     {{"balance", "9139664.07"}, {"rate", "5.39"}, {"payout", "48853.12"}, {"inflation", "4.47"}}},
    {"allocation",
     "share1",
     "rate",
     0,
     {{"rate2", "89.47"}, {"rate1", "5.99"}, {"share1", "75.09"}, {"share2", "1.32"}}},
    {"loan", "amount", "payment", 733.77, kWorkedLoan},
    {"amortization",
     "amount",
     "last-payment",
     10960,
     {{"rate", "0.74"},
      {"amount", "1576000.38"},
      {"month", "1"},
      {"term", "164"},
      {"year", "1900"}}},
    {"comparison",
     "amount",
     "months-saved",
     24.3,
     {{"rate", "16.17"},
      {"amount", "114155.30"},
      {"month", "1"},
      {"term", "125"},
      {"year", "1910"},
      {"monthly", "68095.78"},
      {"monthly-month", "2"},
      {"monthly-year", "1918"}}},
    {"qualifier",
     "income",
     "max-loan",
     187391.5,
     {{"income", "60000"}, {"debt", "300"}, {"ratio", ".36"}, {"rate", "8"}, {"term", "30"}}},
};

// Times one entry of kSlowest. The look-ups and the request are made once before the loop, so that
// only the solve itself is measured.
void BM_SlowestSolve(benchmark::State& state) {
  const SolveCase& c = kSlowest[state.range(0)];
  // FindCalculator gives nullptr for an unknown key and the result is dereferenced at once, so
  // each entry has to name a calculator that exists.
  const tb::Calculator& calculator = *tb::FindCalculator(c.calculator);
  const tb::SolveRequest request{&calculator, TextsOf(calculator, c.texts),
                                 static_cast<std::size_t>(calculator.form().KeyIndex(c.field)),
                                 calculator.FindOutcome(c.outcome), c.target};
  state.SetLabel(std::string(c.calculator) + " " + c.field + " for " + c.outcome);
  // Declared outside the loop because the counter is set after it. Every pass solves the same
  // request and overwrites the count, so the last pass's number is the one reported.
  int evaluations = 0;
  for (auto _ : state) evaluations = tb::SolveCounted(request).evaluations;
  state.counters["evaluations"] = evaluations;
}
// DenseRange includes both ends, hence the size less one: twelve entries run as 0 to 11, and an
// added entry is picked up without a change here.
BENCHMARK(BM_SlowestSolve)
    ->DenseRange(0, std::size(kSlowest) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Each calculator's worked figures over 40 by 25 values of two of its boxes;
// the loan's at its slowest: amounts of 12,000 to 12,999 at 20 % over 360
// months, where every payment search runs longest.
void BM_Grid1000(benchmark::State& state) {
  // A row axis and an optional column axis, each given as a first value, a step and a count. The
  // count is easier to keep at 1,000 cells in all than a last value would be.
  struct Case {
    const char* calculator;
    Texts texts;
    const char* row;
    // The row box's first value and its step; `rows` below says how many values follow from them.
    double from, step;
    const char* column;
    double columnFrom, columnStep;
    // The product has to stay within kMostGridCells (10,000), since ComputeGrid returns a larger
    // grid with headings only and nothing would be computed. A single column means a grid of one
    // box.
    int rows, columns;
  };
  // Static, so the maps and strings are built on the first call only; the library may call the
  // function several times per case while it settles the number of iterations.
  static const Case cases[] = {
      {"savings",
       {{"balance", "1000"}, {"rate", "5"}, {"deposit", "100"}, {"years", "30"}},
       "rate",
       1,
       0.25,
       "years",
       1,
       1,
       40,
       25},
      {"payout",
       {{"balance", "100000"}, {"rate", "6"}, {"payout", "10000"}, {"inflation", "3"}},
       "rate",
       1,
       0.25,
       "payout",
       5000,
       500,
       40,
       25},
      {"loan", kWorkedLoan, "rate", 2, 0.25, "term", 120, 10, 40, 25},
      {"loan",
       {{"rate", "20"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}},
       "amount",
       12000,
       1,
       "",
       0,
       0,
       1000,
       1},
      {"amortization", kWorkedLoan, "rate", 2, 0.25, "term", 120, 10, 40, 25},
      {"qualifier",
       {{"income", "60000"}, {"debt", "300"}, {"ratio", ".36"}, {"rate", "8"}, {"term", "30"}},
       "income",
       20000,
       5000,
       "rate",
       1,
       0.5,
       40,
       25},
  };
  // The texts may leave out the boxes on the axes, as the one-box loan case does with its amount:
  // ComputeGrid writes the axis value over that box's text in every cell. A figure given there,
  // such as the savings rate of 5, has no effect on the grid.
  const Case& c = cases[state.range(0)];
  const tb::Calculator& calculator = *tb::FindCalculator(c.calculator);
  const std::vector<std::string> texts = TextsOf(calculator, c.texts);
  // GridAxis includes its end, so the last value lies count - 1 steps on. The savings rates run
  // from 1 to 1 + 0.25 * 39 = 10.75, which makes 40 rows; 40 steps would reach 11 and make 41.
  std::vector<tb::GridAxis> axes{{static_cast<std::size_t>(calculator.form().KeyIndex(c.row)),
                                  c.from, c.from + c.step * (c.rows - 1), c.step}};
  // The column's key is looked up only where there is a second axis. Without one, ComputeGrid
  // supplies a single column itself.
  if (c.columns > 1)
    axes.push_back({static_cast<std::size_t>(calculator.form().KeyIndex(c.column)), c.columnFrom,
                    c.columnFrom + c.columnStep * (c.columns - 1), c.columnStep});
  state.SetLabel(std::string(c.calculator) + " " + c.row +
                 (c.columns > 1 ? std::string(" x ") + c.column : ""));
  // Computes the calculator's first outcome, with the default threads and without progress or a
  // special evaluator.
  for (auto _ : state)
    benchmark::DoNotOptimize(tb::ComputeGrid(calculator, texts, calculator.outcomes.front(), axes));
}
// The upper end is written out because `cases` is local to the function: a seventh case runs only
// once this becomes 6. Real time is what counts here, as the cells are spread over several threads
// and the calling thread's processor time would miss the others' work.
BENCHMARK(BM_Grid1000)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
