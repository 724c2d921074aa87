#pragma once

#include "core/Prelude.h"
#include "engine/physics/Contacts.h"

// Things that move or turn at a fixed rate.
namespace Tolvan {

// Rises 3 canvas units a frame, and at y = 500 starts again from -400.
class ObjMove final : public Component {
  void OnFrame() override;
};

// Falls 10 canvas units a frame.
class BulletMove final : public Component {
  void OnFrame() override;
};

// Turns clockwise by 20 degrees a second while `isStart`.
class AutoRocate final : public Component {
 public:
  static void Describe(ClassInfo& info);

  bool isStart = false;

 private:
  void OnFrame() override;
};

// Turns counter-clockwise by 20 degrees a second, from the moment it is added.
class AutoRocate1 final : public Component {
  void OnFrame() override;
};

// After DoMove, drops by one grid cell every second.
class BlockItem final : public Component {
 public:
  void DoMove() { CallRepeating(&BlockItem::AutoMove, 0, 1); }
  void AutoMove();
};

// Sets off up and to the right, and bounces off triggers tagged "wall" (the sides) or "topwall" (top and bottom).
class ReflectMove final : public Component, public TriggerHandler {
 public:
  static void Describe(ClassInfo& info);

  Vec2 direction{0};
  // World units a second, times `direction`.
  float moveSpeed = 1;

  // A random unit vector.
  static Vec2 GetRandomRotation();

 private:
  void OnFirstFrame() override { direction = Vec2{0.7f}; }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tolvan
