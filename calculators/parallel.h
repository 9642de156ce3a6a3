// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Runs a number of independent tasks on several threads: how many threads
// run them changes only how soon they are done, never what each computes.
// Where a thread cannot be started (a limit on processes or on memory), the
// threads already running and the calling one do the rest.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>

namespace tb {

// Starts `work` on a thread of its own, as std::thread does; throws
// std::system_error where the system gives no thread.
using ThreadStarter = std::thread (*)(std::function<void()> work);
std::thread StartThread(std::function<void()> work);

// The processors that this process may run on (its CPU affinity, which a
// container or `taskset` narrows), at least 1.
std::size_t UsableProcessors();

// The threads that tasks may share: `most` of them at most (0: one for each
// processor that the process may run on, up to 64), each started by
// `start` (tests give a starter that fails).
struct Threads {
  std::size_t most = 0;
  ThreadStarter start = StartThread;
};

// Calls task(0) ... task(count - 1), each once, on the calling thread and
// as many more as `threads` allows, no more than the tasks. The tasks must
// not depend on each other's order.
void RunInParallel(std::size_t count, const Threads& threads,
                   const std::function<void(std::size_t)>& task);

}  // namespace tb
