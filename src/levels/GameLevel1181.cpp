#include "levels/families/FinderLevel.h"

namespace Tolvan {

// Three carrots to find underground. The one with the smallest leaves fits only the tall scanner.
class GameLevel1181 final : public FinderLevel {
 public:
  GameLevel1181() : FinderLevel(3, {kSmall, kTall}) {}

 private:
  static constexpr Finder kSmall{{149, 99}, "Obj_finder1", "Obj_item/Obj_kuang"};
  static constexpr Finder kTall{{149, 314}, "Obj_finder2", "Obj_item/Obj_kuang1"};

  void OnFound(Node& carrot) override {
    Require("Scene/Tops").Require(carrot.name).SetActive(false);
    if (carrot.name != "big") return;
    Require("Scene/Hole").SetActive(true);
    Tweens::Scale(carrot, 0.48f, 0.4f);
  }
};
REGISTER_COMPONENT(GameLevel1181);

}  // namespace Tolvan
