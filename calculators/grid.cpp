// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/grid.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>
#include <system_error>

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

std::thread StartThread(std::function<void()> work) { return std::thread(std::move(work)); }

std::size_t UsableProcessors() {
  // The affinity mask, in a set large enough for the machine's processors.
  for (int processors = CPU_SETSIZE; processors <= (1 << 16); processors *= 2) {
    cpu_set_t* set = CPU_ALLOC(processors);
    if (!set) break;
    const std::size_t size = CPU_ALLOC_SIZE(processors);
    CPU_ZERO_S(size, set);
    const bool read = sched_getaffinity(0, size, set) == 0;
    const int count = read ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (read) return count > 0 ? static_cast<std::size_t>(count) : 1;
    if (errno != EINVAL) break;
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

Grid ComputeGrid(const Calculator& calculator, const std::vector<std::string>& texts,
                 const Outcome& outcome, const std::vector<GridAxis>& axes, GridProgress* progress,
                 const GridThreads& threads) {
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

  // Each thread takes the next cell not yet taken, so the cells of a thread
  // that never started are taken by the others.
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
  const std::size_t most =
      threads.most ? threads.most : std::min<std::size_t>(UsableProcessors(), 64);
  const std::size_t workers = std::clamp<std::size_t>(most, 1, total);
  std::vector<std::thread> started;
  started.reserve(workers - 1);
  const ThreadStarter start = threads.start ? threads.start : StartThread;
  for (std::size_t w = 1; w < workers; ++w) {
    try {
      started.push_back(start(work));
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those started and this one share the cells
    } catch (const std::bad_alloc&) {
      break;
    }
  }
  work();
  for (std::thread& thread : started)
    if (thread.joinable()) thread.join();
  if (progress && progress->cancel.load()) grid.cancelled = true;
  return grid;
}

}  // namespace tb
