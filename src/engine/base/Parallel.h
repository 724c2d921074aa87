#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Runs the tasks on this thread and a few others, and returns once all are done. A task that throws is logged.
void RunInParallel(const std::vector<std::function<void()>>& tasks);

}  // namespace Engine
