// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What-if grids: a table of one outcome over one or two boxes' values, each
// cell what a single run with those figures gives, computed on several
// threads. It shows no message and touches no file.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calculators/solver.h"

namespace tb {

// One axis of a grid: a box and its values FROM, FROM + STEP, ... up to TO.
struct GridAxis {
  std::size_t field = 0;
  double from = 0, to = 0, step = 0;
  std::vector<std::string> Values(const FieldSpec& fieldSpec) const;  // as the box would hold them
};

inline constexpr std::size_t kMostGridCells = 10000;

struct GridCell {
  std::optional<double> value;  // none where the check refuses the figures
};

struct Grid {
  bool cancelled = false;                    // stopped by GridProgress::cancel
  std::vector<std::string> rows;             // the first axis's values
  std::vector<std::string> columns;          // the second's; one empty column without it
  std::vector<std::vector<GridCell>> cells;  // [row][column]
};

// How far a grid has come, for a dialog that shows its progress from
// another thread; setting `cancel` stops it (the cells not reached stay
// without a value and the grid says it was cancelled).
struct GridProgress {
  std::atomic<std::size_t> done{0};
  std::atomic<bool> cancel{false};
};

// The grid of `outcome` over one or two axes, every cell computed as a
// single run would compute it, on every core. A grid of more than
// kMostGridCells cells, or of none, has its headings and no values.
Grid ComputeGrid(const Calculator& calculator, const std::vector<std::string>& texts,
                 const Outcome& outcome, const std::vector<GridAxis>& axes,
                 GridProgress* progress = nullptr);

}  // namespace tb
