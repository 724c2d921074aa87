/*
 * Spreads tasks over short-lived threads that draw from one shared counter, so a slow task holds
 * up only the thread that runs it. With `meanwhile` the calling thread runs that instead of
 * helping with the tasks.
 */
#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr size_t kMostThreads = 8;

size_t ThreadsFor(const std::vector<std::function<void()>>& tasks) {
  // The hardware count may be 0 when unknown, hence the 1.
  return std::min<size_t>({tasks.size(), std::max(std::thread::hardware_concurrency(), 1u), kMostThreads});
}

void Run(const std::vector<std::function<void()>>& tasks, const std::function<void()>* meanwhile) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t task = next++; task < tasks.size(); task = next++) Guarded(tasks[task]);
  };
  // Three tasks on a large machine take two workers beside this thread, or three if it is busy
  // with `meanwhile`.
  const size_t threads = ThreadsFor(tasks);
  // Declared after what they use, so that they are joined before it goes, even when `meanwhile` throws.
  std::vector<std::jthread> workers;
  while (workers.size() + (meanwhile ? 0 : 1) < threads) workers.emplace_back(work);
  if (meanwhile) return (*meanwhile)();
  work();
}

}  // namespace

void RunInParallel(const std::vector<std::function<void()>>& tasks) { Run(tasks, nullptr); }

void RunInParallel(const std::vector<std::function<void()>>& tasks, const std::function<void()>& meanwhile) {
  Run(tasks, &meanwhile);
}

}  // namespace Engine
