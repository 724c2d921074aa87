#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Coins, the images on and below its node, that fly off one after another.
class CoinAniItem : public Component {
 public:
  // To a world position. When the last has arrived, all are hidden and put back.
  virtual void StartAni(Vec2 target);

 protected:
  void OnCreate() override;

  std::vector<Ref<Node>> childs;

 private:
  void OnAniCheck();

  // How many are still flying.
  int count = 0;
};

// Coins that first burst out, by the clip animation on its node, and then fly off.
class CoinAniItem2 final : public CoinAniItem {
 public:
  void StartAni(Vec2 target) override;

 private:
  void PlayAniDelay() { CoinAniItem::StartAni(targetPos); }

  Vec2 targetPos{0};
};

}  // namespace Tolvan
