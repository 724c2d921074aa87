#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Runs the tasks on this thread and a few others, and returns once all are done. A task that throws is logged.
void RunInParallel(const std::vector<std::function<void()>>& tasks);
// Runs the tasks on a few other threads while this one runs `meanwhile`, and returns once both are done.
void RunInParallel(const std::vector<std::function<void()>>& tasks, const std::function<void()>& meanwhile);

}  // namespace Engine
