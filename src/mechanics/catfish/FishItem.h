#pragma once

#include "core/AComponent.h"
#include "engine/physics/RigidBody.h"

namespace Tolvan {

// A slippery fish that falls until it is eaten or lost, and then is gone.
class FishItem final : public AComponent {
 public:
  static constexpr char kTemplate[] = "Assets/Adr/Template/UI/DrawLine/FishItem.template";
  static void Describe(ClassInfo& info);

  // Where it was last started, in the world.
  Vec2 orgPos{0};
  float gravityScale = 1;
  float mass = 1;
  // It fell out of the scene; it is destroyed right after.
  Callback<> onDrop;

  void SetDropListener(Callback<> callback) { onDrop = std::move(callback); }
  // Hangs at that world point for half a second, then falls.
  void StartMove(Vec2 pos);
  void OnStopMove();
  // Shrinks away into the mouth at that world point.
  void OnEat(Vec2 pos);

 private:
  void InitEvent() override;
  void OnFrame() override;
  void DelayMove();

  Ref<RigidBody> rig2D;
  bool isMoving = false;
};

}  // namespace Tolvan
