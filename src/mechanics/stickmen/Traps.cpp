/*
 * Holds the contact rules of the traps. Falling ones stay static until OnReady, and those with a
 * handler here use isTrigger to strike at most once.
 */
#include "mechanics/stickmen/Traps.h"

#include "mechanics/stickmen/StickMen.h"

namespace Tolvan {

REGISTER_COMPONENT(BaseTrapItem);
REGISTER_COMPONENT(TrapSawItem);
REGISTER_COMPONENT(TrapStoneItem);
REGISTER_COMPONENT(TrapAxeItem);
REGISTER_COMPONENT(TrapKnifeItem);
REGISTER_COMPONENT(TrapLighting);
REGISTER_COMPONENT(TrapMagmaItem);

void SetBodyType(const Component& owner, BodyType type) {
  if (auto* body = owner.Find<RigidBody>()) body->type = type;
}

bool ExplodeIfProtected(const Node& node) {
  auto* man = node.Get<ProtectStickManItem>();
  if (man) man->OnExplosion();
  return man;
}

void FallingTrapItem::InitEvent() {
  BaseTrapItem::InitEvent();
  SetBodyType(*this, BodyType::Static);
}

// A miss leaves the flag false, so the axe stays armed; after a hit the call is skipped.
void TrapAxeItem::OnCollisionEnter(const Collision& other) { isTrigger = isTrigger || ExplodeIfProtected(other.node); }

void TrapKnifeItem::OnCollisionEnter(const Collision& other) {
  // The flag is set before the node is looked at, so hitting the ground spends the knife too.
  if (!std::exchange(isTrigger, true)) ExplodeIfProtected(other.node);
}

void TrapLighting::OnCollisionEnter(const Collision& other) {
  auto* man = other.node.Get<LightingStickManItem>();
  // The figure is tested first, so other contacts do not spend the trap.
  if (!man || std::exchange(isTrigger, true)) return;
  GetNode().SetActive(false);
  man->OnLighting();
}

}  // namespace Tolvan
