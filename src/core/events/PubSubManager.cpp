/*
 * Queues published messages and delivers them to subscribers when Update runs. Each subscription
 * is held twice, as a record in its message's list in MsgMap and as an entry in IdToMsgs for
 * removal by target, and RemoveAt keeps the two in step. Deliver walks a list by index, so
 * handlers may subscribe and unsubscribe while it runs. Removed records return to SDQueue for
 * reuse.
 */
#include "core/events/PubSubManager.h"

#include <algorithm>

namespace Tolvan {

bool PubSubManager::SubscribeData::IsSameAs(const SubscribeData& other) const {
  if (TargetId != other.TargetId || callback.Owner() != other.callback.Owner()) return false;
  // Where a method is known it decides, since the callback may be only a wrapper around it.
  return method == MethodKey{} ? callback == other.callback : method == other.method;
}

PubSubManager::PubSubManager() { CreateDriver<PubSubDriver>("PubSubDriver"); }

void PubSubManager::Register(EventId msgId, int targetId, Callback<const Payload&> callback, MethodKey method) {
  auto record = SDQueue.Dequeue();
  *record = {targetId, callback, method == MethodKey{} ? callback.Method() : method};
  Subscribers& subscribers = MsgMap[std::string(msgId)];
  if (std::ranges::any_of(subscribers.list, [&](const auto& other) { return record->IsSameAs(*other); })) {
    Log::Error("相同订阅====={}", msgId);
    Recycle(std::move(record));
    return;
  }
  // A subscriber added while this message is being delivered joins the end of the list and still
  // receives it.
  subscribers.list.push_back(std::move(record));
  // The pointer stays valid because std::map does not move its elements and entries of MsgMap are
  // not erased.
  IdToMsgs.emplace(targetId, &subscribers);
}

void PubSubManager::unRegister(int targetId) {
  // RemoveAt erases the entry just found, so the search starts afresh each time.
  for (auto entry = IdToMsgs.find(targetId); entry != IdToMsgs.end(); entry = IdToMsgs.find(targetId)) {
    auto& list = entry->second->list;
    const auto record = std::ranges::find_if(list, [&](const auto& other) { return other->TargetId == targetId; });
    RemoveAt(*entry->second, static_cast<size_t>(record - list.begin()));
  }
}

void PubSubManager::unRegister(EventId msgId, int targetId) {
  const auto entry = MsgMap.find(msgId);
  if (entry == MsgMap.end()) return;
  Subscribers& subscribers = entry->second;
  // Going backwards, a removal does not shift the records still to be visited.
  for (size_t i = subscribers.list.size(); i-- > 0;)
    if (subscribers.list[i]->TargetId == targetId) RemoveAt(subscribers, i);
}

void PubSubManager::RemoveAt(Subscribers& subscribers, size_t index) {
  auto record = std::move(subscribers.list[index]);
  subscribers.list.erase(subscribers.list.begin() + static_cast<std::ptrdiff_t>(index));
  // With A, B, C and B running, `next` is 2. If B removes A, C moves to index 1 and `next` must
  // follow, or C would be missed.
  if (index < subscribers.next) --subscribers.next;
  const auto [first, last] = IdToMsgs.equal_range(record->TargetId);
  IdToMsgs.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &subscribers; }));
  Recycle(std::move(record));
}

// Clearing the record lets go of its callback before it waits for reuse.
void PubSubManager::Recycle(std::unique_ptr<SubscribeData> record) {
  *record = {};
  SDQueue.Enqueue(std::move(record));
}

bool PubSubManager::HasSubscriber(EventId msgId) const {
  const auto entry = MsgMap.find(msgId);
  const auto isAlive = [](const auto& record) { return static_cast<bool>(record->callback); };
  return entry != MsgMap.end() && std::ranges::any_of(entry->second.list, isAlive);
}

void PubSubManager::Publish(EventId msgId, Payload param) { cbList.emplace_back(msgId, std::move(param)); }

void PubSubManager::Update() {
  while (!cbList.empty()) {
    const auto [msgId, param] = std::move(cbList.front());
    // The message leaves the queue before delivery, so a handler that throws does not cause it to
    // be delivered again.
    cbList.pop_front();
    Deliver(msgId, param);
  }
}

void PubSubManager::Deliver(const std::string& msgId, const Payload& param) {
  const auto entry = MsgMap.find(msgId);
  if (entry == MsgMap.end()) return;
  Subscribers& subscribers = entry->second;
  for (subscribers.next = 0; subscribers.next < subscribers.list.size();) {
    // A copy, because the handler may unsubscribe itself, which clears the record during the call.
    const auto callback = subscribers.list[subscribers.next]->callback;
    if (callback) {
      ++subscribers.next;
      callback(param);
    } else {
      // `next` stays put, as the following record slides into this index.
      RemoveAt(subscribers, subscribers.next);
    }
  }
}

void Publish(EventId id, Payload payload) {
  if (World::Exists() && !World::Current().IsEnding()) PubSubManager::instance().Publish(id, std::move(payload));
}

void Unsubscribe(const Object& owner) {
  if (auto* bus = PubSubManager::Existing()) bus->unRegister(owner.Id());
}

}  // namespace Tolvan
