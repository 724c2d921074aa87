#pragma once

#include <memory>
#include <vector>

#include "core/flow/LevelData.h"
#include "ui/framework/SelectingList.h"

namespace Engine {
class Image;
class Label;
class SpriteAtlas;
}  // namespace Engine

namespace Tolvan {

// A cell of the level grid: the level's picture and title, and a mark for its state.
class LevelItem final : public ListCell<LevelData> {
 public:
  static void Describe(ClassInfo& info);

  void Initialize() override;
  void UpdateContent(LevelData& level) override;

 private:
  void OnClick();
  void ShowIcon();

  // The backgrounds behind the pictures, taken in turn.
  std::vector<Color> tileColors;
  Ref<Label> nameLabel;
  Ref<Image> iconImg, tileImg;
  Ref<Node> completeObj, playObj, unlockedObj;
  std::shared_ptr<SpriteAtlas> spriteAtlas;
  Ref<LevelData> levelData;
};

}  // namespace Tolvan
