// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/grid.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace tb {
namespace {

// Grid units of a value: cents for money, whole numbers for counts.
long long Units(FieldKind kind, double value) { return std::llround(value / GridStep(kind)); }

}  // namespace

std::vector<std::string> GridAxis::Values(const FieldSpec& fieldSpec) const {
  std::vector<std::string> values;
  const long long first = Units(fieldSpec.kind, from), last = Units(fieldSpec.kind, to);
  const long long stride = Units(fieldSpec.kind, step);
  if (stride <= 0 || last < first) return values;
  for (long long u = first; u <= last; u += stride) {
    values.push_back(FieldText(fieldSpec, static_cast<double>(u) * GridStep(fieldSpec.kind)));
    if (values.size() > kMostGridCells) break;
  }
  return values;
}

Grid ComputeGrid(const Calculator& calculator, const std::vector<std::string>& texts,
                 const Outcome& outcome, const std::vector<GridAxis>& axes,
                 GridProgress* progress) {
  const InputForm& form = calculator.form();
  Grid grid;
  if (axes.empty()) return grid;
  grid.rows = axes[0].Values(form.fields.at(axes[0].field));
  if (axes.size() > 1)
    grid.columns = axes[1].Values(form.fields.at(axes[1].field));
  else
    grid.columns = {std::string()};
  const std::size_t columns = grid.columns.size();
  const std::size_t total = grid.rows.size() * columns;
  grid.cells.assign(grid.rows.size(), std::vector<GridCell>(columns));
  if (total == 0 || total > kMostGridCells) return grid;

  std::atomic<std::size_t> next{0};
  auto work = [&] {
    std::vector<std::string> cellTexts = texts;
    for (std::size_t i = next++; i < total; i = next++) {
      if (progress && progress->cancel.load(std::memory_order_relaxed)) return;
      const std::size_t r = i / columns, c = i % columns;
      cellTexts[axes[0].field] = grid.rows[r];
      if (axes.size() > 1) cellTexts[axes[1].field] = grid.columns[c];
      grid.cells[r][c].value = outcome.value(cellTexts);
      if (progress) progress->done.fetch_add(1, std::memory_order_relaxed);
    }
  };
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::min<std::size_t>(total, 64));
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  if (progress && progress->cancel.load()) grid.cancelled = true;
  return grid;
}

}  // namespace tb
