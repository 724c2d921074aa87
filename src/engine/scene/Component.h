#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Error.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace Engine {

enum class RoutineId { None };

// A piece of looks or behaviour on a node.
class Component : public Object {
 public:
  // The fields that templates may set. A subclass with more declares its own and calls its base's first.
  static void Describe(ClassInfo& info);

  Node& GetNode() const { return *node_; }
  // Shorthands for the node's own.
  Node* Find(std::string_view path) const { return node_->Find(path); }
  Node& Require(std::string_view path) const { return node_->Require(path); }
  template <class T>
  T* Find(std::string_view path = {}) const {
    return node_->Find<T>(path);
  }
  template <class T>
  T& Require(std::string_view path = {}) const {
    return node_->Require<T>(path);
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the tree.
  bool IsRunning() const { return IsAlive() && enabled_ && node_->IsActiveInTree(); }
  // Takes this component alone off its node.
  void Destroy();

  // Delayed calls stack, and run on hidden nodes too. A delay of 0 means the next frame.
  template <class Self, class Result>
  void CallLater(Result (Self::*method)(), float delay) {
    Schedule({static_cast<Self*>(this), method}, delay, 0);
  }
  // For a step with arguments; only CancelCalls() without a method cancels it.
  template <std::invocable Function>
  void CallLater(Function function, float delay) {
    Schedule({this, std::move(function)}, delay, 0);
  }
  template <class Self, class Result>
  void CallRepeating(Result (Self::*method)(), float delay, float period) {
    Schedule({static_cast<Self*>(this), method}, delay, period);
  }
  template <class Self, class Result>
  void CancelCalls(Result (Self::*method)()) {
    CancelCalls(MethodKey(method));
  }
  void CancelCalls();
  template <class Self, class Result>
  bool IsCallPending(Result (Self::*method)()) const {
    return IsCallPending(MethodKey(method));
  }

  // Runs it at once up to its first wait. Hiding the node ends it, and on a hidden node it never starts.
  RoutineId RunRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  // Once, when the node is first active in the tree, even if the component is not enabled; parent before child.
  virtual void OnCreate() {}
  // Whenever the component starts or stops running.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Once, before its first OnFrame.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  // Only after an OnCreate. The node and its subtree are still whole.
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  void RunDueHooks();
  void RunLastHooks();
  void Schedule(Callback<> call, float delay, float period);
  void CancelCalls(MethodKey method);
  bool IsCallPending(MethodKey method) const;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool listed_ = false;
  bool ended_ = false;
  bool ranRoutine_ = false;
};

}  // namespace Engine
