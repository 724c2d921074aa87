#pragma once

#include "core/AComponent.h"
#include "engine/animation/SkeletonView.h"
#include "engine/physics/Contacts.h"

namespace Tolvan {

enum class CatState { Idle, Win, Fail };

// Eats every fish that enters its trigger. It has the children "Cat", a skeleton, and "Mouth".
class CatItem final : public AComponent, public TriggerHandler {
 public:
  Callback<> onEatFish;

  void SetOnEatFish(Callback<> callback) { onEatFish = std::move(callback); }
  CatState State() const { return state; }
  void SetCatState(CatState value);

 private:
  void InitEvent() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDelayEat() { SetCatState(CatState::Win); }

  Ref<SkeletonView> skeleton;
  CatState state = CatState::Idle;
  Ref<Node> mouthObj;
};

}  // namespace Tolvan
