// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Runs a number of independent tasks on several threads: how many threads
// run them changes only how soon they are done, never what each computes.
// Where a thread cannot be started (a process limit, no memory), the threads
// already running and the calling one do the rest.
#pragma once

#include <cstddef>
#include <functional>

namespace tb {

// The cores this process may run on (its CPU affinity, not the machine's
// count), at least 1.
std::size_t UsableCores();

// Calls task(0) ... task(count - 1), each once, on at most `mostThreads`
// threads (the calling one among them), no more than the usable cores.
// The tasks must not depend on each other's order.
void RunInParallel(std::size_t count, std::size_t mostThreads,
                   const std::function<void(std::size_t)>& task);

// The thread starter, in place of std::thread's, for tests that make a
// thread fail to start; nullptr restores the real one. It runs `body` on a
// new thread and returns a function that joins it, or throws
// std::system_error as std::thread does.
using ThreadStarter = std::function<std::function<void()>(std::function<void()> body)>;
void SetThreadStarterForTests(ThreadStarter starter);

}  // namespace tb
