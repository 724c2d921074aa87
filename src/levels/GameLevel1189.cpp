/*
 * Pairs pieces, masks and places by child index, so their three parents must keep the same child
 * order. A mask follows its piece as it is dragged. Each release rechecks just that piece, and the
 * fourth one in place wins.
 */
#include <map>

#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"
#include "mechanics/drag/MaskItem.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// Dress the snowman: hat, scarf and a mitten on each stick hand. The two mittens are alike, so either fits either hand.
class GameLevel1189 final : public BaseGameMode {
  void InitEvent() override {
    Obj_mask = Require("Obj_mask");
    Obj_item = Require("Obj_item");
    Obj_pos = Require("Obj_pos");
    for (int i = 0; i < Obj_item->ChildCount(); ++i) {
      Node& piece = Obj_item->Child(i);
      piece.Add<MaskItem>().index = i;
      Obj_mask->Child(i).Add<UIFollowMove>().SetTarget(piece);
      piece.Add<DragItemToPosition>().onEndDragCB = {
          this, [this, piece = Ref(piece)] { Check(piece->Require<MaskItem>().index); }};
    }
  }

  // Both axes must be within 40, edge included: an offset of (40, -40) passes and (41, 0) fails.
  bool IsAt(int piece, int place) const {
    Vec2 p = Obj_item->Child(piece).anchoredPosition;
    Vec2 q = Obj_pos->Child(place).anchoredPosition;
    return std::abs(p.x - q.x) <= 40 && std::abs(p.y - q.y) <= 40;
  }

  bool isInVaild(int i) const {
    if (i == 1 || i == 3) return IsAt(i, 1) || IsAt(i, 3);
    return IsAt(i, i);
  }

  // DicHave holds the pieces now in place and count is its size, so dropping a piece on its place
  // again adds nothing and pulling it off takes one away.
  void Check(int k) {
    bool inPlace = isInVaild(k);
    if (inPlace && !DicHave.contains(k)) {
      ++count;
      DicHave[k] = 1;
      Utils::PlayAudio("Level1189/pat");
    } else if (!inPlace && DicHave.erase(k) > 0) {
      --count;
    }
    if (count > 3 && Win()) {
      Require<ClipAnimation>("").Play();
      Utils::PlayAudio("Level1189/cheer");
      CallLater(&GameLevel1189::Success, 1);
    }
  }

  void Success() { ShowRightAndComplete(); }

  Ref<Node> Obj_mask, Obj_item, Obj_pos;
  int count = 0;
  std::map<int, int> DicHave;
};
REGISTER_COMPONENT(GameLevel1189);

}  // namespace Tolvan
