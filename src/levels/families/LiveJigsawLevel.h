#pragma once

#include <array>

#include "levels/Level.h"

namespace Tolvan {

// A jigsaw of a moving picture. Cameras film parts of a box off the screen onto four tiles, and a tile that is dropped
// on its place lifts the question mark there.
class LiveJigsawLevel : public BaseGameMode {
 protected:
  static constexpr int kTiles = 4;

  struct Rules {
    // The number of each tile's place and question mark.
    std::array<int, kTiles> places;
    // How far off a drop may be on either axis.
    float tolerance;
    int tilesToWin;
  };

  explicit LiveJigsawLevel(Rules rules) : rules(rules) {}

  void InitEvent() override;
  virtual void SetMoving(Node& item) = 0;

 private:
  void RefreshPanel(DragItem& tile, int place);

  Rules rules;
  Ref<Node> mirrorObj;
  int count = 0;
};

}  // namespace Tolvan
