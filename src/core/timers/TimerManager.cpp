#include "core/timers/TimerManager.h"

namespace Tolvan {
namespace {

// Summed frame times miss a round delay by a hair, which must not cost a frame.
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

TimerManager::TimerManager() { CreateDriver<TimerManagerDriver>("TimerManagerDriver"); }

void TimerManager::Register(float delay, int targetId, Callback<> callback, bool loop) {
  Add({delay, targetId, std::move(callback), {}, loop, {}, delay});
}

void TimerManager::Register(float delay, int targetId, Callback<const Payload&> callback, bool loop, Payload param) {
  Add({delay, targetId, {}, std::move(callback), loop, std::move(param), delay});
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
  for (size_t i = List.size(); i-- > 0;)
    if (List[i]->TargetId == targetId && matches(*List[i])) RemoveAt(i);
}

void TimerManager::RemoveAt(size_t index) {
  auto record = std::move(List[index]);
  List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < unvisited) --unvisited;
  if (--HasDic[record->TargetId] == 0) HasDic.erase(record->TargetId);
  *record = {};
  TimeQueue.Enqueue(std::move(record));
}

void TimerManager::Update(float frameTime) {
  for (unvisited = List.size(); unvisited > 0;) {
    const size_t index = --unvisited;
    TimerData& timer = *List[index];
    timer.CurrTime -= frameTime;
    if (timer.CurrTime > kRoundingSlack) continue;

    const TimerData due = timer;
    if (due.Loop && (due.Callback0 || due.Callback1))
      timer.CurrTime = timer.Delay;
    else
      RemoveAt(index);
    due.Callback0();
    due.Callback1(due.Param);
  }
}

}  // namespace Tolvan
