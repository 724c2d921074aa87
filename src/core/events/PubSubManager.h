#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/MyQueue.h"
#include "core/Singleton.h"
#include "core/events/GameGlobalEventConfig.h"
#include "core/events/PayloadHandler.h"

namespace Tolvan {

// The deferred message bus. Publishing only queues; once a frame the queue is delivered, oldest message first and
// subscribers in the order they came, until it is empty.
class PubSubManager : public Singleton<PubSubManager> {
 public:
  PubSubManager();

  // The same method of the same target is refused a second time. `method` names it where `callback` wraps it.
  void Register(EventId msgId, int targetId, Callback<const Payload&> callback, MethodKey method = {});
  void unRegister(int targetId);
  void unRegister(EventId msgId, int targetId);
  bool HasSubscriber(EventId msgId) const;
  void Publish(EventId msgId, Payload param = {});
  // A handler that throws ends the delivery; the messages behind its own wait for the next.
  void Update();

 private:
  struct SubscribeData {
    int TargetId = -1;
    Callback<const Payload&> callback;
    MethodKey method;

    bool IsSameAs(const SubscribeData& other) const;
  };
  struct Subscribers {
    std::vector<std::unique_ptr<SubscribeData>> list;
    // Whose turn is next in a delivery; removals keep it right.
    size_t next = 0;
  };

  void Deliver(const std::string& msgId, const Payload& param);
  void RemoveAt(Subscribers& subscribers, size_t index);
  void Recycle(std::unique_ptr<SubscribeData> record);

  std::map<std::string, Subscribers, std::less<>> MsgMap;
  std::multimap<int, Subscribers*> IdToMsgs;
  MyQueue<SubscribeData> SDQueue;
  std::deque<std::pair<std::string, Payload>> cbList;
};

class PubSubDriver final : public Component {
  void OnFrame() override { PubSubManager::instance().Update(); }
};

// Does nothing during shutdown.
void Publish(EventId id, Payload payload = {});

// The handler is a method of the owner or a lambda. It takes nothing, or one of:
//   `const Payload&`            whatever was published
//   `T*`, `std::optional<T>`    null when the message carries no T, or its object is gone
//   `T`, `const T&`, `T&`       skipped in that case
template <std::derived_from<Object> Owner, class Handler>
void Subscribe(EventId id, Owner* owner, Handler handler) {
  MethodKey method;
  if constexpr (std::is_member_function_pointer_v<Handler>) method = MethodKey(handler);
  PubSubManager::instance().Register(id, owner->Id(), PayloadHandler::Bind(owner, std::move(handler)), method);
}

// Drops all the owner's subscriptions.
void Unsubscribe(const Object& owner);

}  // namespace Tolvan
