#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The boy's plate is clean because there is a goat under the tablecloth.
class GameLevel1207 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonYuehui"});
    RubWithEraser({.brushSize = 25, .rate = 60});
  }

  void OnRubEnd() override { Swap("Image/Obj_nv/Obj_biaoqing1", "Image/Obj_nv/Obj_biaoqing2"); }
};
REGISTER_COMPONENT(GameLevel1207);

}  // namespace Tolvan
