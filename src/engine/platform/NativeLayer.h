#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

struct NativeCall {
  std::string operation;
  std::vector<std::variant<int, std::string>> arguments;

  bool operator==(const NativeCall&) const = default;
};

// What a platform fills in to give the game its ads, store, vibration and analytics. It hears calls on the main
// thread once it is connected to the NativeBridge, and sends its outcomes through that.
class NativeLayer : public Object {
 public:
  // Most operations return the empty text.
  virtual std::string Call(const NativeCall& call) = 0;
};

// Mixed into a component that native messages can be addressed to.
class NativeMessageHandler {
 public:
  // False for a method that it does not have.
  virtual bool OnNativeMessage(const std::string& method, const std::string& text) = 0;

 protected:
  ~NativeMessageHandler() = default;
};

}  // namespace Engine
