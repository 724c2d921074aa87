#pragma once

#include "core/Prelude.h"
#include "engine/physics/Contacts.h"

namespace Tolvan {

// Hands the contacts of its node's colliders, unfiltered, to callbacks. It adds no collider itself.
class TriggerComponent final : public Component, public TriggerHandler, public CollisionHandler {
 public:
  Callback<Collider&> triggerEnterCb, triggerExitCb, triggerStayCb;
  // After `triggerStayCb`, for a handler that serves several targets.
  Callback<Collider&, TriggerComponent&> triggerStayCb1;
  Callback<const Collision&> EnterCb;

  void SetEnterCallBack(Callback<Collider&> callback) { triggerEnterCb = std::move(callback); }
  void SetExitCallBack(Callback<Collider&> callback) { triggerExitCb = std::move(callback); }
  void SetStayCallBack(Callback<Collider&> callback) { triggerStayCb = std::move(callback); }
  // Without braces, `SetStayCallBack(this, &Level::OnStay)`, the handler may take this component as well.
  template <class Owner, class Function>
  void SetStayCallBack(Owner* owner, Function function) {
    if constexpr (std::is_invocable_v<Function, Owner*, Collider&, TriggerComponent&> ||
                  std::is_invocable_v<Function, Collider&, TriggerComponent&>)
      triggerStayCb1 = {owner, std::move(function)};
    else
      triggerStayCb = {owner, std::move(function)};
  }
  void SetEnterCollision(Callback<const Collision&> callback) { EnterCb = std::move(callback); }

 private:
  void OnTriggerEnter(Collider& other) override { triggerEnterCb(other); }
  void OnTriggerExit(Collider& other) override { triggerExitCb(other); }
  void OnTriggerStay(Collider& other) override;
  void OnCollisionEnter(const Collision& other) override { EnterCb(other); }
};

}  // namespace Tolvan
