#include "engine/base/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

// The caller's work waits for every task, which it could never see if the tasks waited for the caller's thread.
TEST(Parallel, TasksRunOnOtherThreadsWhileTheCallerWorks) {
  constexpr int kTasks = 20;
  std::atomic<int> done = 0, onCaller = 0;
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::function<void()>> tasks;
  for (int task = 0; task < kTasks; ++task)
    tasks.push_back([&, task] {
      onCaller += std::this_thread::get_id() == caller;
      ++done;
      if (task == 3) throw std::runtime_error("a task that fails leaves the others to run");
    });
  bool sawAll = false;
  RunInParallel(tasks, [&] {
    while (done < kTasks) std::this_thread::yield();
    sawAll = std::this_thread::get_id() == caller;
  });
  EXPECT_TRUE(sawAll);
  EXPECT_EQ(onCaller, 0);
  EXPECT_EQ(done, kTasks);
}

}  // namespace
}  // namespace Engine
