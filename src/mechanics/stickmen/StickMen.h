#pragma once

#include <vector>

#include "core/AComponent.h"
#include "engine/animation/SkeletonView.h"
#include "engine/physics/Contacts.h"

// The figures of a physics scene. They wake on EventId_FinishDrawPath, when the player's line turns solid.
namespace Tolvan {

class KnifeItem;

// A figure that can fall to pieces, which loses the attempt. Below it are "Body", the skeletons "Body/BonesFire" and
// "BonesExplosion", and the hidden "Explosion" with the pieces as bodies.
class StickManItem : public AComponent {
 public:
  // A second of distress, then the explosion.
  virtual void OnDead();
  // The pieces fly, and 1.5 s later EventId_LevelResultWrong is published.
  virtual void OnExplosion();

 protected:
  void InitEvent() override;
  void ReportLoss() { CallLater(&StickManItem::GameFail, 1.5f); }

  Ref<Node> bodyObj;
  bool isDead = false;

 private:
  void GameFail() { Publish(EventId_LevelResultWrong); }

  Ref<Node> explosionObj;
  std::vector<Ref<RigidBody>> rig2ds;
  Ref<SkeletonView> skeletonFire, skeletonExplosion;
  bool isExplosion = false;
};

// Raises "Body/Hand", and explodes when the line hits him.
class BadStickManItem final : public StickManItem, public CollisionHandler {
  void InitEvent() override;
  void OnCollisionEnter(const Collision& other) override;

  Ref<Node> handObj;
};

// Winds up through the poses "Body/Sprite" to "Body/Sprite3", and throws.
class KnifeStickManItem final : public StickManItem {
 public:
  static void Describe(ClassInfo& info);

  Ref<KnifeItem> knifeItem;

 private:
  void InitEvent() override;
  void ShowPose(std::string_view pose);
  Routine Throw();
};

// The one to save: a touch of the line, of another figure or of a trap is too much for him.
class ProtectStickManItem : public StickManItem, public CollisionHandler {
 public:
  static void Describe(ClassInfo& info);

  bool canBeHitWithLine = true;

 protected:
  void InitEvent() override;
  void OnCollisionEnter(const Collision& other) override;

 private:
  bool isReady = false;
};

// One to save whom lightning can strike as well; "LightBody" is his struck pose, with a clip.
class LightingStickManItem final : public ProtectStickManItem {
 public:
  void OnLighting();
  void OnExplosion() override;

 private:
  void InitEvent() override;
  void OnCollisionEnter(const Collision& other) override;
  void PlayLightAni();

  Ref<Node> lightingObj;
};

}  // namespace Tolvan
