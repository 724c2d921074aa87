#pragma once

#include "core/AComponent.h"
#include "engine/physics/Contacts.h"

// What threatens the figures of StickMen.h.
namespace Tolvan {

// Of the component's own body, if it has one.
void SetBodyType(const Component& owner, BodyType type);
// Blows the node up if it is a figure to save, and says whether it was.
bool ExplodeIfProtected(const Node& node);

// Any trap is deadly to the touch.
class BaseTrapItem : public AComponent {
 public:
  // The player's line has turned solid.
  virtual void OnReady() {}

 protected:
  void InitEvent() override { Subscribe(EventId_FinishDrawPath, &BaseTrapItem::OnReady); }
};

// The base of the traps that hang still until then.
class FallingTrapItem : public BaseTrapItem {
 public:
  void OnReady() override { SetBodyType(*this, BodyType::Dynamic); }

 protected:
  void InitEvent() override;

  // It has done its worst.
  bool isTrigger = false;
};

class TrapSawItem final : public BaseTrapItem {};

class TrapStoneItem final : public FallingTrapItem {};

// Blows up the first figure it hits, whatever it hit before.
class TrapAxeItem final : public FallingTrapItem, public CollisionHandler {
  void OnCollisionEnter(const Collision& other) override;
};

// Blows a figure up only if he is the first thing it hits.
class TrapKnifeItem final : public FallingTrapItem, public CollisionHandler {
 public:
  void BtnTriggerOn() { OnReady(); }

 private:
  void OnCollisionEnter(const Collision& other) override;
};

// Spends itself on a figure whom lightning can strike.
class TrapLighting final : public FallingTrapItem, public CollisionHandler {
  void OnCollisionEnter(const Collision& other) override;
};

// Blows up the first figure that falls in or on it.
class TrapMagmaItem final : public BaseTrapItem, public TriggerHandler, public CollisionHandler {
  void OnTriggerEnter(Collider& other) override { Meet(other.GetNode()); }
  void OnCollisionEnter(const Collision& other) override { Meet(other.node); }
  void Meet(const Node& node) { isTrigger = isTrigger || ExplodeIfProtected(node); }

  bool isTrigger = false;
};

}  // namespace Tolvan
