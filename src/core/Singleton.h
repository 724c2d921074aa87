#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// The base of a service that exists once per run and is made when it is first asked for.
template <class T>
class Singleton : public Object {
 public:
  static T& instance() { return Service<T>(); }
  // Null if nothing has asked for it yet. Clean-up code uses this, since shutdown makes no service.
  static T* Existing() { return World::Exists() ? World::Current().FindService<T>() : nullptr; }
};

// Puts a service's per-frame component on a node of its own, which survives changes of app scene.
template <class Driver>
Driver& CreateDriver(std::string nodeName) {
  Node& node = Node::Create(std::move(nodeName));
  node.persistent = true;
  return node.Add<Driver>();
}

}  // namespace Tolvan
