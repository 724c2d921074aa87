#include "levels/families/FinderLevel.h"

namespace Tolvan {

// Every cat on the toy shop's shelves is cold. The heat camera finds the real one in the box they came in.
class GameLevel1190 final : public FinderLevel {
 public:
  GameLevel1190() : FinderLevel(1, {{.size = {147, 98}}}) {}

 private:
  void OnFound(Node& cat) override {
    cat.Require("Warm").SetActive(false);
    cat.Require("Fur").SetActive(true);
    Tweens::Scale(cat, 1.7f, 0.5f);
  }
};
REGISTER_COMPONENT(GameLevel1190);

}  // namespace Tolvan
