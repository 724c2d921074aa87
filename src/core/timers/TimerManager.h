#pragma once

#include <map>
#include <vector>

#include "core/MyQueue.h"
#include "core/Singleton.h"
#include "core/events/Payload.h"
#include "core/timers/FrameClock.h"

namespace Tolvan {

// Countdowns in frame time, filed under a target's id. Registering the same callback for the same target again
// restarts it. A timer whose callback's owner is gone is dropped.
class TimerManager : public Singleton<TimerManager> {
 public:
  TimerManager();

  void Register(float delay, int targetId, Callback<> callback, bool loop = false);
  void Register(float delay, int targetId, Callback<const Payload&> callback, bool loop, Payload param);
  void UnRegister(int targetId);
  void UnRegister(int targetId, const Callback<>& callback);
  // A template only so that a braced `{this, &Class::Method}` means the form above.
  template <std::same_as<Callback<const Payload&>> WithParam>
  void UnRegister(int targetId, const WithParam& callback) {
    if (callback) Remove(targetId, {}, callback);
  }
  // Newest timer first; each fires at most once.
  void Update(float frameTime = kFrameTime);

 private:
  struct TimerData {
    float Delay = 0;
    int TargetId = 0;
    Callback<> Callback0;
    Callback<const Payload&> Callback1;
    bool Loop = false;
    Payload Param;
    // Since it was set or last fired; what is left is `Delay` less this.
    FrameClock CurrTime;
  };

  void Add(TimerData timer);
  // With neither callback set, every timer of the target.
  void Remove(int targetId, const Callback<>& callback0, const Callback<const Payload&>& callback1);
  void RemoveAt(size_t index);

  MyQueue<TimerData> TimeQueue;
  std::vector<std::unique_ptr<TimerData>> List;
  std::map<int, int> HasDic;
  // How many timers the walk under way has still to visit; removals keep it right.
  size_t unvisited = 0;
};

class TimerManagerDriver final : public Component {
  void OnFrame() override { TimerManager::instance().Update(); }
};

}  // namespace Tolvan
