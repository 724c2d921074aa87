#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/NativeLayer.h"

namespace Engine {

// The service between the game and its native layer: calls go out at once, messages come back at the start of a frame.
class NativeBridge : public Object {
 public:
  NativeBridge();

  void Connect(NativeLayer& layer) { layer_ = layer; }
  // Without a layer, a call goes nowhere and returns the empty text.
  std::string Call(const NativeCall& call) { return layer_ ? layer_->Call(call) : std::string(); }
  // From any thread, to the handler on the root node of that name.
  void Send(std::string node, std::string method, std::string text = {});

 private:
  struct Message {
    std::string node, method, text;
  };

  void DeliverAll();
  static void Deliver(const Message& message);

  Ref<NativeLayer> layer_;
  std::mutex mutex_;
  std::vector<Message> waiting_;
};

}  // namespace Engine
