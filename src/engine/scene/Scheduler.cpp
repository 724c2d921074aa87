/*
 * Keeps delayed calls and coroutines as tasks and runs the due ones once a frame, in the Calls
 * phase. Call and Start add a task, Delay sets its next due time, and Step runs what is due,
 * earliest first, then frees what has ended. Cancelling and stopping only set a flag, so Step's
 * pointers stay good while the tasks it runs add or cancel others.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/World.h"

namespace Engine {

Scheduler::Scheduler() { World::Current().On(Phase::Calls, {this, &Scheduler::Step}); }

Scheduler::Task& Scheduler::Add(Object* owner) {
  return *tasks_.emplace_back(std::make_unique<Task>(Task{.owner = owner, .id = ++lastId_}));
}

void Scheduler::Call(Callback<> call, float delay, float period) {
  Task& task = Add(call.Owner());
  task.call = std::move(call);
  task.period = period;
  Delay(task, GameTime(), delay);
}

void Scheduler::CancelCalls(const Object& owner, std::optional<MethodKey> method) {
  for (auto& task : tasks_)
    if (!task->routine && task->owner == &owner && (!method || task->call.Method() == *method)) task->ended = true;
}

bool Scheduler::IsCallPending(const Object& owner, MethodKey method) const {
  return std::ranges::any_of(
      tasks_, [&](const auto& task) { return !task->ended && task->owner == &owner && task->call.Method() == method; });
}

int Scheduler::Start(Object& owner, Routine routine) {
  Task& task = Add(&owner);
  task.routine = std::move(routine);
  // The first stretch runs inside Start, so a routine without a wait has already ended when its id
  // is returned.
  Run(task);
  return task.id;
}

void Scheduler::Stop(const Object& owner, std::optional<int> id) {
  for (auto& task : tasks_)
    if (task->routine && task->owner == &owner && (!id || task->id == *id)) task->ended = true;
}

void Scheduler::Step() {
  const World& world = World::Current();
  std::vector<Task*> due;
  // A task queued in this frame waits for the next, even with a delay of 0.
  for (auto& task : tasks_)
    if (task->frameQueued < world.Frame() && task->due <= world.Time() + kTimeTolerance) due.push_back(task.get());
  std::ranges::stable_sort(due, {}, &Task::due);
  // Asked again here, since a task run earlier in this loop may have cancelled this one.
  for (Task* task : due)
    if (!task->ended && task->owner) Run(*task);
  std::erase_if(tasks_, [](const auto& task) { return task->ended || !task->owner; });
}

void Scheduler::Delay(Task& task, double from, float seconds) {
  task.due = from + seconds;
  task.frameQueued = World::Current().Frame();
}

void Scheduler::Run(Task& task) {
  if (task.routine) {
    bool waiting = false;
    Guarded([&] {
      Delay(task, GameTime(), task.routine->Advance());
      waiting = !task.routine->IsDone();
    });
    if (!waiting) task.ended = true;
    return;
  }
  // Set before the call, so that a repeating call can cancel itself.
  task.ended = task.period <= 0;
  // Counted from the due time, so lateness does not add up: due at 1.01 but run at 1.0167, a
  // period of 0.5 leads to 1.51.
  Delay(task, task.due, task.period);
  Guarded(task.call);
}

}  // namespace Engine
