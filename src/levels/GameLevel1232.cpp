#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// One parcel for the tropics fidgets: a penguin has posted himself.
class GameLevel1232 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonKongjie", "SkeletonBeizi"});
    RubWithEraser({.brushSize = 25, .rate = 60});
  }

  void OnRubStart() override { Swap("SkeletonBeizi", "Obj_beizi"); }
};
REGISTER_COMPONENT(GameLevel1232);

}  // namespace Tolvan
