#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace Engine {

// Runs delayed calls and routines by due time. Components are its only clients.
class Scheduler : public Object {
 public:
  Scheduler();

  // A period of 0 means once.
  void Call(Callback<> call, float delay, float period);
  // All the owner's calls, or those of one method.
  void CancelCalls(const Object& owner, std::optional<MethodKey> method);
  bool IsCallPending(const Object& owner, MethodKey method) const;

  int Start(Object& owner, Routine routine);
  // All the owner's routines, or one.
  void Stop(const Object& owner, std::optional<int> id);

 private:
  struct Task {
    Ref<Object> owner;
    Callback<> call;
    std::optional<Routine> routine;
    int id = 0;
    double due = 0;
    float period = 0;
    int64_t frameQueued = 0;
    bool ended = false;
  };

  Task& Add(Object* owner);
  void Step();
  static void Delay(Task& task, double from, float seconds);
  static void Run(Task& task);

  // A task only ever ends by its flag and is freed between runs, so it can end itself.
  std::vector<std::unique_ptr<Task>> tasks_;
  int lastId_ = 0;
};

}  // namespace Engine
