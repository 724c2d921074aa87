#pragma once

#include "core/Prelude.h"
#include "core/events/PubSubManager.h"

namespace Tolvan {

// The base of most game components: when one goes away, it takes its timers, subscriptions and cached lookups along.
class AComponent : public Component {
 protected:
  // On creation: find nodes, subscribe, set callbacks.
  virtual void InitEvent() {}
  // On destruction, before the automatic clean-up.
  virtual void DestroyView() {}

  // `Subscribe(EventId_TimeAdd, &Page::TimeAdd)`; see PubSubManager.h for what a handler may take.
  template <class Self, class Result, class... Parameter>
  void Subscribe(EventId id, Result (Self::*handler)(Parameter...)) {
    Tolvan::Subscribe(id, static_cast<Self*>(this), handler);
  }
  template <class Lambda>
  requires std::is_class_v<Lambda>
  void Subscribe(EventId id, Lambda handler) { Tolvan::Subscribe(id, this, std::move(handler)); }

  void OnCreate() override { InitEvent(); }
  void OnDestroy() override;
};

}  // namespace Tolvan
