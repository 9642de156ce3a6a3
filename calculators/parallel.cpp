// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <system_error>
#include <vector>

namespace tb {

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

void RunInParallel(std::size_t count, const Threads& threads,
                   const std::function<void(std::size_t)>& task) {
  // Each thread takes the next task not yet taken, so the tasks of a thread
  // that never started are taken by the others.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) task(i);
  };
  const std::size_t most =
      threads.most ? threads.most : std::min<std::size_t>(UsableProcessors(), 64);
  const std::size_t workers = std::clamp<std::size_t>(std::min(most, count), 1, 1024);
  const ThreadStarter start = threads.start ? threads.start : StartThread;
  std::vector<std::thread> started;
  for (std::size_t w = 1; w < workers; ++w) {
    try {
      started.push_back(start(work));
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those started and this one share the tasks
    } catch (const std::bad_alloc&) {
      break;
    }
  }
  work();
  for (std::thread& thread : started)
    if (thread.joinable()) thread.join();
}

}  // namespace tb
