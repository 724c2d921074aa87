#pragma once

#include <memory>
#include <vector>

#include "core/flow/LevelData.h"
#include "ui/items/GridContext.h"

namespace Engine {
class Image;
class Label;
class SpriteAtlas;
}  // namespace Engine

namespace Tolvan {

// A cell of the level grid: the level's picture and title, and a mark for its state.
class LevelItem final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Once, when the grid has made the cell.
  void Initialize(GridContext& gridContext);
  void UpdateContent(int index, LevelData& level);

  // The place in the list that it shows now.
  int Index = -1;

 private:
  void OnClick();
  void ShowIcon();

  // The backgrounds behind the pictures, taken in turn.
  std::vector<Color> tileColors;
  Ref<GridContext> context;
  Ref<Label> nameLabel;
  Ref<Image> iconImg, tileImg;
  Ref<Node> completeObj, playObj, unlockedObj;
  std::shared_ptr<SpriteAtlas> spriteAtlas;
  Ref<LevelData> levelData;
};

}  // namespace Tolvan
