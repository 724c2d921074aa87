/*
 * Matches each dropped tile against the one place its rules give it. InitEvent sets the filmed
 * items moving and ties each tile to its place; RefreshPanel then sends a misplaced tile back, or
 * hides a fitting one with its question mark and counts it toward the win.
 */
#include "levels/families/LiveJigsawLevel.h"

#include "levels/families/FilmedScene.h"

namespace Tolvan {
namespace {

constexpr int kItems = 5;

// Whether an anchored position is over the picture; a tile let go elsewhere was no attempt.
bool CheckBorder(Vec2 pos) { return pos.x > -10 && pos.x < 475 && pos.y > 75 && pos.y < 568; }

}  // namespace

void LiveJigsawLevel::InitEvent() {
  mirrorObj = Require("mirror/ItemsMirror");
  UseWorldUnits(mirrorObj);
  for (int n = 1; n <= kItems; ++n) SetMoving(mirrorObj->Require(fmt::format("Item{}", n)));
  for (int n = 1; n <= kTiles; ++n) {
    DragItem& tile = Require(fmt::format("Node/RawImage{}", n)).Add<DragItemToPosition>();
    tile.onEndDragCB = {this, [this, tile = Ref(tile), place = rules.places[n - 1]] { RefreshPanel(tile, place); }};
  }
}

void LiveJigsawLevel::RefreshPanel(DragItem& tile, int place) {
  Node& node = tile.GetNode();
  const Vec2 target = Require(fmt::format("Node/Pos{}", place)).anchoredPosition;
  // The rectangle spans the tolerance both ways: 30 makes it 60 wide, from 30 left of the target
  // to 30 right of it.
  if (!Rect::Around(target, Vec2{2 * rules.tolerance}).Contains(node.anchoredPosition)) {
    tile.ResetPosition();
    if (CheckBorder(node.anchoredPosition)) ShowWrongAt(node, {.block = false});
    return;
  }
  mirrorObj->Require(fmt::format("wenhao{}", place)).SetActive(false);
  node.SetActive(false);
  // When fewer than all tiles are needed, a later one still gets here; the result of Win keeps the
  // completion from being scheduled twice.
  if (++count >= rules.tilesToWin && Win()) CallLater([this] { ShowRightAndComplete(1); }, 1);
}

}  // namespace Tolvan
