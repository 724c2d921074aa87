/*
 * Runs a component's lifecycle hooks and passes its delayed calls and routines to the world's
 * Scheduler. RunDueHooks compares what the component has been told so far with the state of its
 * node and runs only the hooks that are owed, so callers may repeat it freely. RunLastHooks ends
 * that for good, and Destroy then moves the component from its node to the world's destroyed list.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

Scheduler* ExistingScheduler() { return World::Current().FindService<Scheduler>(); }

}  // namespace

void Component::Describe(ClassInfo& info) { info.Field("enabled", &Component::enabled_); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RunDueHooks();
}

void Component::RunDueHooks() {
  if (ended_ || !IsAlive()) return;
  // The flag is set before the hook, so an OnCreate that changes its own node or switch cannot run
  // a second time.
  if (node_->IsActiveInTree() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });
  // Tested afresh because OnCreate may have destroyed the component, or a nested call may already
  // have brought running_ up to date.
  if (ended_ || running_ == IsRunning()) return;
  running_ = !running_;
  if (running_ && !std::exchange(listed_, true)) World::Current().stepped_.emplace_back(this);
  Guarded([this] { running_ ? OnActivate() : OnDeactivate(); });
}

void Component::RunLastHooks() {
  // Set first, so a hook that calls Destroy returns at once and no further activation can follow.
  if (std::exchange(ended_, true)) return;
  if (std::exchange(running_, false)) Guarded([this] { OnDeactivate(); });
  if (created_) Guarded([this] { OnDestroy(); });
}

void Component::Destroy() {
  if (ended_) return;
  RunLastHooks();
  if (!IsAlive()) return;  // A hook destroyed the node.
  MarkGone();
  auto& siblings = node_->components_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // Moved, not freed, since `this` and callers up the stack may still be using the component.
  World::Current().destroyed_.push_back(std::move(*place));
  siblings.erase(place);
  ++Node::treeVersion_;
}

void Component::Schedule(Callback<> call, float delay, float period) {
  if (!World::Current().IsEnding()) Service<Scheduler>().Call(std::move(call), delay, period);
}

void Component::CancelCalls() {
  if (auto* scheduler = ExistingScheduler()) scheduler->CancelCalls(*this, std::nullopt);
}

void Component::CancelCalls(MethodKey method) {
  if (auto* scheduler = ExistingScheduler()) scheduler->CancelCalls(*this, method);
}

bool Component::IsCallPending(MethodKey method) const {
  const auto* scheduler = ExistingScheduler();
  return scheduler && scheduler->IsCallPending(*this, method);
}

RoutineId Component::RunRoutine(Routine routine) {
  if (ended_ || !node_->IsActiveInTree()) return RoutineId::None;
  ranRoutine_ = true;
  return RoutineId{Service<Scheduler>().Start(*this, std::move(routine))};
}

void Component::StopRoutine(RoutineId id) {
  // ranRoutine_ is set only where RunRoutine goes on to use the Scheduler, so the lookup is not
  // tested for null here.
  if (ranRoutine_) ExistingScheduler()->Stop(*this, static_cast<int>(id));
}

void Component::StopAllRoutines() {
  if (ranRoutine_) ExistingScheduler()->Stop(*this, std::nullopt);
}

}  // namespace Engine
