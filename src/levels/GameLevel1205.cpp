#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The sheep is too hot. Under her wool she wears a woolly jumper.
class GameLevel1205 final : public RubbingLevel {
  void InitEvent() override {
    Obj_xiuzi = Require("Obj_xiuzi");
    RubWithEraser({.brushSize = 25, .rate = 40}).onDragCB = {this, &GameLevel1205::ClipForelock};
  }

  // It is no part of the cover, and comes off in one piece.
  void ClipForelock() {
    if (DragItem::IsInArea(Require("Obj_rubber"), -121, -60, 77, 118)) Obj_xiuzi->SetActive(false);
  }

  void OnRubEnd() override {
    Swap("role/Obj_biaoqing1", "role/Obj_biaoqing2");
    Obj_xiuzi->SetActive(false);
  }

  Ref<Node> Obj_xiuzi;
};
REGISTER_COMPONENT(GameLevel1205);

}  // namespace Tolvan
