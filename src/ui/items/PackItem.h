#pragma once

#include "core/flow/PackData.h"
#include "engine/render/SpriteAtlas.h"
#include "ui/framework/SelectingList.h"

namespace Tolvan {

// One pack in the pack list: its colours, its mascot, the player's progress and, while locked, what opens it.
class PackItem final : public ListCell<PackData> {
 public:
  void Initialize() override;
  void UpdateContent(PackData& pack) override;
  void PlayLockAni();

 private:
  void OnTap();
  void ShowMascot();
  void ShowLock();
  void ShowBackground();
  std::string LevelRangeText() const;
  // Which of the seven looks the pack has.
  int Theme() const;

  Ref<PackData> data;
  std::shared_ptr<SpriteAtlas> spriteAtlas;
};

}  // namespace Tolvan
