// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/grid.h"

#include <algorithm>
#include <cmath>

namespace tb {
namespace {

// The most grid units a figure may have: every whole number up to it is a
// double, and its text is the box's figure, not an overflow's.
constexpr double kMostUnits = 9007199254740992.0;  // 2^53

// An axis in grid units (cents for money, whole numbers for counts): its
// first and last value and its stride, each a whole number.
struct AxisUnits {
  double first = 0, last = 0, stride = 0;
};
AxisUnits UnitsOf(const GridAxis& axis, FieldKind kind) {
  const double step = GridStep(kind);
  return {std::round(axis.from / step), std::round(axis.to / step), std::round(axis.step / step)};
}

// How many values the axis has; none where that cannot be counted (an end
// without bound, a stride below the box's step, more than kMostUnits).
std::optional<double> CountOf(const AxisUnits& u) {
  if (!std::isfinite(u.first) || !std::isfinite(u.last) || !(u.stride >= 1)) return std::nullopt;
  if (u.last < u.first) return 0.0;
  const double count = std::floor((u.last - u.first) / u.stride) + 1;
  if (!(count <= kMostUnits)) return std::nullopt;
  return count;
}

}  // namespace

std::vector<std::string> GridAxis::Values(const FieldSpec& fieldSpec) const {
  std::vector<std::string> values;
  const AxisUnits u = UnitsOf(*this, fieldSpec.kind);
  // A figure below zero or of more units than a box's text is written from
  // has no value to show.
  if (!CountOf(u) || u.first < 0 || u.last > kMostUnits) return values;
  const auto first = static_cast<long long>(u.first), last = static_cast<long long>(u.last);
  const auto stride = static_cast<long long>(std::min(u.stride, kMostUnits));
  for (long long at = first; at <= last; at += stride) {
    values.push_back(FieldText(fieldSpec, static_cast<double>(at) * GridStep(fieldSpec.kind)));
    if (values.size() > kMostGridCells) break;
  }
  return values;
}

std::optional<std::uint64_t> GridCellCount(const InputForm& form,
                                           const std::vector<GridAxis>& axes) {
  double cells = 1;
  for (const GridAxis& axis : axes) {
    const std::optional<double> count = CountOf(UnitsOf(axis, form.fields.at(axis.field).kind));
    if (!count) return std::nullopt;
    cells *= *count;
    if (!(cells <= kMostUnits)) return std::nullopt;
  }
  return static_cast<std::uint64_t>(cells);
}

Grid ComputeGrid(const Calculator& calculator, const std::vector<std::string>& texts,
                 const Outcome& outcome, const std::vector<GridAxis>& axes, GridProgress* progress,
                 const Threads& threads, const OutcomeEvaluator& evaluate) {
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

  RunInParallel(total, threads, [&](std::size_t i) {
    if (progress && progress->cancel.load(std::memory_order_relaxed)) return;
    std::vector<std::string> cellTexts = texts;
    const std::size_t r = i / columns, c = i % columns;
    cellTexts[axes[0].field] = grid.rows[r];
    if (axes.size() > 1) cellTexts[axes[1].field] = grid.columns[c];
    grid.cells[r][c].value = EvaluateOutcome(outcome, evaluate, cellTexts);
    if (progress) progress->done.fetch_add(1, std::memory_order_relaxed);
  });
  if (progress && progress->cancel.load()) grid.cancelled = true;
  return grid;
}

}  // namespace tb
