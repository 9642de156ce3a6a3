// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What-if grids: a table of one outcome over one or two boxes' values, each
// cell what a single run with those figures gives, computed on several
// threads. It shows no message and touches no file.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calculators/parallel.h"
#include "calculators/solver.h"

namespace tb {

// One axis of a grid: a box and its values FROM, FROM + STEP, ... up to TO.
struct GridAxis {
  std::size_t field = 0;
  double from = 0, to = 0, step = 0;
  // The values as the box would hold them, no more than one past
  // kMostGridCells; none where the range cannot be counted (GridCellCount)
  // or a figure lies below zero or beyond what a box's text is written from.
  std::vector<std::string> Values(const FieldSpec& fieldSpec) const;
};

inline constexpr std::size_t kMostGridCells = 10000;

// How many cells a grid over `axes` of `form` has: the product of the
// axes' counts of values, each counted on its box's steps as
// GridAxis::Values lists them. None where that cannot be counted: an end
// without bound, a STEP below the box's step, more than 2^53 cells.
std::optional<std::uint64_t> GridCellCount(const InputForm& form,
                                           const std::vector<GridAxis>& axes);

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
// single run would compute it (by `evaluate` where it is given, as a solve
// computes it). A grid of more than kMostGridCells cells, or of none, has
// its headings and no values.
Grid ComputeGrid(const Calculator& calculator, const std::vector<std::string>& texts,
                 const Outcome& outcome, const std::vector<GridAxis>& axes,
                 GridProgress* progress = nullptr, const Threads& threads = {},
                 const OutcomeEvaluator& evaluate = {});

}  // namespace tb
