#pragma once

#include <deque>
#include <memory>

namespace Tolvan {

// A pool of reusable records, handed out oldest first.
template <class T>
class MyQueue {
 public:
  // A new record when the pool is empty.
  std::unique_ptr<T> Dequeue() {
    if (Queue.empty()) return std::make_unique<T>();
    auto record = std::move(Queue.front());
    Queue.pop_front();
    return record;
  }
  // The caller clears the record first.
  void Enqueue(std::unique_ptr<T> target) { Queue.push_back(std::move(target)); }
  void Destroy() { Queue.clear(); }

 private:
  std::deque<std::unique_ptr<T>> Queue;
};

}  // namespace Tolvan
