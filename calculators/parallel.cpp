// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace tb {
namespace {

ThreadStarter& TestStarter() {
  static ThreadStarter starter;
  return starter;
}

std::function<void()> Start(std::function<void()> body) {
  if (TestStarter()) return TestStarter()(std::move(body));
  auto thread = std::make_shared<std::thread>(std::move(body));
  return [thread] { thread->join(); };
}

}  // namespace

std::size_t UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<std::size_t>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void RunInParallel(std::size_t count, std::size_t mostThreads,
                   const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) task(i);
  };
  const std::size_t threads = std::min({count, mostThreads, UsableCores()});
  std::vector<std::function<void()>> joins;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      joins.push_back(Start(work));
    } catch (const std::system_error&) {
      break;  // the threads already started and this one do the rest
    }
  }
  work();
  for (const auto& join : joins) join();
}

void SetThreadStarterForTests(ThreadStarter starter) { TestStarter() = std::move(starter); }

}  // namespace tb
