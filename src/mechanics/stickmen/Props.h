#pragma once

#include "mechanics/stickmen/Traps.h"

// The moving parts of a physics scene that are no traps.
namespace Tolvan {

// Hangs still until the line turns solid.
class PlatformBoxItem final : public AComponent {
  void InitEvent() override;
};

// Gives its body a push when the line turns solid.
class AddForceItem final : public AComponent {
 public:
  static void Describe(ClassInfo& info);

  Vec2 force{0};
  float strength = 10;

  void StartMove() { Push(strength * force); }
  // At once, and without `strength`.
  void StartMove(Vec2 impulse);

 private:
  void InitEvent() override;
  void Push(Vec2 impulse);
};

// What a KnifeStickManItem throws, to the left. It blows up the first figure it hits.
class KnifeItem final : public AComponent, public CollisionHandler {
 public:
  void StartGame();

 private:
  void OnCollisionEnter(const Collision& other) override { isTrigger = isTrigger || ExplodeIfProtected(other.node); }

  bool isTrigger = false;
};

// Sinks at the first touch of anything, and lets its knife fall.
class BtnRed final : public AComponent, public TriggerHandler {
 public:
  static void Describe(ClassInfo& info);

  Ref<TrapKnifeItem> knifeItem;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool isTrigger = false;
};

// A handle that keeps its lower end pointing at the swinging `target`.
class AxeFollowItem final : public AComponent {
 public:
  static void Describe(ClassInfo& info);

  Ref<Node> target;

 private:
  void OnFrame() override;
};

}  // namespace Tolvan
