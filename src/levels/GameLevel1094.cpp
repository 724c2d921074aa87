#include <array>
#include <cmath>
#include <vector>

#include "levels/Level.h"
#include "mechanics/movers/SteadyMovers.h"

namespace Tolvan {

// Three chunks broke off a chocolate bar of 4 rows and 6 columns. Each hole fits one chunk only, and two of them are
// mirror images; a chunk let go where it does not fit comes back. The bar is whole when all 24 cells are full.
class GameLevel1094 final : public BaseGameMode {
  static constexpr int kRows = 4, kColumns = 6;
  static constexpr float kCell = 72;

  void InitEvent() override {
    Obj_content = Require("bg2/Obj_content");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& button : items) {
      Ref<Node> piece = button->GetNode();
      auto& drag = piece->Add<DragItemToPosition>();
      drag.pointerDownCB = {this, [this] { curGameList.clear(); }};
      drag.onEndDragCB = {this, [this, piece] { Release(*piece); }};
      curItem = piece->Add<BlockItem>();
    }
    InitMap();
  }

  void InitMap() {
    for (Node* cell : Obj_content->Children()) {
      const int x = PosToIntX(*cell), y = PosToIntY(*cell);
      if (InGrid(x, y)) map[y][x] = cell;
    }
  }

  static int PosToIntX(const Node& node) { return static_cast<int>(std::floor(node.anchoredPosition.x / kCell)); }
  static int PosToIntY(const Node& node) { return static_cast<int>(std::floor(node.anchoredPosition.y / kCell)); }
  static bool InGrid(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }

  void Release(Node& piece) {
    const std::vector<Node*> cells = piece.Children();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
      curGameList.emplace_back(**cell);
      (*cell)->SetParent(Obj_content.Get());
    }
    if (!CheckVolid()) {
      Utils::PlayAudio("Level1094/bounce");
      RunRoutine(ResetPosInfo(piece, curGameList));
      return;
    }
    Place(piece);
  }

  // The chunk snaps as one: its first cell picks the square it lies on, and the others keep their whole-cell steps
  // from it. Each cell picking its own square would let a cell whose centre lies on a border tip the other way, so
  // two cells could share a square or the chunk could bend into a hole of another shape.
  std::vector<std::array<int, 2>> SnappedCells() const {
    std::vector<std::array<int, 2>> squares;
    if (curGameList.empty()) return squares;
    const Node& first = *curGameList.front();
    const int x0 = PosToIntX(first), y0 = PosToIntY(first);
    for (const Ref<Node>& cell : curGameList) {
      const Vec2 step = (cell->anchoredPosition - first.anchoredPosition) / kCell;
      squares.push_back({x0 + static_cast<int>(std::lround(step.x)), y0 + static_cast<int>(std::lround(step.y))});
    }
    return squares;
  }

  // Every cell of the chunk falls on a free cell of the bar.
  bool CheckVolid() const {
    for (const auto& [x, y] : SnappedCells())
      if (!InGrid(x, y) || map[y][x]) return false;
    return true;
  }

  // The cells snap into place and fill their squares; an empty chunk has nothing left to drag.
  void Place(Node& piece) {
    const std::vector<std::array<int, 2>> squares = SnappedCells();
    for (size_t i = 0; i < curGameList.size(); ++i) {
      const Ref<Node>& cell = curGameList[i];
      const auto [x, y] = squares[i];
      cell->anchoredPosition = {(x + 0.5f) * kCell, (y + 0.5f) * kCell};
      map[y][x] = cell;
    }
    piece.SetActive(false);
    Utils::PlayAudio("Level1094/snap");
    for (const auto& row : map)
      for (const Ref<Node>& cell : row)
        if (!cell) return;
    if (!Win()) return;
    Require<SkeletonView>("bg2/SkeletonWin").Play("animation");
    Utils::PlayAudio("Level1094/done");
    CompleteAfter(1);
  }

  // The cells go back into their chunk, which slides home. The list is its own: a press meanwhile clears the level's.
  Routine ResetPosInfo(Ref<Node> piece, std::vector<Ref<Node>> cells) {
    co_await Seconds(0);
    if (!piece) co_return;
    for (const Ref<Node>& cell : cells)
      if (cell) cell->SetParent(piece.Get());
    piece->Require<DragItemToPosition>().ResetPosition();
  }

  Ref<Node> Obj_content, ItemRoot;
  std::vector<Ref<AButton>> items;
  std::vector<Ref<Node>> curGameList;
  std::array<std::array<Ref<Node>, kColumns>, kRows> map;
  Ref<BlockItem> curItem;
};
REGISTER_COMPONENT(GameLevel1094);

}  // namespace Tolvan
