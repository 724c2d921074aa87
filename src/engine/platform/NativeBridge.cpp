/*
 * Queues messages from any thread under a mutex and delivers them in the Messages phase of the
 * world that was current at construction.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/scene/Component.h"

namespace Engine {

NativeBridge::NativeBridge() { World::Current().On(Phase::Messages, {this, &NativeBridge::DeliverAll}); }

void NativeBridge::Send(std::string node, std::string method, std::string text) {
  std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(node), std::move(method), std::move(text)});
}

void NativeBridge::DeliverAll() {
  std::vector<Message> messages;
  {
    // The lock covers only the swap, so a handler may call Send without deadlock; what it sends
    // waits for the next delivery.
    std::lock_guard lock(mutex_);
    messages.swap(waiting_);
  }
  for (const Message& message : messages) Guarded([&] { Deliver(message); });
}

void NativeBridge::Deliver(const Message& message) {
  const auto& roots = World::Current().Roots();
  const auto root = std::ranges::find(roots, message.node, [](const auto& node) { return node->name; });
  // A missing root and a root without a handler end in the same error.
  auto* handler = root == roots.end() ? nullptr : (*root)->Get<NativeMessageHandler>();
  if (!handler || !handler->OnNativeMessage(message.method, message.text))
    throw Error("nothing on the node \"{}\" takes the native message \"{}\"", message.node, message.method);
}

}  // namespace Engine
