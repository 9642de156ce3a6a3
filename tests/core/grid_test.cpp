// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The what-if grid at its edges: the count of its cells (or that they
// cannot be counted), the grid of exactly the most cells, and the same cells
// on any number of threads, where some threads or all cannot start, and on
// the processors that the process may run on.
#include "calculators/grid.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <system_error>

#include "calculators/calculators.h"
#include "tests/core/solver_figures.h"

namespace tb {
namespace {

using solver_test::TextsOf;

std::size_t Field(const Calculator& c, const char* key) {
  const int i = c.form().KeyIndex(key);
  EXPECT_GE(i, 0) << key;
  return static_cast<std::size_t>(i);
}

// Every cell of `grid` holds what a single run with its figures gives.
void ExpectSingleRuns(const Grid& grid, const std::vector<std::string>& texts,
                      const Outcome& outcome, const std::vector<GridAxis>& axes) {
  ASSERT_EQ(grid.cells.size(), grid.rows.size());
  for (std::size_t r = 0; r < grid.rows.size(); ++r)
    for (std::size_t col = 0; col < grid.columns.size(); ++col) {
      std::vector<std::string> single = texts;
      single[axes[0].field] = grid.rows[r];
      if (axes.size() > 1) single[axes[1].field] = grid.columns[col];
      const std::optional<double> value = outcome.value(single);
      ASSERT_TRUE(value.has_value()) << grid.rows[r] << " " << grid.columns[col];
      ASSERT_EQ(grid.cells[r][col].value, value) << grid.rows[r] << " " << grid.columns[col];
    }
}

TEST(Grid, CountsItsCellsOrSaysTheyCannotBeCounted) {
  const Calculator& loan = *FindCalculator("loan");
  const std::size_t rate = Field(loan, "rate"), amount = Field(loan, "amount"),
                    term = Field(loan, "term");
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::vector<GridAxis> axes;
    std::optional<std::uint64_t> cells;
  } cases[] = {
      {{{rate, 8, 8, 0.5}}, 1},
      {{{rate, 0, 99.99, 0.01}}, 10000},
      {{{amount, 0, 9999999.99, 0.01}}, 1000000000},  // every cent to 10 million
      {{{rate, 6, 9, 0.5}, {term, 180, 360, 60}}, 28},
      {{{rate, 0, 0.99, 0.01}, {term, 1, 100, 1}}, 10000},
      {{{rate, 9, 8, 0.5}}, 0},
      {{{rate, 1e17, 1e17, 1}}, 1},  // counted, though no box writes it
      {{{rate, 0, 1e308, 0.01}}, std::nullopt},
      {{{rate, 0, inf, 0.01}}, std::nullopt},
      {{{rate, 0, 1, 0.001}}, std::nullopt},                             // a step below the box's
      {{{amount, 0, 1e7, 0.01}, {amount, 0, 1e7, 0.01}}, std::nullopt},  // 10^18 cells
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.axes.front().to);
    EXPECT_EQ(GridCellCount(loan.form(), c.axes), c.cells);
  }
  // A figure beyond what a box's text is written from has no value to show,
  // not an overflow's text ("-92233720368547758.-8").
  const FieldSpec& rateBox = loan.form().fields[rate];
  using Texts = std::vector<std::string>;
  const GridAxis beyond{rate, 1e17, 1e17, 1}, endless{rate, 0, inf, 0.01};
  const GridAxis one{rate, 8, 8, 0.5}, wide{rate, 8, 9, 1e300};
  EXPECT_EQ(beyond.Values(rateBox), Texts{});
  EXPECT_EQ(endless.Values(rateBox), Texts{});
  EXPECT_EQ(one.Values(rateBox), Texts{"8.00"});
  EXPECT_EQ(wide.Values(rateBox), Texts{"8.00"});
}

// The most cells a grid may have are computed, over one box or two, each what
// a single run gives; one cell more gives the headings and no values.
TEST(Grid, ComputesExactlyTheMostCells) {
  const Calculator& savings = *FindCalculator("savings");
  const std::vector<std::string> texts =
      TextsOf(savings, {{"balance", "1000"}, {"rate", "5"}, {"years", "2"}});
  const Outcome& balance = savings.outcomes[0];
  const std::size_t deposit = Field(savings, "deposit"), rate = Field(savings, "rate");
  for (const std::vector<GridAxis>& axes :
       {std::vector<GridAxis>{{deposit, 0, 99.99, 0.01}},
        std::vector<GridAxis>{{rate, 0, 99, 1}, {deposit, 0, 990, 10}}}) {
    const Grid grid = ComputeGrid(savings, texts, balance, axes);
    EXPECT_EQ(grid.rows.size() * grid.columns.size(), kMostGridCells);
    ExpectSingleRuns(grid, texts, balance, axes);
  }
  for (const std::vector<GridAxis>& axes :
       {std::vector<GridAxis>{{deposit, 0, 100, 0.01}},
        std::vector<GridAxis>{{rate, 0, 72, 1}, {deposit, 0, 1360, 10}}}) {  // 73 × 137
    const Grid grid = ComputeGrid(savings, texts, balance, axes);
    EXPECT_EQ(grid.rows.size() * grid.columns.size(), kMostGridCells + 1);
    for (const auto& row : grid.cells)
      for (const GridCell& cell : row) ASSERT_FALSE(cell.value.has_value());
  }
}

// A starter that starts `gStartsLeft` threads and then throws as std::thread
// does where the system has none to give; it counts what it was asked for.
std::atomic<int> gStartsLeft{0}, gStartsAsked{0};
std::thread StartSome(std::function<void()> work) {
  ++gStartsAsked;
  if (gStartsLeft-- <= 0)
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  return std::thread(std::move(work));
}

// The same cells on one thread or on many, where every thread starts, where
// none can and where some start before the rest cannot.
TEST(Grid, TheCellsAreTheSameOnAnyNumberOfThreadsAndWhereThreadsCannotStart) {
  const Calculator& loan = *FindCalculator("loan");
  const std::vector<std::string> texts =
      TextsOf(loan, {{"amount", "100000"}, {"month", "1"}, {"year", "1995"}});
  const std::vector<GridAxis> axes{{Field(loan, "rate"), 1, 20, 1},
                                   {Field(loan, "term"), 12, 360, 12}};
  const Outcome& payment = loan.outcomes[0];
  const struct {
    std::size_t most;
    int starts;  // before the starter throws
  } cases[] = {{1, 0}, {7, 7}, {64, 64}, {8, 0}, {8, 1}, {8, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.most << " threads, " << c.starts << " start");
    gStartsLeft = c.starts;
    gStartsAsked = 0;
    GridProgress progress;
    const Grid grid = ComputeGrid(loan, texts, payment, axes, &progress, {c.most, StartSome});
    EXPECT_FALSE(grid.cancelled);
    EXPECT_EQ(progress.done.load(), grid.rows.size() * grid.columns.size());
    ExpectSingleRuns(grid, texts, payment, axes);
    // The calling thread is one of them; once one cannot start, no more
    // are asked for.
    EXPECT_EQ(gStartsAsked.load(), std::min<int>(static_cast<int>(c.most) - 1, c.starts + 1));
  }
}

// The threads follow the processors the process may run on (a container's or
// taskset's), not those of the machine.
TEST(Grid, StartsAThreadForEachProcessorTheProcessMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t usable = UsableProcessors();
  const Calculator& savings = *FindCalculator("savings");
  const std::vector<std::string> texts = TextsOf(savings, {{"rate", "5"}, {"years", "3"}});
  gStartsLeft = 1000;
  gStartsAsked = 0;
  const Grid grid = ComputeGrid(savings, texts, savings.outcomes[0],
                                {{Field(savings, "deposit"), 0, 99, 1}}, nullptr, {0, StartSome});
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(usable, 1u);
  EXPECT_EQ(gStartsAsked.load(), 0) << "a thread beside the calling one on one processor";
  EXPECT_EQ(UsableProcessors(), static_cast<std::size_t>(CPU_COUNT(&all)));
}

}  // namespace
}  // namespace tb
