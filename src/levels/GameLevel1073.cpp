/*
 * Each release of a tile ends in SetCallBack, which snaps it into a free slot or sends it home,
 * and the fourth placed tile brings on Judge. ints maps slot to tile with -1 for empty, dicIndex
 * maps tile to slot, and count is the number of tiles placed; the three must change together.
 * Judge either wins or has ResetPos clear them all half a second later.
 */
#include "levels/Level.h"

namespace Tolvan {

// Four pictures of a snowman's life into four frames. Tile i is right in slot kRightSlot[i]; a full but wrong row
// returns every tile.
class GameLevel1073 final : public BaseGameMode {
  static constexpr int kTiles = 4;
  static constexpr std::array<int, kTiles> kRightSlot = {0, 2, 1, 3};

  void InitEvent() override {
    Items = WireButtons(Require("Items"), {});
    for (int i = 0; i < kTiles; ++i) {
      Node& tile = Items[i]->GetNode();
      auto& drag = tile.Add<DragItemToPosition>();
      drag.onEndDragCB = {this, [this, i] { SetCallBack(i); }};
      dragList.emplace_back(drag);
      sourcePos.push_back(tile.anchoredPosition);
      tarPos.emplace_back(Require(fmt::format("Items/pos{}", i + 1)));
    }
  }

  void SetCallBack(int i) {
    Node& tile = Items[i]->GetNode();
    int slot = -1;
    for (int k = 0; k < kTiles && slot < 0; ++k) {
      const Vec2 d = glm::abs(tarPos[k]->anchoredPosition - tile.anchoredPosition);
      // Within 30 on both axes is near enough: an offset of (30, 12) snaps, (31, 0) does not.
      if (d.x <= 30 && d.y <= 30) slot = k;
    }
    const auto held = dicIndex.find(i);
    if (slot < 0 || ints[slot] != -1) {
      Tweens::AnchoredMove(tile, sourcePos[i], 0.2f);
      if (held == dicIndex.end()) return;
      // The slot is read through held before the erase, which invalidates that iterator.
      ints[held->second] = -1;
      dicIndex.erase(held);
      --count;
      return;
    }
    tile.SetPosition(tarPos[slot]->Position());
    Utils::PlayAudio("Level1073/snap");
    // A tile moved between slots frees its old one and leaves count alone: tile 1 going from slot
    // 0 to slot 2 ends with ints[0] at -1, ints[2] at 1 and dicIndex[1] at 2.
    if (held != dicIndex.end()) {
      ints[held->second] = -1;
    } else {
      ++count;
    }
    ints[slot] = i;
    dicIndex[i] = slot;
    if (count >= kTiles) Judge();
  }

  void Judge() {
    for (int i = 0; i < kTiles; ++i) {
      const Vec2 d = Items[i]->GetNode().Position() - tarPos[kRightSlot[i]]->Position();
      // This is a squared length, so 1e-10 stands for a distance of 0.00001. That is enough
      // because SetPosition has already put each tile exactly on a slot.
      if (glm::dot(d, d) >= 1e-10f) return CallLater(&GameLevel1073::ResetPos, 0.5f);
    }
    if (!Win()) return;
    Require("Obj_Txt").SetActive(true);
    Utils::PlayAudio("Level1073/fanfare");
    CompleteAfter(2);
  }

  void ResetPos() {
    for (int i = 0; i < kTiles; ++i) Tweens::AnchoredMove(Items[i]->GetNode(), sourcePos[i], 0.2f);
    ints.fill(-1);
    dicIndex.clear();
    count = 0;
    ShowWrongAt(rightItem->GetNode());
  }

  std::vector<Ref<AButton>> Items;
  std::vector<Ref<DragItemToPosition>> dragList;
  std::vector<Vec2> sourcePos;
  std::vector<Ref<Node>> tarPos;
  std::array<int, kTiles> ints = {-1, -1, -1, -1};
  std::map<int, int> dicIndex;
  int count = 0;
};
REGISTER_COMPONENT(GameLevel1073);

}  // namespace Tolvan
