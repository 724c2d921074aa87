#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Pack {

// Works through the items on every core, and rethrows what the work throws.
template <class Item, class Work>
void InParallel(std::vector<Item>& items, Work work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers)
    worker = std::async(std::launch::async, [&] {
      for (size_t i = next++; i < items.size(); i = next++) work(items[i]);
    });
  for (auto& worker : workers) worker.get();
}

}  // namespace Pack
