#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/Error.h"

namespace Engine {

void RunInParallel(const std::vector<std::function<void()>>& tasks) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t task = next++; task < tasks.size(); task = next++) Guarded(tasks[task]);
  };
  std::vector<std::jthread> workers;
  const size_t threads = std::min<size_t>({tasks.size(), std::thread::hardware_concurrency(), 8});
  while (workers.size() + 1 < threads) workers.emplace_back(work);
  work();
}

}  // namespace Engine
