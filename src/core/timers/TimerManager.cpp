/*
 * Runs countdowns for many targets. Add drops an equal timer and fills a record from the pool,
 * Update advances the records and fires those due, and RemoveAt gives records back. HasDic counts
 * the timers in List by target, so both must change together.
 */
#include "core/timers/TimerManager.h"

namespace Tolvan {

TimerManager::TimerManager() { CreateDriver<TimerManagerDriver>("TimerManagerDriver"); }

void TimerManager::Register(float delay, int targetId, Callback<> callback, bool loop) {
  Add({delay, targetId, std::move(callback), {}, loop, {}, {}});
}

void TimerManager::Register(float delay, int targetId, Callback<const Payload&> callback, bool loop, Payload param) {
  Add({delay, targetId, {}, std::move(callback), loop, std::move(param), {}});
}

void TimerManager::UnRegister(int targetId) { Remove(targetId, {}, {}); }

void TimerManager::UnRegister(int targetId, const Callback<>& callback) {
  if (callback) Remove(targetId, callback, {});
}

void TimerManager::Add(TimerData timer) {
  if (!timer.Callback0 && !timer.Callback1) return;
  Remove(timer.TargetId, timer.Callback0, timer.Callback1);
  ++HasDic[timer.TargetId];
  *List.emplace_back(TimeQueue.Dequeue()) = std::move(timer);
}

void TimerManager::Remove(int targetId, const Callback<>& callback0, const Callback<const Payload&>& callback1) {
  if (!HasDic.contains(targetId)) return;
  const auto matches = [&](const TimerData& timer) {
    if (callback0) return timer.Callback0 == callback0;
    return !callback1 || timer.Callback1 == callback1;
  };
  // Backwards, because RemoveAt shifts down only the entries behind the index, which have been
  // checked already.
  for (size_t i = List.size(); i-- > 0;)
    if (List[i]->TargetId == targetId && matches(*List[i])) RemoveAt(i);
}

void TimerManager::RemoveAt(size_t index) {
  auto record = std::move(List[index]);
  List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
  // With 3 timers left to visit, removing index 1 leaves 2, while removing index 4 changes
  // nothing.
  if (index < unvisited) --unvisited;
  if (--HasDic[record->TargetId] == 0) HasDic.erase(record->TargetId);
  *record = {};
  TimeQueue.Enqueue(std::move(record));
}

void TimerManager::Update(float frameTime) {
  // A timer that a callback adds lands at the end, beyond this mark, and so waits for the next
  // Update.
  for (unvisited = List.size(); unvisited > 0;) {
    const size_t index = --unvisited;
    TimerData& timer = *List[index];
    timer.CurrTime.Advance(frameTime);
    if (!timer.CurrTime.HasReached(timer.Delay)) continue;

    // A copy, since RemoveAt clears the record and the callback itself may remove or replace this
    // timer.
    const TimerData due = timer;
    if (due.Loop && (due.Callback0 || due.Callback1))
      timer.CurrTime.Reset();
    else
      RemoveAt(index);
    due.Callback0();
    due.Callback1(due.Param);
  }
}

}  // namespace Tolvan
