// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The what-if dialog's grid computed where no thread can start.
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "calculators/grid.h"
#include "calculators/what_if_dialog.h"
#include "gui/test_support.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"

namespace tb {
namespace {

using WhatIfGrid = test::SeamFixture;

// The worked loan's boxes.
std::vector<std::string> LoanTexts() {
  std::vector<std::string> texts(LoanAmortForm().fields.size());
  texts[loan_field::kRate] = "8";
  texts[loan_field::kAmount] = "100000";
  texts[loan_field::kFirstMonth] = "1";
  texts[loan_field::kTerm] = "360";
  texts[loan_field::kFirstYear] = "1995";
  return texts;
}

// A starter that has no thread to give, as std::thread where the system
// has none.
std::thread NoThread(std::function<void()>) {
  throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// Where no thread can start, the grid is computed on the window's own thread
// and its cells are those of every other grid.
TEST_F(WhatIfGrid, AGridWithoutThreadsIsComputedOnTheWindowsThread) {
  const std::vector<std::string> texts = LoanTexts();
  const Outcome& payment = kLoanDeclaration.outcomes[0];
  const std::vector<GridAxis> axes{{loan_field::kRate, 6, 10, 0.5},
                                   {loan_field::kTerm, 120, 360, 60}};
  const std::optional<Grid> grid =
      ComputeGridWithProgress(nullptr, kLoanDeclaration, texts, payment, axes, {0, NoThread});
  ASSERT_TRUE(grid.has_value());
  const Grid threaded = ComputeGrid(kLoanDeclaration, texts, payment, axes);
  ASSERT_EQ(grid->rows, threaded.rows);
  ASSERT_EQ(grid->columns, threaded.columns);
  for (std::size_t r = 0; r < grid->rows.size(); ++r)
    for (std::size_t c = 0; c < grid->columns.size(); ++c) {
      ASSERT_TRUE(grid->cells[r][c].value.has_value());
      EXPECT_EQ(grid->cells[r][c].value, threaded.cells[r][c].value);
    }
}

}  // namespace
}  // namespace tb
