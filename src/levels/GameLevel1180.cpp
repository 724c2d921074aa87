#include "levels/families/FinderLevel.h"

namespace Tolvan {

// Three relatives are missing from the family photo. They are ghosts, and only the camera sees them.
class GameLevel1180 final : public FinderLevel {
 public:
  GameLevel1180() : FinderLevel(3, {{.size = {150, 105}}}) {}

 private:
  void OnFound(Node& ghost) override { Tweens::Scale(ghost, 1.4f, 0.5f); }
  void OnCorrect() override { Require<SkeletonView>("Scene/Girl").Play("cheer", true); }
};
REGISTER_COMPONENT(GameLevel1180);

}  // namespace Tolvan
